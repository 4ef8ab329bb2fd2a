#pragma once
// While the key-sentence filter is on, BasicLabel holds the shown sentences and Label2 every
// sentence of the lesson; a writer that changes a shown sentence's record changes its copy too.

#include <QString>

namespace sundrel {

class DrawnLabel;
class Form1;
struct SharedState;

// The unfiltered copy of filtered sentence `f` among Label2(1) .. Label2(count - 1): by the index
// the filter recorded, or, where it recorded none, the one copy that still holds the record as it
// was before the edit; nullptr when there is none or more than one.
DrawnLabel* UnfilteredCopy(Form1& f1, const SharedState& s, int f, const QString& before);

}  // namespace sundrel
