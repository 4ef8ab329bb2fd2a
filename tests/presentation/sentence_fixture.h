#pragma once
// A lesson open in the main window's controls, as the lesson loader leaves it: one record label,
// text-view row and underline and one video segment per sentence, and the full-text tokens (one per
// piece of the English field, then the sentence's end token, opaque for a key sentence).

#include <gtest/gtest.h>

#include <QStringList>

#include "app/app.h"
#include "app/fake_platform.h"
#include "support/program_folder.h"
#include "menus/form2.h"
#include "window/design/form1.h"

namespace sundrel::testing {

// A record: the words become word tokens with " " between them and `end` after the last one.
QString Record(const QStringList& words, const QString& chinese, const QString& start, const QString& end,
               const QString& note = {}, const QString& tail = QStringLiteral("########"));

class SentenceTest : public ::testing::Test {
 protected:
  SentenceTest();

  void OpenLesson(const QStringList& records);
  // f = index, then the routine.
  void Show(int index);

  Form1& form() { return *app.Form1; }
  Form2& menus() { return *app.Form2; }
  // The engine choice as the engine panel holds it.
  void UseBackupEngine(bool on);

  ProgramFolder folder;
  FakePlatform platform;
  App app;
};

}  // namespace sundrel::testing
