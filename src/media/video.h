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

  // ---- The control bar under the video (src/media/video_bar.cpp). Its play button is
  // ModeControl::VideoReadCommand_Click. Each button hides the subtitle tip Picture7(18).
  // Pause: continuous play stops where it stands.
  void VideoPauseCommand_Click();
  // Replay: the current sentence once from its start under the sentence-end watch.
  void VideoPlayCommand_Click();
  // The right button on the replay button opens the speed menu, as on the sentence panel.
  void VideoPlayCommand_MouseDown(int button);
  // First: sentence 1, read once 500 ms later, with the play button shown.
  void VideoBegainCommand_Click();
  // Previous: the previous sentence read once.
  void VideoBackCommand_Click();
  // Next: the next sentence read once; at the last sentence the next lesson with
  // "自动跳转下一课" ticked, else sentence 1.
  void VideoNextCommand_Click();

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
