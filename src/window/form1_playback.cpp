// The main window's design: players, timers and stepping buttons.

#include "window/form1.h"

namespace sundrel {

void Form1::CreatePlaybackControls() {}

}  // namespace sundrel
