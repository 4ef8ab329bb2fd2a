#pragma once
// Video lessons and the media-player host window.

namespace sundrel {

class App;

class Video {
 public:
  explicit Video(App& app) : app(app) {}

  // Lays out the caption bar window for the current sentence.
  void xdp() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
