#pragma once
// Video lessons and the media-player host window.

namespace sundrel {

class App;

class Video {
 public:
  explicit Video(App& app) : app(app) {}

  // Until the video window is built these do nothing.
  // Shows the lesson media player unless the user closed the video window.
  void CloseVideo() {}
  // In the notebook book, shows the video window for a sentence from a video book.
  void SetNoteVideo() {}
  // Places the floating video window for the current mode.
  void SetVideoFormPos() {}
  // Applies the video size step VideoSizeIndex to the video preview area.
  void VideoSizeZoom() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
