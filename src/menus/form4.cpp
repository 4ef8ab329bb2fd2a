#include "menus/form4.h"

namespace sundrel {

Form4::Form4(App& app_) : Form("Form4"), app(app_) {}

}  // namespace sundrel
