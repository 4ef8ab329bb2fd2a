#pragma once
// The program started on a small folder with one textbook lesson opened by the real loader, and
// the font-stepping procedures on its main window.

#include <gtest/gtest.h>

#include <memory>

#include "support/lesson_program.h"
#include "window/commands/font_stepping.h"
#include "window/design/form1.h"

namespace sundrel::testing {

class FontSteppingTest : public ::testing::Test {
 protected:
  // Writes `lesson` as lesson 1 of the textbook, starts the program and opens it.
  void Open(const QString& lesson) {
    program.WriteLesson(kTextbook, 1, lesson);
    program.Start();
    program.Click(kTextbookNode + 1);
    stepper = std::make_unique<FontStepping>(program.app());
  }

  Form1& form() { return program.form(); }
  SharedState& state() { return program.state(); }
  FontStepping& steps() { return *stepper; }

  LessonProgram program;
  std::unique_ptr<FontStepping> stepper;
};

}  // namespace sundrel::testing
