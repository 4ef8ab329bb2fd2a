#pragma once
// Start-up and shut-down of the main window: the load handler's sequence, the
// settings file and the study logs.

#include "app/settings_record.h"

namespace sundrel {

class App;

class StartUp {
 public:
  explicit StartUp(App& app) : app(app) {}

  // The main window's load handler: prepares the window for the screen, reads the
  // settings and opens the saved lesson.
  void Form_Load();
  void ExitCommand_Click();

  // The settings record as read at start.
  const SettingsRecord& Settings() const { return settings_; }

 private:
  void ComputeDpiRatio();
  void ReadSettingsFile();
  void RestoreCoursePosition();
  void OpenFirstLesson();

  App& app;
  SettingsRecord settings_;
};

}  // namespace sundrel
