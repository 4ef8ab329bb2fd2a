// The main window's design: course tree, lesson loading and the per-sentence controls.

#include "window/form1.h"

namespace sundrel {

void Form1::CreateLibraryControls() {}

}  // namespace sundrel
