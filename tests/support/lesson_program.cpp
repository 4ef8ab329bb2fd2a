/*
 * Writes the title lists that shape the course tree, then runs the program on that folder with
 * scripted dialogs. The constructor only writes files, so a test can add lessons or replace lists
 * before Start; the calls that reach the form, the library or the state need Start first, since
 * app_ is null until then. Messages collect in the fake platform's log until one of the Take
 * methods empties it.
 */
#include "support/lesson_program.h"

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel::testing {

namespace {

// Titles(2, "第") gives "^第1^第2^".
QString Titles(int count, const QString& stem) {
  QString text = "^";
  for (int i = 1; i <= count; ++i) text += stem + QString::number(i) + "^";
  return text;
}

}  // namespace

QString Record(const QString& english, const QString& chinese, const QString& start, const QString& end) {
  return Record(english.split(' '), start, end, chinese);
}

QString Lesson(const QStringList& records) { return lesson::JoinRecords(records); }

QString LessonOf(int sentences, int words) {
  QStringList records;
  for (int i = 1; i <= sentences; ++i) {
    QStringList english;
    for (int w = 1; w <= words; ++w) english << QStringLiteral("w%1x%2").arg(i).arg(w);
    // Sentence 1 runs from 2 to 3.5 and sentence 2 from 4 to 5.5, so the times never overlap. With
    // two words, sentence 1 reads "w1x1 w1x2".
    records << Record(english.join(' '), QStringLiteral("句子%1").arg(i), QString::number(i * 2),
                      QString::number(i * 2 + 1.5));
  }
  return Lesson(records);
}

LessonProgram::LessonProgram() {
  // The numbers of titles fix the node constants: a fourth textbook lesson would move kSpokenNode
  // from 7 to 8.
  WriteTitles(kTextbook, QStringLiteral("^第一课^第二课^第三课^"));
  WriteTitles(kSpoken, QStringLiteral("^问候^购物^"));
  WriteTitles(kNotebooks, Titles(10, QStringLiteral("笔记本")));
  for (const QString& book : {kSelfBuilt1, kSelfBuilt2, QStringLiteral("[自建]课本3")}) {
    WriteTitles(book, Titles(100, QStringLiteral("第")));
  }
}

LessonProgram::~LessonProgram() = default;

void LessonProgram::Start() {
  app_ = std::make_unique<App>(folder.Path(), platform);
  app_->Start();
}

void LessonProgram::WriteTitles(const QString& book, const QString& text) const {
  folder.WriteRtf("SETTING/BookList/" + book + ".dat", text);
}

QString LessonProgram::LessonRelative(const QString& book, int lesson) {
  return QStringLiteral("Book/%1/%2.dat").arg(book).arg(lesson);
}

void LessonProgram::WriteLesson(const QString& book, int lesson, const QString& text) const {
  folder.WriteRtf(LessonRelative(book, lesson), text);
}

QString LessonProgram::LessonFile(const QString& book, int lesson) const {
  return folder.ReadText(LessonRelative(book, lesson));
}

void LessonProgram::Click(int node) { app_->library().TreeView1_NodeClick(node); }

std::vector<ScriptedDialogs::Shown> LessonProgram::TakeMessages() {
  // `auto` takes the log by value, so clearing it leaves the result intact.
  auto shown = platform.dialogs.Log();
  platform.dialogs.ClearLog();
  return shown;
}

std::vector<QString> LessonProgram::TakePrompts() {
  std::vector<QString> prompts;
  for (const auto& shown : TakeMessages()) prompts.push_back(shown.prompt);
  return prompts;
}

Form1& LessonProgram::form() { return *app_->Form1; }

}  // namespace sundrel::testing
