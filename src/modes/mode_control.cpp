/*
 * Constructs the mode controller, which keeps only a reference to the App, so the App must outlive
 * it.
 */
#include "modes/mode_control.h"

namespace sundrel {

ModeControl::ModeControl(App& app_) : app(app_) {}

}  // namespace sundrel
