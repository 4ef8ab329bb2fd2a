#pragma once
// How each repeating study mode paces its readings: how often a sentence is read (a count and
// the menu that marks it), how long it waits between readings (a pause code, the menu that marks
// it and the repeat timer that waits), and the two settings fields that keep both. Start-up, the
// save, the menus, the current sentence, the sentence-end watch, the repeat ticks and the first
// reading of a sentence stepped to all read this one table.

#include <span>

#include "modes/study_mode.h"
#include "platform/controls/control_array.h"

namespace sundrel {

class Form1;
class Form2;
class MenuItem;
class Timer;
struct SharedState;

struct ModePacing {
  StudyMode mode;
  int SharedState::*count;
  ControlArray<MenuItem> Form2::*countMenu;
  int SharedState::*pause;  // the pause code
  ControlArray<MenuItem> Form2::*pauseMenu;
  Timer* (*repeatTimer)(Form1&);
  int countField;
  int pauseField;
};

// The nine repeating modes, in mode order: 1, 2, 4, 6 (its sentences), 7, 8, 10, 11, 12.
std::span<const ModePacing> ModePacings();

// The row of `mode`, nullptr for a mode that does not repeat its sentences.
const ModePacing* PacingOf(StudyMode mode);

}  // namespace sundrel
