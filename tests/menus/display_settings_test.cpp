// The display menus on a lesson opened by the real loader: the font items of the three panel
// groups with their copies, scales and restack, the colour themes and highlight colours, and the
// show and hide switches; the font and colour dialogs are answered by the scripted dialogs. The
// last test exits and starts again on the same folder: the choices come back.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <functional>
#include <optional>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/settings_record.h"
#include "library/lesson_file.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/control.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"

namespace sundrel {
namespace {

using testing::Choose;
using testing::Lesson;
using testing::LessonProgram;
using testing::Marked;
using testing::Record;

// Relative to the program folder. The tests read it after a click on the exit button, by which
// time the settings have been written.
const QString kSetFile = QStringLiteral("SETTING\\SetFile.dat");

// The size is set in points, which the program reads back from a dialog's answer. A font sized in
// pixels has no point size and is covered by a test of its own.
QFont Font(const QString& family, double points, bool bold = false) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

float Bottom(const ControlProperties& c) { return c.Top() + c.Height(); }

// A record whose first word is marked as a new word.
QString RecordWithNewWord() {
  // mid(1) cuts the first character off each token and "^" takes its place, with a space before
  // the second token only. The remaining fields of the record follow from the first "#".
  return QStringLiteral("^") + lesson::MakeWordToken(u"Fresh", u"fresh", true).mid(1) + QStringLiteral(" ^") +
         lesson::MakeWordToken(u"words", u"words").mid(1) + QStringLiteral("#新词#1#2#############");
}

// Nothing is started by the fixture itself: a test calls Open or OpenDefault first, and after that
// the accessors reach a program with a lesson on the page.
class DisplaySettingsTest : public ::testing::Test {
 protected:
  // The lesson has to be on disk before the click on its node makes the loader read it.
  void Open(const QStringList& records) {
    program.WriteLesson(testing::kTextbook, 1, Lesson(records));
    program.Start();
    program.Click(testing::kTextbookNode + 1);
  }
  // The records serve different tests: the first is the sentence that free spelling masks, the
  // second gives a long row of words, and the third holds the new word "Fresh" for the highlight
  // test.
  void OpenDefault() {
    Open({Record(QStringLiteral("It's OK."), QStringLiteral("没关系。")),
          Record(QStringLiteral("A rather longer second sentence here ."), QStringLiteral("第二句")), RecordWithNewWord()});
  }
  Form1& f() { return program.form(); }
  Form2& m() { return *program.app().Form2; }
  SharedState& s() { return program.state(); }
  ScriptedDialogs& dialogs() { return program.platform.dialogs; }
  float r() { return s().DpiRatio; }
  // ModeSelect takes no argument, so ModeIndex has to be set before the call. This enters a mode
  // without a click on its tab.
  void Mode(StudyMode mode) {
    s().ModeIndex = mode;
    program.app().modes().ModeSelect();
  }

  LessonProgram program;
};

// ---- Fonts

TEST_F(DisplaySettingsTest, TheFullTextEnglishFontReachesTheTokensTheRowsAndTheListAtItsScales) {
  OpenDefault();
  // Copied before the choice, because the choice changes the very label whose old font the dialog
  // must have started from.
  const FontSpec before = f().AllWordTextLabel(0).Font();
  dialogs().AnswerFont(Font(QStringLiteral("DejaVu Serif"), 20));
  Choose(m().AllFontSize(0));
  // The dialog started on the master's font as the page shows it.
  ASSERT_FALSE(dialogs().Log().empty());
  // The stored name may belong to a font that is not installed, so the expected family is the one
  // Qt resolves it to and not the name itself.
  EXPECT_EQ(dialogs().Log().back().defaultText, QFontInfo(ToQFont(before)).family());
  EXPECT_FLOAT_EQ(dialogs().Log().back().fontSize, before.size);
  EXPECT_EQ(f().AllWordTextLabel(0).FontName(), QStringLiteral("DejaVu Serif"));
  EXPECT_FLOAT_EQ(f().AllWordTextLabel(0).FontSize(), 20);
  // The scaled copies come to 20 x 0.74 = 14.8 and 20 x 0.684 = 13.68 points. The product is
  // formed in double and then narrowed, so the expected value is rounded once.
  EXPECT_FLOAT_EQ(f().WordChineseLabel(0).FontSize(), static_cast<float>(20 * 0.74));
  EXPECT_FLOAT_EQ(f().WordPronLabel(0).FontSize(), static_cast<float>(20 * 0.684));
  // The casts give the list one element type, since the three controls are of different classes.
  for (const ControlProperties* copy : {static_cast<const ControlProperties*>(&f().EnglishTextLabel(0)),
                                        static_cast<const ControlProperties*>(&f().Text2(0)),
                                        static_cast<const ControlProperties*>(&f().WordEnglishLabel(0))}) {
    EXPECT_EQ(copy->FontName(), QStringLiteral("DejaVu Serif")) << copy->Name().toStdString();
    EXPECT_FLOAT_EQ(copy->FontSize(), 20) << copy->Name().toStdString();
  }
  // Without a token on the page the loop below would pass without checking anything.
  ASSERT_GT(s().AllWordCount, 0);
  for (int i = 1; i <= s().AllWordCount; ++i) {
    EXPECT_EQ(f().AllWordTextLabel(i).FontName(), QStringLiteral("DejaVu Serif")) << i;
    EXPECT_FLOAT_EQ(f().AllWordTextLabel(i).FontSize(), 20) << i;
  }
  for (int i = 1; i <= s().AllSenCount; ++i) EXPECT_FLOAT_EQ(f().EnglishTextLabel(i).FontSize(), 20) << i;
}

// Each font dialog (全文模式字体设置, 单句模式字体设置, 迷你模式字体设置, English and Chinese) opens
// on the font its master shows on the page, a family of the dialog's own list at the master's
// size; OK with only the size changed keeps the family, and the name the settings keep for it.
TEST_F(DisplaySettingsTest, EachFontDialogOpensOnThePagesFontAndASizeAloneKeepsTheFamily) {
  OpenDefault();
  const QStringList families = QFontDatabase::families();
  struct Case {
    const char* item;
    // Functions and not references, so the item and its master are looked up at the moment of use,
    // after the lesson has been loaded.
    std::function<MenuItem&()> choose;
    std::function<ControlProperties&()> master;
  };
  const Case cases[] = {
      {"AllFontSize(0)", [&]() -> MenuItem& { return m().AllFontSize(0); }, [&]() -> ControlProperties& { return f().AllWordTextLabel(0); }},
      {"AllFontSize(1)", [&]() -> MenuItem& { return m().AllFontSize(1); }, [&]() -> ControlProperties& { return f().AllChineseLabel(0); }},
      {"SenSize(0)", [&]() -> MenuItem& { return m().SenSize(0); }, [&]() -> ControlProperties& { return f().SenWordLabel(0); }},
      {"SenSize(1)", [&]() -> MenuItem& { return m().SenSize(1); }, [&]() -> ControlProperties& { return *f().SenChineseLabel; }},
      {"MiniSize(0)", [&]() -> MenuItem& { return m().MiniSize(0); }, [&]() -> ControlProperties& { return f().MiniEnglishTextLabel(0); }},
      {"MiniSize(1)", [&]() -> MenuItem& { return m().MiniSize(1); }, [&]() -> ControlProperties& { return *f().MiniChineseTextLabel; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const FontSpec before = c.master().Font();
    const QString shown = QFontInfo(ToQFont(before)).family();
    // The answer is what the learner gives by pressing OK after changing the size alone: the
    // family the dialog showed, three points larger. A master at 14.25 must end at 17.25.
    dialogs().AnswerFont(Font(shown, before.size + 3));
    Choose(c.choose());
    ASSERT_FALSE(dialogs().Log().empty());
    EXPECT_EQ(dialogs().Log().back().defaultText.toStdString(), shown.toStdString());
    EXPECT_TRUE(families.contains(dialogs().Log().back().defaultText)) << "a family of the dialog's list";
    EXPECT_FLOAT_EQ(dialogs().Log().back().fontSize, before.size);
    // The stored name must survive even where the dialog showed a substitute for it. Writing the
    // answered family back would lose the name the settings keep.
    EXPECT_EQ(c.master().FontName().toStdString(), before.name.toStdString());
    EXPECT_EQ(QFontInfo(ToQFont(c.master().Font())).family().toStdString(), shown.toStdString());
    EXPECT_FLOAT_EQ(c.master().FontSize(), before.size + 3);
  }
}

TEST_F(DisplaySettingsTest, TheFullTextRestorePutsBackTheBuiltInFontsAndTheAnchor) {
  OpenDefault();
  // A different Chinese font is chosen first, so that the restore has something to undo in the
  // rows and in the anchor.
  dialogs().AnswerFont(Font(QStringLiteral("Liberation Sans"), 30));
  Choose(m().AllFontSize(1));
  Choose(m().AllFontSize(3));
  EXPECT_EQ(f().WordChineseLabel(0).FontName(), QStringLiteral("新宋体"));
  // The restore sets fixed sizes and does not run the scales: 0.74 x 14.25 would be 10.545, not
  // 10.5.
  EXPECT_FLOAT_EQ(f().WordChineseLabel(0).FontSize(), 10.5f) << "not 0.74 x 14.25";
  EXPECT_FLOAT_EQ(f().WordPronLabel(0).FontSize(), 9.75f);
  EXPECT_FLOAT_EQ(f().ChineseTextLabel(0).Top(), -135 * r());
  EXPECT_EQ(f().AllWordTextLabel(0).FontName(), QStringLiteral("Times New Roman"));
  EXPECT_FLOAT_EQ(f().AllWordTextLabel(0).FontSize(), 14.25f);
  // The loaded rows start at 1, and they must go back to the built-in fonts together with the
  // template at 0.
  for (int i = 1; i <= s().AllSenCount; ++i) {
    EXPECT_EQ(f().AllChineseLabel(i).FontName(), QStringLiteral("新宋体")) << i;
    EXPECT_FLOAT_EQ(f().ChineseTextLabel(i).FontSize(), 10.5f) << i;
    EXPECT_EQ(f().EnglishTextLabel(i).FontName(), QStringLiteral("Times New Roman")) << i;
  }
}

TEST_F(DisplaySettingsTest, TheFullTextChineseFontKeepsTheAnchorsFootWhereItsTopWas) {
  OpenDefault();
  // The old top is needed below, since the choice moves the anchor so that its foot, and not its
  // top, ends at a fixed distance from here.
  const float top = f().ChineseTextLabel(0).Top();
  dialogs().AnswerFont(Font(QStringLiteral("Noto Sans CJK SC"), 16));
  Choose(m().AllFontSize(1));
  EXPECT_FLOAT_EQ(f().AllChineseLabel(0).FontSize(), 16);
  EXPECT_EQ(f().WordChineseLabel(0).FontName(), QStringLiteral("Noto Sans CJK SC"));
  // The family comes from the Chinese font just chosen, but the size still follows the English
  // master at 0.74 and not the 16 points of the answer.
  EXPECT_FLOAT_EQ(f().WordChineseLabel(0).FontSize(), static_cast<float>(f().AllWordTextLabel(0).FontSize() * 0.74));
  // The foot lands 210 design units below the old top. From the built-in top of -135 at a ratio of
  // 1 that is 75, however tall the new font makes the label.
  EXPECT_NEAR(Bottom(f().ChineseTextLabel(0)), top + 210 * r(), 0.01);
  for (int i = 1; i <= s().AllSenCount; ++i) EXPECT_FLOAT_EQ(f().AllChineseLabel(i).FontSize(), 16) << i;
}

TEST_F(DisplaySettingsTest, A36PointSentenceFontScalesWordBrowsingAndKeepsEveryFirstWordAt390) {
  OpenDefault();
  dialogs().AnswerFont(Font(QStringLiteral("Liberation Sans"), 36));
  Choose(m().SenSize(0));
  Label& headword = f().Label1(142);
  Label& phonetic = f().Label1(143);
  Label& meaning = f().Label1(144);
  // 36 x 1.458 = 52.488 for the headword; the phonetic line below gets 36 x 0.55 = 19.8.
  EXPECT_FLOAT_EQ(headword.FontSize(), 52.488f);
  EXPECT_EQ(headword.FontName(), QStringLiteral("Liberation Sans"));
  EXPECT_FLOAT_EQ(phonetic.FontSize(), 19.8f);
  EXPECT_NE(phonetic.FontName(), QStringLiteral("Liberation Sans")) << "the phonetic line keeps its font";
  // The three lines form a chain: each top is set from the foot of the line above, so a taller
  // headword pushes both others down. The heights must be final before the tops are computed.
  EXPECT_NEAR(phonetic.Top(), Bottom(headword) + 90 * r(), 0.01);
  EXPECT_NEAR(meaning.Top(), Bottom(phonetic) + 150 * r(), 0.01);
  EXPECT_FLOAT_EQ(f().RecordWordLabel(0).FontSize(), static_cast<float>(36 * 0.79));
  ASSERT_GE(s().SenWordCount, 1);
  // Six arrays show the same sentence in different panels, and all of them must start their first
  // word at the same place.
  for (auto* array : {&f().SenWordLabel, &f().RecordWordLabel, &f().ClickWordLabel, &f().WriteWordLabel,
                      &f().CurrentWordSenLabel, &f().BackLabel}) {
    EXPECT_NEAR((*array)(1).Left(), 390 * r(), 0.01) << (*array)(1).Name().toStdString();
    // The template is judged by its right edge: it ends at 390, exactly where word 1 begins, so
    // its left edge moves when its width changes with the font.
    EXPECT_NEAR((*array)(0).Left() + (*array)(0).Width(), 390 * r(), 0.01) << (*array)(0).Name().toStdString();
  }
  for (int i = 1; i <= s().SenWordCount; ++i) EXPECT_FLOAT_EQ(f().SenWordLabel(i).FontSize(), 36) << i;
  // The two spelling boxes and Label1(59) take the chosen size as it is, without a scale.
  for (const ControlProperties* box :
       {static_cast<const ControlProperties*>(f().WriteWordText), static_cast<const ControlProperties*>(f().WriteText),
        static_cast<const ControlProperties*>(&f().Label1(59))})
    EXPECT_FLOAT_EQ(box->FontSize(), 36) << box->Name().toStdString();
}

TEST_F(DisplaySettingsTest, ACancelledSentenceDialogKeepsTheMastersAndStillCopiesAndRealigns) {
  OpenDefault();
  const FontSpec words = f().SenWordLabel(0).Font();
  // Two copies are put out of step with the master on purpose. They can come right again only if
  // the steps after the dialog run although it was cancelled.
  f().WriteWordText->SetFontSize(40);
  f().BackLabel(0).SetLeft(5);
  Choose(m().SenSize(0));  // no answer: cancelled
  EXPECT_EQ(f().SenWordLabel(0).Font(), words);
  EXPECT_FLOAT_EQ(f().WriteWordText->FontSize(), words.size);
  EXPECT_EQ(f().WriteWordText->FontName(), words.name);
  EXPECT_FLOAT_EQ(f().BackLabel(0).Left(), f().SenWordLabel(0).Left());
}

TEST_F(DisplaySettingsTest, ABoldChoiceIsNotTakenAndASizeOfNoneIsRefused) {
  OpenDefault();
  // The third argument makes the answer bold; the name and size are taken over and the weight is
  // dropped, in the template and in the loaded word alike.
  dialogs().AnswerFont(Font(QStringLiteral("Liberation Sans"), 24, true));
  Choose(m().SenSize(0));
  EXPECT_FLOAT_EQ(f().SenWordLabel(0).FontSize(), 24);
  EXPECT_FALSE(f().SenWordLabel(0).FontBold());
  EXPECT_FALSE(f().SenWordLabel(1).FontBold());
  QFont pixels(QStringLiteral("Liberation Serif"));
  // For a font sized in pixels Qt reports a point size of -1. That size is refused and 24 stays,
  // but the family of the same answer is still taken.
  pixels.setPixelSize(30);  // no point size to read back
  dialogs().AnswerFont(pixels);
  Choose(m().SenSize(0));
  EXPECT_FLOAT_EQ(f().SenWordLabel(0).FontSize(), 24);
  EXPECT_EQ(f().SenWordLabel(0).FontName(), QStringLiteral("Liberation Serif"));
}

TEST_F(DisplaySettingsTest, AFontMissingHereShowsQtsSubstituteAndKeepsTheChosenName) {
  OpenDefault();
  const QString missing = QStringLiteral("No Such Face Sundrel");
  dialogs().AnswerFont(Font(missing, 20));
  Choose(m().SenSize(1));
  EXPECT_EQ(f().SenChineseLabel->FontName(), missing);
  // Qt resolves the unknown name to some installed family. The test leaves open which one, and
  // requires only that it differs from the stored name.
  EXPECT_NE(QFontInfo(ToQFont(f().SenChineseLabel->Font())).family(), missing);
  f().ExitCommand->Click(0);
  const SettingsRecord saved(program.folder.ReadText(kSetFile));
  // Field 95 keeps the chosen name and not the substitute, so the choice is not lost on a machine
  // without the font.
  EXPECT_EQ(saved.Field(95).value_or(QString()), missing);
}

TEST_F(DisplaySettingsTest, TheSentenceRestoreGivesTheUnroundedScalesAndTheSpellingFont) {
  OpenDefault();
  // Both sentence fonts are changed first, so each value checked after the restore has been moved
  // away from its built-in one.
  dialogs().AnswerFont(Font(QStringLiteral("Liberation Serif"), 28));
  Choose(m().SenSize(0));
  dialogs().AnswerFont(Font(QStringLiteral("Liberation Serif"), 15));
  Choose(m().SenSize(1));
  Choose(m().SenSize(3));
  // This restore does run the scales, unlike the one for the full text: 18 x 0.79 = 14.22 for the
  // recorded words, and 10.5 x 0.857 = 8.9985 for the note, kept without rounding to 9.
  EXPECT_FLOAT_EQ(f().RecordWordLabel(0).FontSize(), 14.22f);
  EXPECT_FLOAT_EQ(f().SenNoteText->FontSize(), 8.9985f);
  // The English line of free spelling has a built-in size of its own, 15, and does not follow the
  // 18 of the sentence words.
  EXPECT_FLOAT_EQ(f().WriteSenEnglishLabel->FontSize(), 15);
  EXPECT_EQ(f().WriteText->FontName(), QStringLiteral("Arial"));
  EXPECT_EQ(f().SenWordLabel(0).FontName(), QStringLiteral("Arial"));
  EXPECT_FLOAT_EQ(f().SenWordLabel(0).FontSize(), 18);
  EXPECT_EQ(f().SenChineseLabel->FontName(), QStringLiteral("新宋体"));
  for (int measure : {57, 60}) {
    EXPECT_EQ(f().Label1(measure).FontName(), QStringLiteral("新宋体")) << measure;
    EXPECT_FLOAT_EQ(f().Label1(measure).FontSize(), 10.5f) << measure;
  }
  for (int mask : {114, 115, 117, 119, 121, 122, 151}) EXPECT_FLOAT_EQ(f().Label1(mask).FontSize(), 10.5f) << mask;
  EXPECT_FLOAT_EQ(f().EnglishCheckImage->Top(), 735 * r());
}

TEST_F(DisplaySettingsTest, TheSentenceChineseFontReachesTheMasksHintsAndNote) {
  OpenDefault();
  dialogs().AnswerFont(Font(QStringLiteral("Noto Serif CJK SC"), 14));
  Choose(m().SenSize(1));
  // The note is set smaller than the Chinese line: 14 x 0.857 = 11.998 points.
  EXPECT_FLOAT_EQ(f().SenNoteText->FontSize(), static_cast<float>(14 * 0.857));
  for (int label : {114, 115, 116, 117, 118, 119, 120, 121, 151, 122, 144, 53, 76}) {
    EXPECT_EQ(f().Label1(label).FontName(), QStringLiteral("Noto Serif CJK SC")) << label;
    EXPECT_FLOAT_EQ(f().Label1(label).FontSize(), 14) << label;
  }
  for (int hint : {0, 1, 3}) EXPECT_EQ(f().CurrentWordTextLabel(hint).FontName(), QStringLiteral("Noto Serif CJK SC"));
  // Hint 2 takes the new size but keeps its own family, which is why it is left out of the loop
  // above.
  EXPECT_FLOAT_EQ(f().CurrentWordTextLabel(2).FontSize(), 14);
  EXPECT_NE(f().CurrentWordTextLabel(2).FontName(), QStringLiteral("Noto Serif CJK SC"));
  EXPECT_FLOAT_EQ(f().VoiceChineseTextLabel->FontSize(), 14);
}

TEST(DisplaySettingsWithoutLesson, TheRestackLeavesTheWordBrowsingChineseLineWhereItIs) {
  testing::ProgramFolder folder;
  FakePlatform platform;
  // The App is built but not started and no lesson is opened, so the sentence words consist of the
  // template alone.
  App app(folder.Path(), platform);
  Form1& f = app.Form1.Get();
  // The precondition of the whole test: with an upper bound of 0, a loop over the loaded words has
  // no pass.
  ASSERT_EQ(f.SenWordLabel.UBound(), 0);
  const float top = f.VoiceChineseTextLabel->Top();
  const float size = f.VoiceChineseTextLabel->FontSize();
  // Six points larger than the word-browsing line, so a copy to that line would show at once; the
  // expected outcome is that Label1(114) gets the size and that line does not.
  f.SenChineseLabel->SetFontSize(size + 6);
  app.Form2->ndm();
  EXPECT_FLOAT_EQ(f.VoiceChineseTextLabel->Top(), top);
  EXPECT_FLOAT_EQ(f.VoiceChineseTextLabel->FontSize(), size);
  EXPECT_FLOAT_EQ(f.Label1(114).FontSize(), size + 6) << "the steps after the loop still run";
}

TEST_F(DisplaySettingsTest, TheMiniItemsSetTheStripsFontsAndItsMeasuringLine) {
  OpenDefault();
  dialogs().AnswerFont(Font(QStringLiteral("DejaVu Sans"), 16));
  Choose(m().MiniSize(0));
  EXPECT_EQ(f().MiniEnglishTextLabel(0).FontName(), QStringLiteral("DejaVu Sans"));
  dialogs().AnswerFont(Font(QStringLiteral("Noto Sans CJK SC"), 12));
  Choose(m().MiniSize(1));
  EXPECT_FLOAT_EQ(f().MiniChineseTextLabel->FontSize(), 12);
  // The Chinese item of the sentence group sets Label1(76) as well, so this label holds whichever
  // of the two fonts was chosen last.
  EXPECT_FLOAT_EQ(f().Label1(76).FontSize(), 12);
  Choose(m().MiniSize(3));
  EXPECT_EQ(f().MiniEnglishTextLabel(0).FontName(), QStringLiteral("Times New Roman"));
  EXPECT_FLOAT_EQ(f().MiniEnglishTextLabel(0).FontSize(), 14.25f);
  EXPECT_EQ(f().Label1(76).FontName(), QStringLiteral("新宋体"));
  EXPECT_FLOAT_EQ(f().Label1(76).FontSize(), 10.5f);
}

// ---- Colours

TEST_F(DisplaySettingsTest, AThemePaintsThePanelsBandCoversMasksAndRows) {
  OpenDefault();
  Choose(m().BackColorSet(1));
  EXPECT_EQ(Marked(m().BackColorSet), std::vector<int>({1}));
  const qint32 page = RGB(241, 245, 251);
  for (const ControlProperties* area :
       {static_cast<const ControlProperties*>(f().AllWordTextPicture),
        static_cast<const ControlProperties*>(f().AllWordMainPicture),
        static_cast<const ControlProperties*>(f().WordListPicture), static_cast<const ControlProperties*>(f().TextPicture),
        static_cast<const ControlProperties*>(f().SenNoteText), static_cast<const ControlProperties*>(f().WriteText),
        static_cast<const ControlProperties*>(&f().Picture7(67))})
    EXPECT_EQ(area->BackColor(), page) << area->Name().toStdString();
  EXPECT_EQ(f().ModeShape(3).FillColor(), page);
  // The ordering results panel and the shape that fills it take the ordering text area's colour.
  EXPECT_EQ(f().ModeShape(elements::kOrderingTextArea).FillColor(), page);
  EXPECT_EQ(f().Picture7(elements::kOrderingResults).BackColor(), page);
  EXPECT_EQ(f().ModeShape(elements::kOrderingResultsShape).FillColor(), page);
  // The band and the two covers do not take the page colour; they have shades of their own in each
  // theme. Here they are 238, 230 and 225, and for item 2, in the next test, 227, 220 and 215.
  EXPECT_EQ(f().Label1(134).BackColor(), RGB(238, 238, 238));
  EXPECT_EQ(f().Picture7(45).BackColor(), RGB(238, 238, 238));
  EXPECT_EQ(f().Label1(220).BackColor(), RGB(230, 230, 230));
  EXPECT_EQ(f().Label1(221).BackColor(), RGB(225, 225, 225));
  // The masks are text, so the colour that Label1(221) has as its background goes to their
  // foreground.
  for (int mask : {114, 151, 115, 117, 119, 121, 122}) EXPECT_EQ(f().Label1(mask).ForeColor(), RGB(225, 225, 225));
  // The loop starts at 0, so the template row must be painted along with the loaded ones.
  for (int i = 0; i <= s().AllSenCount; ++i) {
    // A BackStyle of 1 makes the label opaque; with 0 the background colour set here would not
    // show.
    EXPECT_EQ(f().ChineseTextLabel(i).BackStyle(), 1) << i;
    EXPECT_EQ(f().ChineseTextLabel(i).BackColor(), RGB(225, 225, 225)) << i;
    EXPECT_EQ(f().ChinesePointLabel(i).BackColor(), RGB(225, 225, 225)) << i;
  }
}

TEST_F(DisplaySettingsTest, ACustomColourTicksNothingAndKeepsTheThemesBandAndCovers) {
  OpenDefault();
  // A theme is chosen first, so its band and covers can be recognised after the custom colour:
  // 227, 220 and 215 have to outlast it, while the page colour is replaced.
  Choose(m().BackColorSet(2));
  dialogs().AnswerColour(QColor(10, 20, 30));
  Choose(m().BackColorSet(4));
  // Item 4 opens the colour dialog, and a colour from there belongs to no theme, so even the mark
  // of the theme chosen before is cleared.
  EXPECT_TRUE(Marked(m().BackColorSet).empty());
  EXPECT_EQ(f().AllWordTextPicture->BackColor(), RGB(10, 20, 30));
  EXPECT_EQ(f().SenNoteText->BackColor(), RGB(10, 20, 30));
  EXPECT_EQ(f().ModeShape(elements::kOrderingResultsShape).FillColor(), RGB(10, 20, 30));
  EXPECT_EQ(f().Label1(134).BackColor(), RGB(227, 227, 227));
  EXPECT_EQ(f().Label1(220).BackColor(), RGB(220, 220, 220));
  EXPECT_EQ(f().Label1(221).BackColor(), RGB(215, 215, 215));
  // A cancelled custom colour changes nothing; a later theme checks its own item.
  Choose(m().BackColorSet(4));
  EXPECT_EQ(f().AllWordTextPicture->BackColor(), RGB(10, 20, 30));
  Choose(m().BackColorSet(0));
  EXPECT_EQ(Marked(m().BackColorSet), std::vector<int>({0}));
  EXPECT_EQ(f().AllWordTextPicture->BackColor(), RGB(255, 255, 255));
}

TEST_F(DisplaySettingsTest, BlackIsStoredAsNearBlackForTheCoversButAsChosenForTheKeySentences) {
  OpenDefault();
  dialogs().AnswerColour(QColor(0, 0, 0));
  Choose(m().FaceColor(0));
  // 65793 is 1 + 256 + 65536, that is RGB(1, 1, 1): black is replaced by the nearest grey above
  // it.
  EXPECT_EQ(f().Label1(220).BackColor(), 65793);
  dialogs().AnswerColour(QColor(0, 0, 0));
  Choose(m().FaceColor(1));
  EXPECT_EQ(f().Label1(221).BackColor(), 65793);
  EXPECT_EQ(f().Label1(114).ForeColor(), 65793);
  // A key-sentence token takes the colour at once; the template ends transparent in that colour.
  f().AllWordTextLabel(1).SetBackStyle(1);
  dialogs().AnswerColour(QColor(0, 0, 0));
  Choose(*m().SetSenColor);
  EXPECT_EQ(s().SenColor, 0);
  EXPECT_EQ(f().AllWordTextLabel(1).BackColor(), 0);
  EXPECT_EQ(f().AllWordTextLabel(0).BackStyle(), 0);
  EXPECT_EQ(f().AllWordTextLabel(0).BackColor(), 0);
  f().ExitCommand->Click(0);
  const SettingsRecord saved(program.folder.ReadText(kSetFile));
  // The saved fields keep the same difference: a cover colour is written as near-black, but the
  // key-sentence colour stays 0.
  EXPECT_EQ(saved.Field(106).value_or(QString()), QStringLiteral("65793"));
  EXPECT_EQ(saved.Field(39).value_or(QString()), QStringLiteral("0"));
}

TEST_F(DisplaySettingsTest, TheNewWordHighlightSwitchesOffToNearBlackAndBackToItsColour) {
  OpenDefault();
  // Index of the first token reading "Fresh". Loaded tokens start at 1, so 0 means that none was
  // found, and the assertion after the loop stops the test.
  int newWord = 0;
  for (int i = 1; i <= s().AllWordCount && !newWord; ++i)
    if (f().AllWordTextLabel(i).Caption() == QStringLiteral("Fresh")) newWord = i;
  ASSERT_GT(newWord, 0);
  const qint32 colour = s().WordColor;
  ASSERT_EQ(f().AllWordTextLabel(newWord).ForeColor(), colour);
  Choose(m().nlf(2));
  EXPECT_FALSE(m().nlf(2).Checked());
  // RGB(2, 2, 2) stands for the highlight being off. It differs from 0 and from RGB(1, 1, 1), the
  // value stored when the learner picks black, as the second half of this test does.
  EXPECT_EQ(f().AllWordTextLabel(newWord).ForeColor(), RGB(2, 2, 2));
  // The following word, "words", is not a new word and must keep the template's colour.
  EXPECT_EQ(f().AllWordTextLabel(newWord + 1).ForeColor(), f().AllWordTextLabel(0).ForeColor());
  EXPECT_EQ(s().WordColor, RGB(2, 2, 2));
  // While the highlight is off, WordColor holds the near-black and LastWordColor the colour to go
  // back to; without the second, the switch could not restore it.
  EXPECT_EQ(s().LastWordColor, colour);
  // A new colour while the highlight is off shows at once; the switch and the kept colour stay.
  dialogs().AnswerColour(QColor(0, 0, 0));
  Choose(m().nlf(3));
  EXPECT_EQ(s().WordColor, 65793);
  EXPECT_EQ(f().AllWordTextLabel(newWord).ForeColor(), 65793);
  EXPECT_FALSE(m().nlf(2).Checked());
  Choose(m().nlf(2));
  EXPECT_TRUE(m().nlf(2).Checked());
  // The colour from before the switch-off comes back, not the black picked in between, because
  // that choice did not touch the kept colour.
  EXPECT_EQ(s().WordColor, colour);
  EXPECT_EQ(f().AllWordTextLabel(newWord).ForeColor(), colour);
}

TEST_F(DisplaySettingsTest, TheHowToItemExplainsAndTheMarkingColourMarksTheCurrentWord) {
  OpenDefault();
  // Messages gathered so far are taken out and dropped, so the count of one below belongs to this
  // item.
  program.TakeMessages();
  Choose(m().nlf(0));
  const auto shown = program.TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, QStringLiteral("提示"));
  EXPECT_TRUE(shown[0].prompt.startsWith(QStringLiteral("添加生词方法：")));
  dialogs().AnswerColour(QColor(200, 10, 10));
  Choose(*m().WordToolColor);
  EXPECT_EQ(s().ToolColor, RGB(200, 10, 10));
  // The marking colour shows at once on the word at CurrentWriteIndex, without waiting for the
  // next word to be marked.
  EXPECT_EQ(f().RecordWordLabel(s().CurrentWriteIndex).ForeColor(), RGB(200, 10, 10));
}

// ---- Switches

TEST_F(DisplaySettingsTest, TheDictationChineseSwitchHidesTheLineBehindItsMaskAndBack) {
  OpenDefault();
  Mode(StudyMode::DictationTest);
  // Set by hand so that the first choice hides the line, whatever state the start left behind.
  s().WordChineseCheck = 1;
  Choose(*m().SenSetChinese);
  EXPECT_EQ(s().WordChineseCheck, 0);
  EXPECT_EQ(m().SenSetChinese->Caption(), QStringLiteral("显示中文"));
  EXPECT_FALSE(f().WriteWordChineseLabel->Visible());
  EXPECT_TRUE(f().Label1(115).Visible());
  EXPECT_EQ(f().WriteWordChineseLabel->MousePointer(), vbCustom);
  Choose(*m().SenSetChinese);
  EXPECT_EQ(s().WordChineseCheck, 1);
  EXPECT_EQ(m().SenSetChinese->Caption(), QStringLiteral("隐藏中文"));
  EXPECT_TRUE(f().WriteWordChineseLabel->Visible());
  EXPECT_FALSE(f().Label1(115).Visible());
  EXPECT_EQ(f().WriteWordChineseLabel->MousePointer(), vbCustom) << "the pointer stays once hidden";
}

TEST_F(DisplaySettingsTest, EachPanelsChineseSwitchPairsItsLineAndMask) {
  OpenDefault();
  struct Case {
    MenuItem* item;
    // A pointer into the shared state, so one loop can both plant a value in the panel's own
    // switch and read back what the menu item wrote.
    int* shown;
    ControlProperties* line;
    int mask;
  };
  const Case cases[] = {
      {m().ClickSetChinese, &s().ClickChineseCheck, f().ClickWordChineseLabel, 122},
      {m().GetChinese, &s().GetChineseCheck, &f().Label1(118), 119},
      {m().OrderSetChinese, &s().OrderChineseCheck, &f().Label1(120), 121},
      {m().BackSetChinese, &s().BackChineseCheck, &f().Label1(116), 117},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    *c.shown = 5;  // any value but 0 counts as shown
    Choose(*c.item);
    EXPECT_EQ(*c.shown, 0);
    EXPECT_FALSE(c.line->Visible());
    EXPECT_TRUE(f().Label1(c.mask).Visible());
    Choose(*c.item);
    // Showing again writes 1 and does not bring back the planted 5, so the first use of a switch
    // brings its value to 0 or 1.
    EXPECT_EQ(*c.shown, 1);
    EXPECT_EQ(c.item->Caption(), QStringLiteral("隐藏中文"));
    EXPECT_TRUE(c.line->Visible());
    EXPECT_FALSE(f().Label1(c.mask).Visible());
  }
}

TEST_F(DisplaySettingsTest, ShowingTheSentenceChineseWithAnEmptyNoteShowsThePlaceholder) {
  OpenDefault();
  Mode(StudyMode::SentenceStudy);
  // The placeholder depends on the note being empty, so this is checked before the switch is
  // tried.
  ASSERT_TRUE(f().SenNoteText->Text().isEmpty());
  s().SenChineseCheck = 1;
  Choose(*m().SenModeChinese);
  EXPECT_EQ(m().SenModeChinese->Caption(), QStringLiteral("显示中文"));
  EXPECT_FALSE(f().SenChineseLabel->Visible());
  EXPECT_TRUE(f().Label1(114).Visible());
  // While the Chinese is hidden, neither the note box nor the placeholder may show. Which of the
  // two returns is decided when the Chinese is shown again.
  EXPECT_FALSE(f().NoneNotePicture->Visible());
  EXPECT_FALSE(f().SenNoteText->Visible());
  Choose(*m().SenModeChinese);
  EXPECT_EQ(s().SenChineseCheck, 1);
  EXPECT_TRUE(f().SenChineseLabel->Visible());
  EXPECT_FALSE(f().Label1(114).Visible());
  EXPECT_TRUE(f().NoneNotePicture->Visible());
  EXPECT_EQ(f().NoneNoteLabel->Caption(), QStringLiteral("[点此添加注释]"));
  // With a note only the note box shows.
  f().SenNoteText->SetText(QStringLiteral("注释"));
  // Chosen twice, to hide and then to show, because the choice between note and placeholder is
  // made on showing.
  Choose(*m().SenModeChinese);
  Choose(*m().SenModeChinese);
  EXPECT_FALSE(f().NoneNotePicture->Visible());
  EXPECT_TRUE(f().SenNoteText->Visible());
}

TEST_F(DisplaySettingsTest, FreeSpellingsSwitchesMaskTheEnglishLettersAndSwapTheChinese) {
  OpenDefault();
  Mode(StudyMode::FreeSpelling);
  ASSERT_EQ(f().SenEnglishTextLabel->Caption(), QStringLiteral("It's OK."));
  s().WriteEnglishCheck = 1;
  Choose(*m().SetEnglishText);
  EXPECT_EQ(s().WriteEnglishCheck, 0);
  // Each letter becomes an underscore, while the apostrophe, the space and the full stop stay:
  // "It's" gives "__'_" and "OK." gives "__.".
  EXPECT_EQ(f().WriteSenEnglishLabel->Caption(), QStringLiteral("__'_ __."));
  // The font changes with the text: Times New Roman for the mask and Arial for the sentence, in
  // the label and in RichTextBox2.
  EXPECT_EQ(f().WriteSenEnglishLabel->FontName(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(f().RichTextBox2->Text(), QStringLiteral("__'_ __."));
  EXPECT_EQ(m().SetEnglishText->Caption(), QStringLiteral("显示英文"));
  Choose(*m().SetEnglishText);
  EXPECT_EQ(f().WriteSenEnglishLabel->Caption(), QStringLiteral("It's OK."));
  EXPECT_EQ(f().WriteSenEnglishLabel->FontName(), QStringLiteral("Arial"));
  EXPECT_EQ(f().RichTextBox2->FontName(), QStringLiteral("Arial"));
  EXPECT_EQ(m().SetEnglishText->Caption(), QStringLiteral("隐藏英文"));
  // The Chinese line stays shown and takes the mask in the cover colour, or the sentence in black.
  s().WriteChineseCheck = 1;
  Choose(*m().SetChineseText);
  // The mask's text and colour are both taken from Label1(114), the mask of the sentence panel, so
  // this line has no mask control of its own.
  EXPECT_EQ(f().WriteSenChineseLabel->Caption(), f().Label1(114).Caption());
  EXPECT_EQ(f().WriteSenChineseLabel->ForeColor(), f().Label1(114).ForeColor());
  EXPECT_EQ(m().SetChineseText->Caption(), QStringLiteral("显示中文"));
  Choose(*m().SetChineseText);
  EXPECT_EQ(f().WriteSenChineseLabel->Caption(), QStringLiteral("没关系。"));
  EXPECT_EQ(f().WriteSenChineseLabel->ForeColor(), 0);
}

TEST_F(DisplaySettingsTest, HidingTheMiniChineseShrinksTheStripToItsWordsAndShowingGrowsIt) {
  OpenDefault();
  ASSERT_GE(s().SenWordCount, 1);
  program.app().frame().EnterMiniMode();
  // The strip's words as the strip lays them out.
  for (int i = 1; i <= s().SenWordCount; ++i) {
    f().MiniEnglishTextLabel.Load(i);
    f().MiniEnglishTextLabel(i).Move(100.0f * i, 200, 90, 300);
  }
  // The caption is set first because it names the next action; with "隐藏中文" the first choice is
  // sure to hide.
  m().MiniChinese->SetCaption(QStringLiteral("隐藏中文"));
  Choose(*m().MiniChinese);
  EXPECT_EQ(m().MiniChinese->Caption(), QStringLiteral("显示中文"));
  // This flag runs the other way from the Chinese switches of the panels: 1 means hidden and 0
  // means shown.
  EXPECT_EQ(s().MiniShowChinese, 1);
  EXPECT_FALSE(f().MiniChineseTextLabel->Visible());
  // With the Chinese hidden the strip ends 90 design units below its words; shown again, it ends
  // the same distance below the Chinese line. The window takes the strip's height.
  EXPECT_FLOAT_EQ(f().MiniModePicture->Height(), 500 + 90 * r());
  EXPECT_FLOAT_EQ(f().Height(), f().MiniModePicture->Height());
  Choose(*m().MiniChinese);
  EXPECT_EQ(s().MiniShowChinese, 0);
  EXPECT_TRUE(f().MiniChineseTextLabel->Visible());
  EXPECT_FLOAT_EQ(f().MiniModePicture->Height(), Bottom(*f().MiniChineseTextLabel) + 90 * r());
}

TEST_F(DisplaySettingsTest, TheTextStyleItemsLandOnTheChosenStyle) {
  OpenDefault();
  Choose(m().TextStyle(1));
  EXPECT_EQ(Marked(m().TextStyle), std::vector<int>({1}));
  // The flag is the opposite of the item's index: style 1 stores "0" and style 0 stores "1". It is
  // compared as text because the state keeps it in a value with a text form.
  EXPECT_EQ(s().AllChineseCheck.text(), QStringLiteral("0"));
  Choose(m().TextStyle(0));
  EXPECT_EQ(Marked(m().TextStyle), std::vector<int>({0}));
  EXPECT_EQ(s().AllChineseCheck.text(), QStringLiteral("1"));
}

// Every switch, the text style and the sentence numbers, a font and a theme chosen before the exit
// button are what the next start shows.
TEST(DisplaySettingsRestart, TheSwitchesFontsAndThemeComeBack) {
  // Supplies the folder and the lesson in it; the two runs below are separate App objects on that
  // same folder.
  LessonProgram program;
  program.WriteLesson(testing::kTextbook, 1, Lesson({Record(QStringLiteral("Good morning ."), QStringLiteral("早上好。"))}));
  QString numbers;  // the sentence-number item's caption at the exit
  {
    // The block ends the first App and its platform before the second start, so what comes back
    // can only have come from the files in the folder.
    FakePlatform platform;
    App app(program.folder.Path(), platform);
    app.Start();
    Form2& m = *app.Form2;
    SharedState& s = app.state;
    // All eight switches are put to shown first, so a single choice of each item hides its line,
    // whatever the defaults are.
    for (int* shown : {&s.SenChineseCheck, &s.ClickChineseCheck, &s.WordChineseCheck, &s.GetChineseCheck,
                       &s.OrderChineseCheck, &s.BackChineseCheck, &s.WriteChineseCheck, &s.WriteEnglishCheck})
      *shown = 1;
    for (MenuItem* item : {m.SenModeChinese, m.ClickSetChinese, m.SenSetChinese, m.GetChinese, m.OrderSetChinese,
                           m.BackSetChinese, m.SetChineseText, m.SetEnglishText})
      Choose(*item);
    m.MiniChinese->SetCaption(QStringLiteral("隐藏中文"));
    Choose(*m.MiniChinese);
    Choose(m.TextStyle(1));
    // The starting caption is not assumed: it is read, the choice must change it, and the new text
    // is then kept for comparison after the restart.
    numbers = m.ShowIndex->Caption();
    Choose(*m.ShowIndex);
    ASSERT_NE(m.ShowIndex->Caption(), numbers);
    numbers = m.ShowIndex->Caption();
    platform.dialogs.AnswerFont(Font(QStringLiteral("DejaVu Serif"), 26));
    Choose(m.SenSize(0));
    Choose(m.BackColorSet(2));
    // The exit button is what saves the settings, so it comes after the last choice.
    app.Form1->ExitCommand->Click(0);
  }
  FakePlatform platform;
  App app(program.folder.Path(), platform);
  app.Start();
  Form2& m = *app.Form2;
  Form1& f = *app.Form1;
  SharedState& s = app.state;
  for (int shown : {s.SenChineseCheck, s.ClickChineseCheck, s.WordChineseCheck, s.GetChineseCheck,
                    s.OrderChineseCheck, s.BackChineseCheck, s.WriteChineseCheck, s.WriteEnglishCheck})
    EXPECT_EQ(shown, 0);
  for (MenuItem* item : {m.SenModeChinese, m.ClickSetChinese, m.SenSetChinese, m.GetChinese, m.OrderSetChinese,
                         m.BackSetChinese, m.SetChineseText})
    EXPECT_EQ(item->Caption(), QStringLiteral("显示中文")) << item->objectName().toStdString();
  EXPECT_EQ(m.SetEnglishText->Caption(), QStringLiteral("显示英文"));
  EXPECT_EQ(m.MiniChinese->Caption(), QStringLiteral("显示中文"));
  EXPECT_EQ(s.MiniShowChinese, 1);
  EXPECT_EQ(Marked(m.TextStyle), std::vector<int>({1}));
  EXPECT_EQ(s.AllChineseCheck.text(), QStringLiteral("0"));
  EXPECT_EQ(m.ShowIndex->Caption(), numbers);
  EXPECT_EQ(f.SenWordLabel(0).FontName(), QStringLiteral("DejaVu Serif"));
  EXPECT_FLOAT_EQ(f.SenWordLabel(0).FontSize(), 26);
  // The scaled copies must be rebuilt from the restored font as well: 26 x 1.458 = 37.908 points
  // for the headword.
  EXPECT_FLOAT_EQ(f.Label1(142).FontSize(), static_cast<float>(26 * 1.458));
  EXPECT_EQ(Marked(m.BackColorSet), std::vector<int>({2}));
  EXPECT_EQ(f.AllWordTextPicture->BackColor(), RGB(199, 237, 204));
  // The cover shade of theme 2 returns together with its page colour, and not the mark in the menu
  // alone.
  EXPECT_EQ(f.Label1(221).BackColor(), RGB(215, 215, 215));
}

}  // namespace
}  // namespace sundrel
