/*
 * Prints a mode as its plain number, so StudyMode::Video comes out as 5.
 */
#include "modes/study_mode.h"

#include <ostream>

namespace sundrel {

std::ostream& operator<<(std::ostream& out, StudyMode mode) { return out << ModeNumber(mode); }

}  // namespace sundrel
