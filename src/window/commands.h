#pragma once
// Commands, keyboard shortcuts and help texts.

namespace sundrel {

class App;

class Commands {
 public:
  explicit Commands(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
