// The main window's design: settings, study logs and counters of start-up.

#include "window/form1.h"

namespace sundrel {

void Form1::CreateStartUpControls() {}

}  // namespace sundrel
