#pragma once
// A study session for tests: the program on an empty program folder with the fake platform,
// a lesson put straight into the sentence records (as the loader leaves them), its recording
// open on the chosen engine's fake player, and the per-token label arrays grown for it.
// Time moves only through Advance().

#include <QStringList>

class QAbstractButton;
#include <functional>
#include <map>
#include <memory>

#include "app/app.h"
#include "app/fake_platform.h"
#include "support/program_folder.h"

namespace sundrel {
class CommandButton;
class DrawnLabel;
class FakeMediaPlayer;
class Form1;
class TextBox;
}  // namespace sundrel

namespace sundrel::testing {

// A record of the English words (each a word token, a blank between two), Chinese and times.
QString Record(const QStringList& words, const QString& start, const QString& end,
               const QString& chinese = QStringLiteral("中文"));

// A record of pieces as they stand: a word token for each piece that starts with a letter
// (surface "=" base, or the word alone for its lower-case base), the text between them as given,
// e.g. {"Apples=apple", " ", "fall", "."}; then `tail`, the fields after the English.
QString SentenceRecord(const QStringList& pieces, const QString& tail = QStringLiteral("#中文#1#2#######"));

// A lesson of `sentences` two-word sentences; sentence i lasts from 2i to 2i + 1 seconds.
QStringList TimedLesson(int sentences);

// Puts a lesson into the main window's controls as the lesson loader leaves it: one record
// label, full-text row, text-recall row (its label, box, Chinese line, click area and speaker),
// text-view underline and video segment per sentence, the
// full-text tokens (one per piece, then the sentence's end token, opaque for a key sentence)
// and the per-token arrays grown to the longest sentence. Records of a longer lesson opened
// before are emptied. Does not show a sentence.
void PutLesson(App& app, const QStringList& records);

// Activates the main window and clicks into the sentence panel's note box, as the learner does; the
// box's editing widget once it has the focus, else nullptr.
QWidget* FocusNoteBox(Form1& form);
// The same for any text box of a window.
QWidget* FocusTextBox(TextBox& box);

// Shows and raises the panels a button lies in, as the mode's layout does, so that the mouse
// reaches the button; its Qt button.
QAbstractButton* ReachableButton(CommandButton* button);

// The middle of a drawn label, in its panel's pixels: where a click on it lands.
QPoint MiddleOf(const DrawnLabel& label);

// A fresh folder whose settings give every mode (word browsing's words too) no read count and no
// pause code, sentence study no automatic advance and a lesson's end no jump to the next lesson,
// so that the test sets the pacing it studies and the repeat timers start at 10 ms; `fields` set
// further fields of its settings record.
std::unique_ptr<ProgramFolder> FolderWithoutPacing(const std::map<int, QString>& fields = {});

class StudySession {
 public:
  // `folder` empty: a fresh empty program folder. With no records the lesson is the one
  // the program opened at start.
  explicit StudySession(const QStringList& records, StudyMode mode = StudyMode::SentenceStudy,
                        bool backupEngine = false, std::unique_ptr<ProgramFolder> folder = nullptr);
  // The same, the mode given by its number (the tables of the tests).
  StudySession(const QStringList& records, int mode, bool backupEngine = false,
               std::unique_ptr<ProgramFolder> folder = nullptr)
      : StudySession(records, ModeFromNumber(mode), backupEngine, std::move(folder)) {}

  // Replaces the lesson in the sentence records and shows sentence `f`.
  void SetLesson(const QStringList& records, int f = 1);
  // Moves the clock on in steps of at most 10 ms, letting the fake players report.
  void Advance(qint64 ms);
  // Advances in 10 ms steps until `done` holds, for at most `limitMs`; whether it came to hold.
  bool AdvanceUntil(const std::function<bool()>& done, qint64 limitMs);

  FakeMediaPlayer& Player();  // the chosen engine's sentence player
  Form1& form();
  SharedState& state() { return app.state; }

  std::unique_ptr<ProgramFolder> folder;
  FakePlatform platform;
  App app;
};

}  // namespace sundrel::testing
