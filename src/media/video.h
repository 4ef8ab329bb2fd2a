#pragma once
// Video lessons and the media-player host window.

#include "platform/timer.h"

namespace sundrel {

class App;

class Video {
 public:
  explicit Video(App& app);

  // Lays out one segment of the video panel's bar per sentence (comes with video).
  void SetPos() {}
  // Shows the video window for a notebook sentence from a video lesson (comes with video).
  void SetNoteVideo() {}
  // Lays out the caption bar window over the video (comes with video).
  void xdp() {}

  // The 10 ms play watch of video mode; its handler comes with video.
  Timer VideoTimer;

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
