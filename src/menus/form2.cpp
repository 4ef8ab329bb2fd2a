#include "menus/form2.h"

namespace sundrel {

Form2::Form2(App& app_) : Form("Form2"), app(app_) {}

}  // namespace sundrel
