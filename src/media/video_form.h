#pragma once
// The media-player host window, VideoForm: a borderless window that always lies exactly over the
// place where the video is to appear (the mode-5 video area, or the preview area above the course
// tree). The mode switches and the video placement show, hide and place it; the picture of the
// lesson video is drawn into it once the video subsystem adds it.

#include "platform/controls/form.h"

namespace sundrel {

class App;

class VideoForm : public Form {
  Q_OBJECT

 public:
  explicit VideoForm(App& app);

  // The load step: the media player can be used from now on.
  void Form_Load() override;

  App& app;
};

}  // namespace sundrel
