#pragma once
// What the benches of the panel actions share: the program started on a small folder with lesson 1
// of the textbook opened by the real loader, a lesson of `sentences` sentences of six words.

#include <QCoreApplication>

#include "support/lesson_program.h"

namespace sundrel::bench {

struct LoadedLesson {
  explicit LoadedLesson(int sentences) : sentences(sentences) {
    program.WriteLesson(testing::kTextbook, 1, testing::LessonOf(sentences, 6));
    program.Start();
    program.Click(testing::kTextbookNode + 1);
    QCoreApplication::processEvents();
  }
  bool Loaded() { return program.state().AllSenCount == sentences; }

  int sentences;
  testing::LessonProgram program;
};

}  // namespace sundrel::bench
