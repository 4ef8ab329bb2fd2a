#pragma once
// Video lessons and the media-player host window.

namespace sundrel {

class App;

class Video {
 public:
  explicit Video(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
