#include "app/app.h"

namespace sundrel {

App::App(const QString& programFolder, Platform& platform_)
    : platform(platform_),
      data(programFolder),
      timers(platform_.clock()),
      Form1([this] { return std::make_unique<sundrel::Form1>(*this); }),
      startUp(*this),
      library(*this),
      presentation(*this) {}

App::~App() = default;

void App::Start() {
  Form1.Get();  // the load handler runs here
  Form1->Show();
}

}  // namespace sundrel
