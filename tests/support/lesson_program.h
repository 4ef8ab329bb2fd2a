#pragma once
// A small program folder for the course tree and the lesson loader, and the program started on it
// with the fake platform. The title lists give the sample catalogue's first two books three and
// two lessons (the video book has none here), the notebook book its ten notebooks and each
// self-built book its 100 lessons, so that the nodes are numbered:
//   1 基础教材, 2 入门英语第一册, 3-5 its lessons, 6 口语听力, 7 日常口语, 8-9 its lessons,
//   10 情景英语第一册视频版, 11 阅读与看图, 12 英语短文, 13 看图学英语 (no lessons here), 14 我的笔记本,
//   15-24 the notebooks, 25 自建课本, 26 [自建]课本1, 27-126 its lessons, 127 ...

#include <QString>
#include <memory>

#include "app/app.h"
#include "app/fake_platform.h"
#include "support/program_folder.h"

namespace sundrel::testing {

inline const QString kTextbook = QStringLiteral("入门英语第一册");
inline const QString kSpoken = QStringLiteral("日常口语");
inline const QString kNotebooks = QStringLiteral("我的笔记本");
inline const QString kSelfBuilt1 = QStringLiteral("[自建]课本1");
inline const QString kSelfBuilt2 = QStringLiteral("[自建]课本2");

inline constexpr int kTextbookNode = 2;
inline constexpr int kSpokenNode = 7;
inline constexpr int kNoteRootNode = 14;
inline constexpr int kSelfBuilt1Node = 26;

// A record as the add-sentence dialog writes it, from the English pieces "a b" given as words.
QString Record(const QString& english, const QString& chinese, const QString& start = "0",
               const QString& end = "0");
// "*" + records each followed by "*".
QString Lesson(const QStringList& records);
// A lesson of `sentences` sentences of `words` words each.
QString LessonOf(int sentences, int words = 3);

class LessonProgram {
 public:
  LessonProgram();
  ~LessonProgram();

  // Starts the program; the start opens lesson 1 of the textbook when there is no settings file.
  void Start();
  App& app() { return *app_; }
  Form1& form();
  SharedState& state() { return app_->state; }

  void WriteTitles(const QString& book, const QString& text) const;
  void WriteLesson(const QString& book, int lesson, const QString& text) const;
  QString LessonFile(const QString& book, int lesson) const;
  static QString LessonRelative(const QString& book, int lesson);

  // Clicks a node of the course tree.
  void Click(int node);
  // The messages shown since the last call.
  std::vector<ScriptedDialogs::Shown> TakeMessages();
  // Their texts.
  std::vector<QString> TakePrompts();

  ProgramFolder folder;
  FakePlatform platform;

 private:
  std::unique_ptr<App> app_;
};

}  // namespace sundrel::testing
