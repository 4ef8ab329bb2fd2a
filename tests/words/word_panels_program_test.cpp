// The running program on a copy of the sample folder with the real backends: in the fill-in mode a
// word is typed wrong and then right, the learner steps on to the next new word, the word-by-word
// mode shows it, and a word pressed in the sentence panel becomes the current word; the sentence
// panel's "标准读音" and the word panels' speed menus; the word view held open from the sentence panel
// is left by its dictionary frame and by Enter in its spelling box, or returns to mini mode, which
// gives the window back when it closes. Shift held over the word-by-word panel, a word press copies
// the sentence into the current notebook once; in the sentence panel a word's card goes again with a
// click on the panel, with the pointer resting on it and with the step to the next sentence.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "app/settings_paths.h"
#include "library/lesson_file.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/menu_item.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

void ClickTab(Form1& form, int mode) {
  Image& tab = form.TabImage(mode);
  ASSERT_TRUE(tab.Visible()) << "tab " << mode;
  QTest::mouseClick(&tab, Qt::LeftButton, {}, QPoint(10, 6));
}

// The centre of a drawn word label, in pixels of the panel that draws it.
QPoint Centre(const DrawnLabel& label) {
  return QPoint(static_cast<int>((label.Left() + label.Width() / 2) / 15),
                static_cast<int>((label.Top() + label.Height() / 2) / 15));
}

// The first word of the current sentence that answers a press (the hand pointer).
int FirstWord(const DrawnArray<DrawnLabel>& words, int count) {
  for (int i = 1; i <= count; ++i) {
    if (const DrawnLabel* word = words[i]; word && word->Visible() && word->MousePointer() == vbCustom) return i;
  }
  return 0;
}

void Settle(int ms = 50) { RunEventsUntil([] { return false; }, ms); }

// The program started on a copy of the sample folder, its first view shown.
class WordPanelsProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.Start();
    RunEventsUntil([] { return false; }, 50);
  }

  // The current notebook's sentences as its file holds them.
  QStringList Notebook() {
    const std::optional<QString> path = NotebookFile(app.data, app.state.NoteBookIndex);
    if (!path) return {};
    return lesson::SplitRecords(lesson::ReadLessonFile(*path).value_or(QString()));
  }
  // Shift pressed or released where the keys go, as the learner holds it around a press.
  void Shift(bool down) {
    QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : app.Form1.IfLoaded();
    if (down) {
      QTest::keyPress(keys, Qt::Key_Shift);
    } else {
      QTest::keyRelease(keys, Qt::Key_Shift, Qt::ShiftModifier);
    }
  }

  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app{folder.Path(), platform};
};

TEST_F(WordPanelsProgramTest, ALearnerFillsInAWordStepsOnAndBrowsesIt) {
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  ASSERT_EQ(form.SenWordLabel(1).Caption(), "Hello");

  // Fill-in: the first sentence has no new word; the lesson has two.
  ClickTab(form, ModeNumber(StudyMode::SentenceFillIn));
  ASSERT_EQ(s.ModeIndex, StudyMode::SentenceFillIn);
  EXPECT_TRUE(form.CurrentWordModePicture->isVisible());
  EXPECT_EQ(form.Label1(49).Caption(), "0 / 2");
  QTest::mouseClick(testing::ReachableButton(form.Command1), Qt::LeftButton);
  EXPECT_EQ(s.f, 2);
  EXPECT_EQ(s.ParsedBaseForm, "student");
  EXPECT_EQ(form.Label1(49).Caption(), "1 / 2");

  // Wrong from the sixth letter: the rest is selected; F7 clears; then right.
  TextBox& box = *form.CurrentWordWriteText;
  auto* typing = box.findChild<QLineEdit*>();
  ASSERT_NE(typing, nullptr);
  EXPECT_FALSE(typing->testAttribute(Qt::WA_InputMethodEnabled)) << "no input-method pre-edit";
  QTest::keyClicks(typing, "studemt");
  EXPECT_EQ(box.SelStart(), 5);
  EXPECT_EQ(box.SelLength(), 2);
  EXPECT_EQ(s.wnp, 5);
  EXPECT_FALSE(form.Picture7(0).Visible());
  QTest::keyClick(typing, Qt::Key_F7);
  EXPECT_TRUE(box.Text().isEmpty());
  QTest::keyClicks(typing, "Student");
  EXPECT_TRUE(form.Picture7(0).Visible());
  EXPECT_EQ(form.Label1(46).Caption(), "拼写正确，请按空格键进入下一词，或按删除键重写");
  EXPECT_TRUE(form.Command7(2).Enabled());

  // Space goes on to the next new word, two sentences on.
  QTest::keyClick(typing, Qt::Key_Space);
  EXPECT_EQ(s.f, 4);
  EXPECT_EQ(s.ParsedBaseForm, "friend");
  EXPECT_EQ(form.Label1(49).Caption(), "2 / 2");
  EXPECT_TRUE(box.Text().isEmpty());
  EXPECT_FALSE(form.Command1->Enabled());
  EXPECT_TRUE(form.Command6->isVisible());
  // The sample goes on to the next lesson by itself, so the last word leads there.
  ASSERT_TRUE(app.Form2->AutoNextLesson->Checked());
  EXPECT_EQ(form.Command6->Caption(), "下一课");

  // Word by word shows the same word with its meaning and dictionary entry.
  ClickTab(form, ModeNumber(StudyMode::WordBrowsing));
  ASSERT_EQ(s.ModeIndex, StudyMode::WordBrowsing);
  EXPECT_EQ(form.Label1(142).Caption(), "friend");
  EXPECT_EQ(form.Label1(150).Caption(), "生词");
  EXPECT_EQ(form.Label1(147).Caption(), "2 / 2");
  EXPECT_FALSE(form.Label1(144).Caption().isEmpty());
  // The dictionary entry's slot.
  RunEventsUntil([&form] { return !form.RichTextBox5->Text().isEmpty(); }, 10000);
  EXPECT_FALSE(form.RichTextBox5->Text().isEmpty());

  // The sentence panel: a press on a word makes it the current word and opens its card.
  ClickTab(form, ModeNumber(StudyMode::SentenceStudy));
  DrawnLabel& lucy = form.SenWordLabel(9);
  ASSERT_EQ(lucy.Caption(), "Lucy");
  QTest::mousePress(form.SenModePicture, Qt::LeftButton, {}, Centre(lucy));
  QTest::mouseRelease(form.SenModePicture, Qt::LeftButton, {}, Centre(lucy));
  EXPECT_EQ(s.CurrentWriteIndex, 9);
  EXPECT_EQ(s.CurrentWord, "lucy");
  EXPECT_TRUE(app.wordCard().Window->isVisible());
  ClickTab(form, ModeNumber(StudyMode::WordBrowsing));
  EXPECT_EQ(form.Label1(142).Caption(), "lucy");
  EXPECT_EQ(form.Label1(150).Caption(), "用户指定");
}

// The topmost control at the centre of `button`, in the window: the button itself when nothing
// covers it.
bool Uncovered(Form1& form, CommandButton& button) {
  auto* face = button.findChild<QAbstractButton*>();
  if (!face) return false;
  const QWidget* hit = form.childAt(face->mapTo(&form, face->rect().center()));
  return hit && (hit == &button || button.isAncestorOf(hit));
}

TEST_F(WordPanelsProgramTest, StandardReadingTheSpeedMenusAndTheWayBackToMiniMode) {
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  QStringList opened;
  SetPopupHook([&opened](MenuItem& menu, const QPoint&) { opened << menu.Name(); });
  const auto unhook = qScopeGuard([] { SetPopupHook(nullptr); });

  // The sentence panel's "标准读音" reads the sentence; its right button opens the speed menu.
  ClickTab(form, ModeNumber(StudyMode::SentenceStudy));
  CommandButton& standard = form.VoiceModeCommand(3);
  ASSERT_EQ(standard.Caption(), "标准读音");
  ASSERT_TRUE(standard.isVisible());
  EXPECT_TRUE(Uncovered(form, standard));
  auto* standardFace = standard.findChild<QAbstractButton*>();
  app.media().VoicePause();
  form.ReadTimer->setEnabled(false);
  QTest::mouseClick(standardFace, Qt::LeftButton);
  EXPECT_TRUE(form.ReadTimer->enabled()) << "the sentence is read";
  QTest::mousePress(standardFace, Qt::RightButton);
  QTest::mouseRelease(standardFace, Qt::RightButton);
  EXPECT_EQ(opened, QStringList{"RightMenu"});

  // The fill-in panel's "读句" opens it too.
  ClickTab(form, ModeNumber(StudyMode::SentenceFillIn));
  ASSERT_TRUE(Uncovered(form, *form.Command8));
  opened.clear();
  auto* readSentence = form.Command8->findChild<QAbstractButton*>();
  QTest::mousePress(readSentence, Qt::RightButton);
  QTest::mouseRelease(readSentence, Qt::RightButton);
  EXPECT_EQ(opened, QStringList{"RightMenu"});

  // A word held in the sentence panel opens the word view for a while: text selected in its
  // dictionary box keeps the view, a click on the box's frame goes back to the sentence panel.
  auto holdFirstWord = [&form, &s] {
    DrawnLabel& hello = form.SenWordLabel(1);
    ASSERT_EQ(hello.Caption(), "Hello");
    QTest::mousePress(form.SenModePicture, Qt::LeftButton, {}, Centre(hello));
    RunEventsUntil([&s] { return s.ModeIndex == StudyMode::WordBrowsing; }, 10000);
    QTest::mouseRelease(form.SenModePicture, Qt::LeftButton, {}, Centre(hello));
    ASSERT_EQ(s.ModeIndex, StudyMode::WordBrowsing);
    EXPECT_TRUE(form.Picture7(63).isVisible()) << "the return tip";
    EXPECT_EQ(form.Label1(142).Caption(), "hello");
  };
  ClickTab(form, ModeNumber(StudyMode::SentenceStudy));
  holdFirstWord();
  RunEventsUntil([&form] { return !form.RichTextBox5->Text().isEmpty(); }, 10000);
  RichTextBox& entry = *form.RichTextBox5;
  ASSERT_TRUE(entry.isVisible());
  entry.SetSelStart(0);
  entry.SetSelLength(5);
  QTest::mouseRelease(entry.findChild<QTextEdit*>()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_EQ(s.ModeIndex, StudyMode::WordBrowsing) << "a selection keeps the view";
  EXPECT_FALSE(form.Picture7(63).isVisible());
  form.Picture7(63).SetVisible(true);
  PictureBox& frame = form.Picture7(62);
  ASSERT_TRUE(frame.isVisible());
  QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(frame.width() / 4, frame.height() / 2));
  EXPECT_EQ(s.ModeIndex, StudyMode::SentenceStudy);

  // The word spelled in the view's spelling box, then Enter goes back.
  holdFirstWord();
  auto* spelling = form.Text1(3).findChild<QLineEdit*>();
  ASSERT_NE(spelling, nullptr);
  QTest::keyClicks(spelling, "Hello");
  EXPECT_TRUE(form.Picture7(10).isVisible());
  EXPECT_EQ(form.Label1(148).Caption(), "拼写正确，请按空格继续，或按删除键重写");
  QTest::keyClick(spelling, Qt::Key_Return);
  EXPECT_EQ(s.ModeIndex, StudyMode::SentenceStudy);

  // Mini mode leaves the word views its own tab mode (the strip's entry label is mini mode's own
  // work): a click on the panel goes back to the strip.
  const QRect normal = form.geometry();
  s.TabModeIndex = StudyMode::Mini;
  holdFirstWord();
  form.ReadTimer->setEnabled(false);
  QTest::mouseClick(form.VoiceModePicture, Qt::LeftButton, {}, QPoint(8, 8));
  ASSERT_EQ(s.ModeIndex, StudyMode::Mini);
  EXPECT_EQ(s.LastModeIndex, StudyMode::WordBrowsing);
  EXPECT_TRUE(form.MiniModePicture->isVisible());
  EXPECT_TRUE(form.TopMost());
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FLOAT_EQ(form.Left(), 90 * s.DpiRatio);
  EXPECT_FLOAT_EQ(form.Top(), 90 * s.DpiRatio);
  EXPECT_FLOAT_EQ(form.Width(), form.MiniModePicture->Width());
  EXPECT_TRUE(form.ReadTimer->enabled()) << "the sentence is read";

  // The strip menu's "退出": the mode mini mode came from, the window as it was.
  MenuItem& exit = app.Form2->MiniExit(1);
  ASSERT_EQ(exit.Caption(), "退出");
  exit.Action()->trigger();
  RunEventsUntil([] { return false; }, 50);
  EXPECT_EQ(s.ModeIndex, StudyMode::WordBrowsing);
  EXPECT_TRUE(form.VoiceModePicture->isVisible());
  EXPECT_FALSE(form.MiniModePicture->isVisible());
  EXPECT_FALSE(form.TopMost());
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(form.geometry().size(), normal.size());
}

TEST_F(WordPanelsProgramTest, ShiftWithAWordPressInTheWordByWordPanelImportsTheSentenceOnce) {
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  ClickTab(form, ModeNumber(StudyMode::WordBrowsing));
  Settle();
  ASSERT_EQ(s.ModeIndex, StudyMode::WordBrowsing);
  const int word = FirstWord(form.RecordWordLabel, s.SenWordCount);
  ASSERT_GT(word, 0);
  const int before = Notebook().size();
  const QString record = form.BasicLabel(s.f).Caption();

  Shift(true);
  ASSERT_TRUE(s.ShiftDown);
  QTest::mouseClick(form.VoiceModePicture, Qt::LeftButton, Qt::ShiftModifier, Centre(form.RecordWordLabel(word)));
  Settle();
  QStringList notes = Notebook();
  ASSERT_EQ(notes.size(), before + 1);
  EXPECT_TRUE(notes.last().startsWith(record.left(record.size() - 2)));
  EXPECT_TRUE(form.Picture7(elements::kImportNotice).isVisible());
  // Still holding Shift, a second press only looks the word up.
  QTest::mouseClick(form.VoiceModePicture, Qt::LeftButton, Qt::ShiftModifier, Centre(form.RecordWordLabel(word)));
  Shift(false);
  Settle();
  EXPECT_EQ(Notebook().size(), before + 1);
}

TEST_F(WordPanelsProgramTest, TheSentencePanelsCardGoesWithAClickThePointerAndTheNextSentence) {
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  ClickTab(form, ModeNumber(StudyMode::SentenceStudy));
  Settle();
  ASSERT_EQ(s.ModeIndex, StudyMode::SentenceStudy);
  QWidget& card = *app.wordCard().Window;
  const auto openCard = [&] {
    const int word = FirstWord(form.SenWordLabel, s.SenWordCount);
    ASSERT_GT(word, 0);
    QTest::mousePress(form.SenModePicture, Qt::LeftButton, {}, Centre(form.SenWordLabel(word)));
    QTest::mouseRelease(form.SenModePicture, Qt::LeftButton, {}, Centre(form.SenWordLabel(word)));
    Settle();
    ASSERT_TRUE(card.isVisible());
  };
  // An empty place of the panel, below the note box.
  const QPoint empty(20, form.SenModePicture->height() - 60);

  openCard();
  QTest::mouseClick(form.SenModePicture, Qt::LeftButton, {}, empty);
  Settle();
  EXPECT_FALSE(card.isVisible()) << "a click on the panel";

  openCard();
  QTest::mouseMove(form.SenModePicture, empty);
  Settle(400);
  EXPECT_FALSE(card.isVisible()) << "the pointer resting on the panel";

  openCard();
  const int from = s.f;
  QTest::mouseClick(testing::ReachableButton(form.SenNextCommand), Qt::LeftButton);
  Settle();
  EXPECT_EQ(s.f, from + 1);
  EXPECT_FALSE(card.isVisible()) << "the next sentence";
}

}  // namespace
}  // namespace sundrel
