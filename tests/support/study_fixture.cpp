/*
 * Builds lesson records as text, writes them into the main window's controls without the loader,
 * and drives a whole program instance over them on a fake platform. A StudySession starts the
 * program on a settings folder, chooses mode and engine, opens the recording path, then puts the
 * lesson in and shows a sentence. The lesson state lives in the form's control arrays and in the
 * program's shared state, so both must change together. Time is the fake platform's manual clock,
 * which the session moves in small steps while updating the fake players.
 */
#include "support/study_fixture.h"

#include "app/settings_fields.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "library/lesson_file.h"
#include "platform/values.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "presentation/current_sentence.h"
#include "media/video_form.h"
#include "platform/run_events.h"
#include "platform/units.h"
#include "window/design/form1.h"
#include "modes/mode_pacing.h"

namespace sundrel::testing {

// The opening "^" and the " ^" between words already supply the mark before each word, so mid(1)
// drops the token's own first character. The blank thereby becomes a piece of its own.
QString Record(const QStringList& words, const QString& start, const QString& end, const QString& chinese) {
  QString english = QStringLiteral("^");
  for (qsizetype i = 0; i < words.size(); ++i) {
    if (i) english += QStringLiteral(" ^");
    english += lesson::MakeWordToken(words[i], words[i].toLower()).mid(1);
  }
  return english + "#" + chinese + "#" + start + "#" + end + "#############";
}

QString SentenceRecord(const QStringList& pieces, const QString& tail) {
  QString english = QStringLiteral("^");
  for (const QString& piece : pieces) {
    // An empty piece is tested first, because piece[0] needs at least one character; it then
    // counts as text, not as a word.
    const bool word = !piece.isEmpty() && piece[0].isLetter();
    if (!word) {
      english += piece + QStringLiteral("^");
      continue;
    }
    const QStringList forms = piece.split(u'=');
    // "Apples=apple" splits into surface "Apples" and base "apple"; "Fall" has no "=", so its base
    // is the lower-case "fall".
    english += lesson::MakeWordToken(forms[0], forms.size() > 1 ? forms[1] : forms[0].toLower()).mid(1);
  }
  return english + tail;
}

QStringList TimedLesson(int sentences) {
  QStringList records;
  // Sentence 1 is "Sentence numberb" from 2 to 3 seconds, sentence 2 "Sentence numberc" from 4 to
  // 5. The suffix stays a letter up to sentence 25, which gets "z".
  for (int i = 1; i <= sentences; ++i)
    records << Record({"Sentence", QStringLiteral("number%1").arg(QChar(u'a' + i))}, QString::number(2 * i),
                      QString::number(2 * i + 1));
  return records;
}

void PutLesson(App& app, const QStringList& records) {
  Form1& f1 = *app.Form1;
  // Runs through the whole lesson from 1 and does not restart at a sentence, so it ends as the
  // count of all tokens, the end tokens included.
  int token = 0;
  int longest = 0;
  for (int i = 1; i <= records.size(); ++i) {
    const QString& record = records[i - 1];
    f1.BasicLabel.Load(i);
    f1.BasicLabel(i).SetCaption(record);
    const QString field = lesson::Field(record, 1).value_or(QString());
    // Each piece stands between two marks, so there is one mark more than pieces: "^1^.^" has
    // three marks and two pieces.
    longest = std::max(longest, static_cast<int>(field.count(u'^')) - 1);  // pieces, as the loader counts them
    QStringList captions;
    for (const QString& piece : lesson::Pieces(field)) captions << lesson::DisplayedWord(piece);
    f1.EnglishTextLabel.Load(i);
    f1.EnglishTextLabel(i).SetCaption(captions.join(QString()));
    f1.ChineseTextLabel.Load(i);
    f1.ChineseTextLabel(i).SetCaption(lesson::Field(record, 2).value_or(QString()));
    f1.Text2.Load(i);
    f1.Text2(i).SetText(f1.EnglishTextLabel(i).Caption());
    f1.ChinesePointLabel.Load(i);
    f1.HornImage.Load(i);
    f1.SenLine.Load(i);
    f1.Label3.Load(i);
    const int style = lesson::IsKeySentence(record) ? 1 : 0;
    // Added only after the captions were joined for the full-text row above, so that the end token
    // "#1" appears among the word labels but not in the sentence's text.
    captions << QStringLiteral("#") + NumberText(i);
    for (const QString& caption : captions) {
      ++token;
      f1.AllWordTextLabel.Load(token);
      f1.AllWordTextLabel(token).SetCaption(caption);
      f1.AllWordTextLabel(token).SetBackStyle(style);
      f1.AllWordLine.Load(token);
    }
  }
  // The labels stay loaded and only lose their text: with two records after a lesson of five,
  // labels 3 to 5 become empty.
  for (int i = records.size() + 1; i <= f1.BasicLabel.UBound(); ++i) f1.BasicLabel(i).SetCaption(QString());
  app.library().LoadWordLabels(longest);
  // Puts the picture back at its origin and keeps its size.
  f1.AllWordMainPicture->Move(0, 0, f1.AllWordMainPicture->Width(), f1.AllWordMainPicture->Height());
  f1.SenCountLabel->SetCaption(NumberText(records.size()));
  app.state.AllSenCount = static_cast<int>(records.size());
  app.state.AllWordCount = token;
}

QWidget* FocusNoteBox(Form1& form) { return FocusTextBox(*form.SenNoteText); }

QWidget* FocusTextBox(TextBox& text) {
  QWidget* window = text.window();
  window->activateWindow();
  // A widget gets the keyboard focus only in an active window, so there is no point in clicking
  // before this holds.
  if (!QTest::qWaitForWindowActive(window)) return nullptr;
  // A click in the middle of the box, on whatever shows there: its one-line edit, its many-line
  // edit's page, or the box itself while its editor waits for the window's first view.
  const QPoint middle = text.rect().center();
  QWidget* clicked = text.childAt(middle) ? text.childAt(middle) : &text;
  // mapFrom turns the box's middle into the clicked child's own coordinates, which mouseClick
  // expects.
  QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->mapFrom(&text, middle));
  // Looked up after the click, since the editor may not exist before it. If both kinds of edit are
  // found, the many-line one is taken.
  QWidget* box = text.findChild<QLineEdit*>();
  if (auto* lines = text.findChild<QPlainTextEdit*>()) box = lines;
  if (!box) return nullptr;
  return RunEventsUntil([&] { return box->hasFocus(); }, 10000) ? box : nullptr;
}

QPoint MiddleOf(const DrawnLabel& label) {
  // The label's geometry is in twips, so the middle is found first and converted once: at 15 twips
  // a pixel, left 300 and width 600 give 600 twips, pixel 40.
  return QPoint(TwipsToPixels(label.Left() + label.Width() / 2), TwipsToPixels(label.Top() + label.Height() / 2));
}

QAbstractButton* ReachableButton(CommandButton* button) {
  // Climbs from the button's parent up to the window, which is left out; ancestors that are no
  // Control are passed over. The button's own visibility is not touched.
  for (QWidget* w = button->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
    if (auto* panel = qobject_cast<Control*>(w)) {
      panel->SetVisible(true);
      panel->ZOrder(0);
    }
  }
  return button->findChild<QAbstractButton*>();
}

std::unique_ptr<ProgramFolder> FolderWithoutPacing(const std::map<int, QString>& fields) {
  auto folder = std::make_unique<ProgramFolder>();
  auto values = DefaultSettingsValues();
  for (const ModePacing& mode : ModePacings()) {
    values[mode.countField] = QStringLiteral("0");
    values[mode.pauseField] = QStringLiteral("0");
  }
  values[67] = QStringLiteral("0");      // word browsing's readings of each word
  values[72] = QStringLiteral("False");  // a lesson's end goes back to its first sentence
  values[24] = QStringLiteral("0");      // sentence study waits after its readings
  // Comes last so that the caller's fields win over the defaults and the zeros above: {67, "2"}
  // gives field 67 the value "2" again.
  for (const auto& [k, text] : fields) values[k] = text;
  folder->WriteRtf(QStringLiteral("SETTING\\SetFile.dat"), SettingsRecord::Build(values));
  return folder;
}

// The test is on the parameter folder_, not on the member being set. Members are built in the
// order folder, platform, app, which the program needs, as it takes the folder's path and the
// platform; they are destroyed in reverse.
StudySession::StudySession(const QStringList& records, StudyMode mode, bool backupEngine,
                           std::unique_ptr<ProgramFolder> folder_)
    : folder(folder_ ? std::move(folder_) : FolderWithoutPacing()), app(folder->Path(), platform) {
  app.Start();
  app.state.ModeIndex = mode;
  if (backupEngine) {
    // The backup engine has no media-player host window (start-up loaded it for the default one).
    app.Form1->Option3->SetValue(true);
    app.VideoForm.Unload();
  }
  // The path must be in the state before the two calls below, which set up and open the recording.
  app.state.GetCurrentPath = folder->FilePath(QStringLiteral("Sound/lesson.mp3"));
  app.media().VoiceSet();
  app.media().VoiceOpen();
  if (!records.isEmpty()) SetLesson(records);
}

void StudySession::SetLesson(const QStringList& records, int f) {
  PutLesson(app, records);
  // The number is set before the call that shows the current sentence; PutLesson leaves it alone.
  app.state.f = f;
  app.presentation().ShowCurrentSen();
}

// Advance(25) makes steps of 10, 10 and 5 ms. The clock moves before the players are updated, so
// they report at the new time. Zero or less does nothing.
void StudySession::Advance(qint64 ms) {
  while (ms > 0) {
    const qint64 step = std::min<qint64>(ms, 10);
    platform.manualClock.advance(step);
    for (FakeMediaPlayer* player : platform.players) player->update();
    ms -= step;
  }
}

bool StudySession::AdvanceUntil(const std::function<bool()>& done, qint64 limitMs) {
  // The condition is checked before the first step, so one that already holds costs no time. Steps
  // are whole: a limit of 25 can move the clock by 30 ms before it gives up.
  for (qint64 elapsed = 0; !done(); elapsed += 10) {
    if (elapsed >= limitMs) return false;
    Advance(10);
  }
  return true;
}

FakeMediaPlayer& StudySession::Player() {
  // The cast holds because the program runs on the session's FakePlatform.
  return static_cast<FakeMediaPlayer&>(app.media().SentencePlayer());
}

Form1& StudySession::form() { return *app.Form1; }

}  // namespace sundrel::testing
