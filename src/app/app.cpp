#include "app/app.h"

namespace sundrel {

App::App(const QString& programFolder, Platform& platform_)
    : platform(platform_),
      data(programFolder),
      timers(platform_.clock()),
      Form1([this] { return std::make_unique<sundrel::Form1>(*this); }),
      Form2([this] { return std::make_unique<sundrel::Form2>(*this); }),
      Form4([this] { return std::make_unique<sundrel::Form4>(*this); }),
      Form8([this] { return std::make_unique<sundrel::Form8>(*this); }),
      Form15([this] { return std::make_unique<sundrel::Form15>(*this); }),
      Form7([this] { return std::make_unique<sundrel::Form7>(*this); }),
      Form16([this] { return std::make_unique<sundrel::Form16>(*this); }),
      startUp(*this),
      library(*this),
      presentation(*this),
      modes(*this),
      media(*this),
      fullText(*this),
      words(*this),
      dictation(*this),
      exercises(*this),
      wordCard(*this),
      video(*this),
      frame(*this),
      commands(*this),
      stats(*this) {}

App::~App() = default;

void App::Start() {
  Form1.Get();  // the load handler runs here
  Form1->Show();
}

}  // namespace sundrel
