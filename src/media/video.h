#pragma once
// Video lessons and the media-player host window.

#include "media/logging.h"
#include "platform/timer.h"

namespace sundrel {

class App;

class Video {
 public:
  explicit Video(App& app);

  // Lays out one segment of the video panel's bar per sentence (comes with video).
  void SetPos() { qCDebug(lcMedia) << "Video::SetPos: not built yet"; }
  // Shows the video window for a notebook sentence from a video lesson (comes with video).
  void SetNoteVideo() { qCDebug(lcMedia) << "Video::SetNoteVideo: not built yet"; }
  // Lays out the caption bar window over the video (comes with video).
  void xdp() { qCDebug(lcMedia) << "Video::xdp: not built yet"; }

  // The 10 ms play watch of video mode; its handler comes with video.
  Timer VideoTimer;

  // Until the video window is built these do nothing.
  // Shows the lesson media player unless the user closed the video window.
  void CloseVideo() { qCDebug(lcMedia) << "Video::CloseVideo: not built yet"; }
  // Places the floating video window for the current mode.
  void SetVideoFormPos() { qCDebug(lcMedia) << "Video::SetVideoFormPos: not built yet"; }
  // Applies the video size step VideoSizeIndex to the video preview area.
  void VideoSizeZoom() { qCDebug(lcMedia) << "Video::VideoSizeZoom: not built yet"; }
  // Whether full-screen video keeps its control bar (the video window's hidden box reads
  // "显示工具栏").
  bool FullScreenToolBar() const {
    qCDebug(lcMedia) << "Video::FullScreenToolBar: not built yet";
    return false;
  }

  // Lays out the caption bar window for the current sentence.

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
