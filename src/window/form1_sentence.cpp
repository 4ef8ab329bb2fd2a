// The main window's design: the current-sentence panels and their word labels.

#include "window/form1.h"

namespace sundrel {

void Form1::CreateSentenceControls() {}

}  // namespace sundrel
