#pragma once
// Values of the current sentence as the routine reads them: a field taken as a number is a text that
// is wholly a number (blanks around it allowed), so an empty or non-numeric time field gives nothing
// and the value it would have set keeps its old one.

#include <QString>
#include <optional>

#include "platform/loose.h"

namespace sundrel {

std::optional<double> NumberOf(const QString& text);
// Nothing counts as 0, a number as itself, a text by NumberOf.
std::optional<double> NumberOf(const Loose& value);

// The text with leading and trailing blanks (spaces only) removed.
QString TrimBlanks(const QString& text);

}  // namespace sundrel
