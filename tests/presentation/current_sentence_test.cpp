// Showing a sentence: what the routine reads from the record, and the texts, counters, marks and
// underlines every panel receives.

#include <memory>

#include "platform/media/media_player.h"
#include "sentence_fixture.h"
#include "media/caption_bar.h"
#include "media/playback.h"

namespace sundrel::testing {
namespace {

// The tests build lessons from record strings, show a sentence by its 1-based index and then read
// back the shared state and the controls of the panels. Several show one sentence, alter state or
// controls by hand and show again, to tell what a sentence change resets from what it leaves
// alone. Engine, switches and test modes are set before the Show call whose result is checked,
// because showing is the step that applies them.
constexpr qint32 kSegmentDone = RGB(1, 76, 182);

// Every text and time depends on the index, so a value left from another sentence is noticed.
// Sentence 3 reads "Sentence 3." and 第3句 and runs from "6" to "7.5".
QStringList Lesson(int sentences) {
  QStringList records;
  for (int i = 1; i <= sentences; ++i) {
    records << Record({"Sentence", QString::number(i)}, QStringLiteral("第%1句").arg(i), QString::number(i * 2),
                      QString::number(i * 2 + 1.5));
  }
  return records;
}

// The expected times are Loose because they are text for one engine and numbers for the other.
struct TimeCase {
  bool backup;
  QString start, end;
  Loose s1, s2;
};

class RecordTimesTest : public SentenceTest, public ::testing::WithParamInterface<TimeCase> {};

// The default engine keeps the field texts (seconds); the backup engine whole milliseconds.
TEST_P(RecordTimesTest, StartAndEndInTheEnginesUnit) {
  const TimeCase& c = GetParam();
  UseBackupEngine(c.backup);
  OpenLesson({Record({"Hello"}, "你好", c.start, c.end, "tip", "#1#######")});
  Show(1);
  // The kind is checked apart from the text, since the number 1500 and the string "1500" would
  // both read as 1500.
  EXPECT_EQ(app.state.S1.isNumber(), c.backup);
  EXPECT_EQ(app.state.S1.text(), c.s1.text());
  EXPECT_EQ(app.state.S2.text(), c.s2.text());
  EXPECT_EQ(app.state.S3, "tip");
  EXPECT_EQ(app.state.S4, "1");
  // The position counts from 1, so a caption without a '#' gives 0.
  EXPECT_EQ(app.state.SepPos1, form().BasicLabel(1).Caption().indexOf('#') + 1);
}

// The default engine keeps even the trailing zero of "1.50" and the space of " 2". The backup
// engine multiplies by 1000, so "12.345" becomes 12345.
INSTANTIATE_TEST_SUITE_P(Engines, RecordTimesTest,
                         ::testing::Values(TimeCase{false, "1.5", "2", "1.5", "2"},
                                           TimeCase{false, "1.50", " 2", "1.50", " 2"},
                                           TimeCase{true, "1.5", "2", 1500, 2000},
                                           TimeCase{true, "0.3", "12.345", 300, 12345}));

TEST_F(SentenceTest, BackupEngineKeepsThePreviousTimeForAFieldThatIsNoNumber) {
  UseBackupEngine(true);
  // The second record has an empty start and a start-like end of "x", so both ways of not being a
  // number are covered.
  OpenLesson({Record({"One"}, "一", "2.5", "4"), Record({"Two"}, "二", "", "x"), Record({"Three"}, "三", "6", "7")});
  Show(1);
  Show(2);
  // Still 2.5 s and 4 s of the first record, in milliseconds.
  EXPECT_EQ(app.state.S1, 2500);
  EXPECT_EQ(app.state.S2, 4000);
  // A record with proper numbers is read again as usual, so the kept times do not stick.
  Show(3);
  EXPECT_EQ(app.state.S1, 6000);
}

TEST_F(SentenceTest, ARecordWithoutItsSeparatorsKeepsThePreviousNote) {
  // The second record is written out by hand because Record() supplies the separators that must be
  // absent here.
  OpenLesson({Record({"One"}, "一", "1", "2", "first note", "#1#######"), "^Two$two$$$$$^#二#3"});
  Show(1);
  Show(2);
  EXPECT_EQ(form().SenNoteText->Text(), "first note");
  // The start time and the mark stay with the first sentence too, not just the note.
  EXPECT_EQ(app.state.S1, "1");
  EXPECT_EQ(app.state.S4, "1");
}

// The video bar colours the segments up to the current sentence; an index outside the lesson colours
// them all and shows sentence 1.
TEST_F(SentenceTest, SegmentsUpToTheSentenceAreColouredAndTheIndexIsClamped) {
  OpenLesson(Lesson(10));
  // Taken from the template segment before anything is shown, as the colour of a segment not yet
  // reached.
  const qint32 plain = form().Label3(0).BackColor();
  Show(3);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(form().Label3(i).BackColor(), i <= 3 ? kSegmentDone : plain) << i;
  EXPECT_TRUE(form().SenLine(3).Visible());
  EXPECT_FALSE(form().SenLine(1).Visible());

  // One below and one above the range of 1 to 10. Colouring all ten segments while sentence 1 is
  // shown means the colours cannot come from the clamped index, which would colour only the first.
  for (int outside : {0, 11}) {
    Show(outside);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(form().Label3(i).BackColor(), kSegmentDone) << outside << " " << i;
    EXPECT_EQ(app.state.f, 1);
    EXPECT_EQ(form().SenEnglishTextLabel->Caption(), "Sentence 1.");
    EXPECT_TRUE(form().SenLine(1).Visible());
    EXPECT_FALSE(form().SenLine(3).Visible());
  }
}

TEST_F(SentenceTest, EveryPanelGetsTheTextsAndTheCounter) {
  OpenLesson(Lesson(5));
  // With this switch on, the free-spelling label is expected to hold the English text itself and
  // the menu item to offer hiding it.
  app.state.WriteEnglishCheck = 1;
  Show(3);
  EXPECT_EQ(form().SenEnglishTextLabel->Caption(), "Sentence 3.");
  EXPECT_EQ(form().SenChineseLabel->Caption(), "第3句");
  EXPECT_EQ(form().VoiceEnglishTextLabel->Caption(), "Sentence 3.");
  EXPECT_EQ(form().VoiceChineseTextLabel->Caption(), "第3句");
  EXPECT_EQ(form().MiniChineseTextLabel->Caption(), "第3句");
  EXPECT_EQ(app.Form15->Label2->Caption(), "第3句") << "the video's Chinese subtitle";
  EXPECT_EQ(form().Label1(69).Caption(), "第3句");
  EXPECT_EQ(form().WriteWordChineseLabel->Caption(), "第3句");
  EXPECT_EQ(form().ClickWordChineseLabel->Caption(), "第3句");
  EXPECT_EQ(form().WriteSenEnglishLabel->Caption(), "Sentence 3.");
  EXPECT_EQ(form().RichTextBox2->Text(), "Sentence 3.");
  EXPECT_EQ(menus().SetEnglishText->Caption(), "隐藏英文");
  for (int i : {9, 83, 10, 43, 71, 20}) EXPECT_EQ(form().Label1(i).Caption(), "3 / 5") << i;
  EXPECT_EQ(app.state.SavedSenIndex, 3);
  // The time boxes hold the record's own field texts: 3 * 2 = 6 and 6 + 1.5 = 7.5.
  EXPECT_EQ(form().Text1(0).Text(), "6");
  EXPECT_EQ(form().Text1(1).Text(), "7.5");
  EXPECT_EQ(form().WrongCountLabel->Caption(), "0");
  EXPECT_EQ(form().SenFractionLabel->Caption(), "100");
}

// Showing a sentence restarts its exercises, even when it is the same sentence again.
TEST_F(SentenceTest, AShownSentenceStartsItsExercisesAfresh) {
  OpenLesson(Lesson(3));
  Show(2);
  // A reference, so the checks after the second Show read the live state and not a copy made
  // before it.
  auto& s = app.state;
  s.PickedWordIndex = 4;
  s.CueStep = 2;
  s.RevealedLetterCount = 3;
  s.LastWord = "word";
  s.ABPressCount = 2;
  s.PickReadSen = true;
  form().WriteWordText->SetText("typed");
  form().BackText->SetText("typed");
  form().WriteText->SetText("typed");
  form().ABReadCommand->SetCaption("A-B复读");
  // This box is not among those expected to be cleared; its text decides whether Command7(2) is
  // enabled.
  form().CurrentWordWriteText->SetText("");
  Show(2);
  EXPECT_EQ(s.PickedWordIndex, 0);
  EXPECT_EQ(s.CueStep, 0);
  EXPECT_EQ(s.RevealedLetterCount, 0);
  EXPECT_TRUE(s.LastWord.isEmpty());
  EXPECT_EQ(s.ABPressCount, 0);
  EXPECT_FALSE(s.PickReadSen);
  EXPECT_TRUE(form().WriteWordText->Text().isEmpty());
  EXPECT_TRUE(form().BackText->Text().isEmpty());
  EXPECT_TRUE(form().WriteText->Text().isEmpty());
  EXPECT_EQ(form().ABReadCommand->Caption(), "A-B");
  EXPECT_FALSE(form().Command7(2).Enabled()) << "nothing typed in the word fill-in box";
  // Setting the text alone is not relied on: the button is checked only after the next Show, which
  // must leave the text in place and enable the button from it.
  form().CurrentWordWriteText->SetText("ab");
  Show(2);
  EXPECT_TRUE(form().Command7(2).Enabled());
}

struct NoteCase {
  QString note;
  int senChineseCheck;
  QString shown;
  bool placeholder;
  bool noteBox;
};

class NoteTest : public SentenceTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NoteTest, NoteBoxAndPlaceholderFollowTheChineseLine) {
  const NoteCase& c = GetParam();
  app.state.SenChineseCheck = c.senChineseCheck;
  OpenLesson({Record({"Hello"}, "你好", "1", "2", c.note)});
  Show(1);
  EXPECT_EQ(form().SenNoteText->Text(), c.shown);
  EXPECT_EQ(form().AllNoteText->Text(), c.shown);
  EXPECT_EQ(form().NoneNotePicture->Visible(), c.placeholder);
  EXPECT_EQ(form().SenNoteText->Visible(), c.noteBox);
}

// The note is trimmed, so blanks count as no note and bring up the placeholder, but only while the
// Chinese line is on. With the line off both controls are hidden, yet the last row shows that the
// text is filled in all the same.
INSTANTIATE_TEST_SUITE_P(Notes, NoteTest,
                         ::testing::Values(NoteCase{"  a tip  ", 1, "a tip", false, true},
                                           NoteCase{"   ", 1, "", true, true},
                                           NoteCase{"   ", 0, "", false, false},
                                           NoteCase{"a tip", 0, "a tip", false, false}));

TEST_F(SentenceTest, MutedPlayersOfTheDefaultEngineGetFullVolume) {
  MediaPlayer* lesson = &app.media().WindowsMediaPlayer1();
  MediaPlayer* word = &app.media().WindowsMediaPlayer2();
  OpenLesson(Lesson(2));
  lesson->setVolume(0);
  // 30 is quiet but not muted; it must survive, so only a volume of 0 is raised to 100.
  word->setVolume(30);
  Show(1);
  EXPECT_EQ(lesson->volume(), 100);
  EXPECT_EQ(word->volume(), 30);

  // The same player is muted again, and with the backup engine the sentence change leaves it at 0.
  UseBackupEngine(true);
  lesson->setVolume(0);
  Show(2);
  EXPECT_EQ(lesson->volume(), 0);
}

// The full-text page underlines the current sentence's tokens and the end token before them.
TEST_F(SentenceTest, FullTextUnderlineAndThePreviousEndToken) {
  // Tokens: 1 One, 2 ".", 3 "#1" | 4 Two, 5 " ", 6 Three, 7 ".", 8 "#2" | 9 Four, 10 ".", 11 "#3".
  OpenLesson({Record({"One"}, "一", "1", "2"), Record({"Two", "Three"}, "二", "2", "3", "", "#######@#"),
              Record({"Four"}, "四", "3", "4")});
  // The walk ends at the current AllWordCount, so after the count is cut to 3 only the first three
  // tokens are looked at.
  auto underlined = [this] {
    QList<int> shown;
    for (int i = 1; i <= app.state.AllWordCount; ++i) {
      if (form().AllWordLine(i).Visible()) shown << i;
    }
    return shown;
  };
  Show(2);
  // Sentence 2 owns tokens 4 to 7; token 3 is the end token before it, while its own end token 8
  // stays without a line.
  EXPECT_EQ(underlined(), (QList<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(app.state.PrevEndToken, 3);
  // The icon follows the '@' in the second record's mark field; the first record has none, so
  // going back hides it.
  EXPECT_TRUE(form().IconImage(28).Visible()) << "a key sentence";
  Show(1);
  // No end token comes before the first sentence, so the previous one is 0 and the underline
  // starts at token 1.
  EXPECT_EQ(underlined(), (QList<int>{1, 2}));
  EXPECT_EQ(app.state.PrevEndToken, 0);
  EXPECT_FALSE(form().IconImage(28).Visible());

  // A page without enough end tokens underlines nothing.
  app.state.AllWordCount = 3;
  Show(2);
  // Tokens 1 and 2 were underlined by the Show before, so an empty list also means the old lines
  // were cleared.
  EXPECT_TRUE(underlined().isEmpty());
  // One past the shortened count of 3, where the full page gave 3 for the same sentence.
  EXPECT_EQ(app.state.PrevEndToken, 4);
}

TEST_F(SentenceTest, DictatedMarksShowInTestModeAndStayInPractice) {
  OpenLesson({Record({"One"}, "一", "1", "2", "", "#1#######"), Record({"Two"}, "二", "2", "3")});
  app.state.WriteTestMode = 1;
  // The two marks have separate test settings, WriteTestMode and this menu item, and both are
  // turned on here.
  menus().BackTestSet(1).SetChecked(true);
  Show(1);
  EXPECT_TRUE(form().Picture7(35).Visible());
  EXPECT_TRUE(form().Picture7(42).Visible());
  Show(2);
  EXPECT_FALSE(form().Picture7(35).Visible());
  EXPECT_FALSE(form().Picture7(42).Visible());

  // Both marks are hidden at this point from Show(2). Sentence 1 does carry a mark, so practice
  // mode would show them if it updated them at all.
  app.state.WriteTestMode = 0;
  menus().BackTestSet(1).SetChecked(false);
  Show(1);
  EXPECT_FALSE(form().Picture7(35).Visible()) << "practice leaves the mark as it was";
  EXPECT_FALSE(form().Picture7(42).Visible());
}

// An English line wider than the text panel wraps within it; a short line keeps its own size.
TEST_F(SentenceTest, ALongLineWrapsWithinTheTextPanel) {
  QStringList words;
  for (int i = 0; i < 40; ++i) words << QStringLiteral("wonderful");
  OpenLesson({Record(words, "很长的句子", "1", "9"), Record({"Hi"}, "嗨", "9", "10")});
  // Label1(57) supplies the height of one line, against which the wrapped labels are measured.
  const float lineHeight = form().Label1(57).Height();
  Show(1);
  Label& english = *form().SenEnglishTextLabel;
  EXPECT_EQ(english.Width(), app.state.SenTextWidth);
  EXPECT_EQ(app.state.SenTextWidth, form().TextPicture->Width() - 800);
  EXPECT_GE(english.Height(), 3 * lineHeight);
  // The height must be a whole multiple of the line height, so no line is cut through.
  EXPECT_EQ(english.Height(), std::round(english.Height() / lineHeight) * lineHeight);
  EXPECT_EQ(form().VoiceEnglishTextLabel->Height(), english.Height());

  Show(2);
  EXPECT_LT(english.Width(), app.state.SenTextWidth);
  EXPECT_LT(english.Height(), 2 * lineHeight);

  // With video full screen the wrap width comes from the video area.
  menus().AllScreen->SetCaption("退出全屏");
  // The menu caption is all that was changed, so showing the sentence has to take the full-screen
  // state from it.
  Show(1);
  EXPECT_EQ(app.state.SenTextWidth, form().Picture8->Width() - 800);
}

}  // namespace
}  // namespace sundrel::testing
