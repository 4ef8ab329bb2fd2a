#include "media/chinese_speech.h"

#include "app/app.h"

namespace sundrel {

Form16::Form16(App& app_) : Form("Form16"), app(app_) {
  Timer1 = new Timer(app.timers, 100, this);
  Timer4 = new Timer(app.timers, 1000, this);
}

}  // namespace sundrel
