#include "media/video_form.h"

#include "app/app.h"

namespace sundrel {

VideoForm::VideoForm(App& app_) : Form("VideoForm"), app(app_) {
  SetBackColor(RGB(0, 0, 0));
  SetShowInTaskbar(false);
}

void VideoForm::Form_Load() { app.state.WmpEnable = 1; }

}  // namespace sundrel
