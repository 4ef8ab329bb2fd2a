// The caption bar over the video in the running program: its place on the video's bottom edge,
// the subtitle switches of the menu and of the control bar's check images, the caption fonts,
// the presses on its words, the video panel's small handlers and SetNoteVideo.
#include <QFontInfo>
#include <gtest/gtest.h>

#include "app/settings_fields.h"
#include "app/start_up.h"
#include "library/course_catalogue.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/control.h"
#include "platform/controls/image.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/video_surface.h"
#include "platform/dialogs.h"
#include "platform/media/fake_media_player.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::Record;
using testing::StudySession;

// A two-sentence video lesson with its caption already laid out: the constructor sizes the movie
// and then shows sentence 1, so a test can measure the bar at once. The engine is not the backup
// one. The session gets a copy of the sample folder only when sampleFolder is true, which a test
// needs when it compares pictures with the files on disk.
struct CaptionSession : StudySession {
  explicit CaptionSession(const QString& chinese = QStringLiteral("车站在哪里"), bool sampleFolder = false)
      : StudySession({Record({"Where", "is", "the", "station"}, "0", "5", chinese), Record({"Over", "there"}, "5", "9")},
                     StudyMode::Video, false,
                     sampleFolder ? std::make_unique<testing::ProgramFolder>(testing::ProgramFolder::CopyOfSample())
                                  : nullptr) {
    app.modes().SetMovieSize();
    app.presentation().ShowCurrentSen();
  }
  Form15& bar() { return *app.Form15; }
  VideoForm& host() { return *app.VideoForm; }
  // A card window that is not loaded counts as not shown, so this can be asked before a word has
  // been pressed.
  bool CardShown() {
    const WordPictureForm* card = app.wordCard().Window.IfLoaded();
    return card && card->isVisible();
  }
};

// Label1(0) is the template whose font the tokens share; the sentence's tokens run from Label1(1)
// to Label1(SenWordCount).
TEST(CaptionBarTest, TheBarLiesOnTheVideosBottomEdgeWithTheWordsCentredAndTheChineseBelow) {
  CaptionSession session;
  Form15& bar = session.bar();
  const SharedState& s = session.state();
  EXPECT_FLOAT_EQ(bar.Left(), session.host().Left());
  EXPECT_FLOAT_EQ(bar.Width(), session.host().Width());
  EXPECT_FLOAT_EQ(bar.Top() + bar.Height(), session.host().Top() + session.host().Height());
  const DrawnLabel& first = bar.Label1(1);
  const DrawnLabel& last = bar.Label1(s.SenWordCount);
  // This holds for a caption on a single row: a row of 6750 in a bar of 9000 starts at 4500 - 3375
  // = 1125. A sentence long enough to break into lines would start elsewhere, so the sample
  // sentence has to stay short.
  EXPECT_NEAR(first.Left(), bar.Width() / 2 - s.CaptionLineWidth / 2, 0.01);
  EXPECT_TRUE(first.Visible());
  EXPECT_EQ(first.ForeColor(), RGB(255, 255, 255));
  EXPECT_TRUE(first.FontBold());
  EXPECT_FLOAT_EQ(bar.Label2->Top(), last.Top() + last.Height() + 30);
  // The heights add up from the last token: if it ends at 400, the Chinese starts at 430, and with
  // a Chinese height of 360 the bar is 430 + 360 + 160 = 950 high.
  EXPECT_FLOAT_EQ(bar.Height(), bar.Label2->Top() + bar.Label2->Height() + 160);
  EXPECT_EQ(bar.ColorKey(), RGB(0, 0, 255)) << "the gaps are keyed out";
}

TEST(CaptionBarTest, TheSubtitleSwitchesOfMenuAndImagesStayInStep) {
  CaptionSession session(QStringLiteral("车站在哪里"), /*sampleFolder=*/true);
  Form15& bar = session.bar();
  Form2& menus = *session.app.Form2;
  Form1& form = session.form();
  // Both values are taken before any switch is touched, to tell a plain hide from a new layout and
  // to check that showing a line again restores the bar exactly.
  const float height = bar.Height();
  const float wordTop = bar.Label1(1).Top();
  emit menus.VideoSetEnglish->Click(0);
  EXPECT_EQ(session.state().VideoEnglishCheck, 0);
  // The menu caption names what the next click will do, not the present state: with the English
  // hidden it offers to show it, and with the English shown it offers to close it.
  EXPECT_EQ(menus.VideoSetEnglish->Caption(), QStringLiteral("显示英文字幕"));
  // Compares the pixels with the file read afresh. A file that cannot be read counts as a
  // mismatch, so these checks depend on the session's copy of the sample folder.
  auto shows = [&session](const Image& image, const char* file) {
    const auto expected = ReadPicture(session.app.Path(QString::fromUtf8(file)));
    return expected && !image.Picture().isNull() && image.Picture().toImage() == expected->toImage();
  };
  EXPECT_TRUE(shows(*form.Image12, "Bitmap\\EnglishCheck_0.jpg"));
  EXPECT_FALSE(bar.Label1(1).Visible());
  EXPECT_FLOAT_EQ(bar.Height(), height) << "no re-layout";
  emit form.Image12->MouseUp(-1, 1, 0, 0, 0);
  EXPECT_EQ(session.state().VideoEnglishCheck, 1);
  EXPECT_EQ(menus.VideoSetEnglish->Caption(), QStringLiteral("关闭英文字幕"));
  EXPECT_TRUE(bar.Label1(1).Visible());
  EXPECT_TRUE(shows(*form.Image12, "Bitmap\\EnglishCheck_1.jpg"));
  EXPECT_FLOAT_EQ(bar.Label1(1).Top(), wordTop);
  // The Chinese line: hidden, the bar is re-laid out 235 below the last token.
  emit form.Image13->MouseUp(-1, 1, 0, 0, 0);
  EXPECT_EQ(session.state().VideoChineseCheck, 0);
  EXPECT_EQ(menus.VideoSetChinese->Caption(), QStringLiteral("显示中文字幕"));
  EXPECT_FALSE(bar.Label2->Visible());
  EXPECT_TRUE(shows(*form.Image13, "Bitmap\\ChineseCheck_0.jpg"));
  const DrawnLabel& last = bar.Label1(session.state().SenWordCount);
  EXPECT_FLOAT_EQ(bar.Height(), last.Top() + last.Height() + 235);
  // The height has changed, so the top has to move with it to keep the bar on the video's bottom
  // edge. With tokens ending at 400 the bar goes from 950 to 400 + 235 = 635 high, and its top
  // comes down by 315.
  EXPECT_FLOAT_EQ(bar.Top() + bar.Height(), session.host().Top() + session.host().Height());
  emit menus.VideoSetChinese->Click(1);
  EXPECT_EQ(session.state().VideoChineseCheck, 1);
  EXPECT_TRUE(bar.Label2->Visible());
  EXPECT_FLOAT_EQ(bar.Height(), height);
}

TEST(CaptionBarTest, TheFontItemsChangeTheCaptionFontsAndRestoreTheDefaults) {
  CaptionSession session;
  Form15& bar = session.bar();
  Form2& menus = *session.app.Form2;
  ScriptedDialogs dialog;
  bool pausedForTheDialog = false;
  // Runs while the dialog is up. A visible VideoReadCommand means that the video is paused, so
  // this records the state during the dialog, not after it.
  dialog.OnShown = [&](const ScriptedDialogs::Shown&) {
    pausedForTheDialog = session.form().VideoReadCommand->Visible();
  };
  QFont chosen(QStringLiteral("Times New Roman"));
  chosen.setPointSizeF(30);
  // Only one answer is scripted, for the first dialog; the second one finds none and counts as
  // cancelled.
  dialog.AnswerFont(chosen);
  // QFontInfo gives the family really used, which differs from the requested name when that font
  // is not installed. It is read before the click, because the click changes the font.
  const QString beforeFamily = QFontInfo(ToQFont(bar.Label1(0).Font())).family();
  const double beforeSize = bar.Label1(0).FontSize();
  // Playback has to be running first, or the pause during the dialog would prove nothing.
  session.app.modes().VideoReadCommand_Click();
  emit menus.VideoSize(0).Click(0);
  ASSERT_EQ(dialog.Log().size(), 1u);
  EXPECT_TRUE(dialog.Log()[0].font);
  EXPECT_EQ(session.form().CommonDialog1.Flags, 5);
  EXPECT_EQ(dialog.Log()[0].defaultText, beforeFamily) << "as the bar shows it";
  EXPECT_FLOAT_EQ(dialog.Log()[0].fontSize, beforeSize);
  EXPECT_TRUE(pausedForTheDialog);
  EXPECT_EQ(bar.Label1(0).FontName(), QStringLiteral("Times New Roman"));
  EXPECT_FLOAT_EQ(bar.Label1(1).FontSize(), 30);
  // The chosen font was built without bold, so the captions keep their own weight and take only
  // the name and size.
  EXPECT_TRUE(bar.Label1(1).FontBold());
  // Cancelled: nothing changes.
  emit menus.VideoSize(1).Click(1);
  // This name differs from the default, so the check after the restore passes only if item 3
  // really sets the font.
  EXPECT_EQ(bar.Label2->FontName(), QStringLiteral("微软雅黑"));
  // "恢复默认".
  emit menus.VideoSize(3).Click(3);
  EXPECT_EQ(bar.Label1(0).FontName(), QStringLiteral("Arial"));
  EXPECT_FLOAT_EQ(bar.Label1(0).FontSize(), 26.25f);
  EXPECT_EQ(bar.Label1(1).FontName(), QStringLiteral("Arial"));
  EXPECT_EQ(bar.Label2->FontName(), QStringLiteral("新宋体"));
  EXPECT_FLOAT_EQ(bar.Label2->FontSize(), 21.75f);
  EXPECT_TRUE(bar.Label2->FontBold());
  // Label 55 of the main form gets the same default font as the bar's Chinese line.
  EXPECT_EQ(session.form().Label1(55).FontName(), QStringLiteral("新宋体"));
  EXPECT_FLOAT_EQ(session.form().Label1(55).FontSize(), 21.75f);
}

TEST(CaptionBarTest, APressOnACaptionWordOpensItsCardAndHoveringAnotherClosesIt) {
  CaptionSession session;
  Form15& bar = session.bar();
  bar.Label1_MouseDown(3);
  // The press leaves its token's number here. Moving over token 3 then keeps the card, while
  // moving over token 5 closes it.
  EXPECT_EQ(bar.VideoIndex, 3);
  EXPECT_TRUE(session.CardShown());
  bar.Label1_MouseUp();
  bar.Label1_MouseMove(3);
  EXPECT_TRUE(session.CardShown()) << "hovering its own word keeps the card";
  bar.Label1_MouseMove(5);
  EXPECT_FALSE(session.CardShown());
}

TEST(CaptionBarTest, BadCaptionsLayOutWithoutHarm) {
  // A 500-character Chinese line wraps into a centred box no wider than the bar.
  CaptionSession session(QString(500, QChar(u'中')));
  Form15& bar = session.bar();
  EXPECT_FALSE(bar.Label2->AutoSize());
  // The layout adds a measured width before dividing by the number of lines, as in (13500 + 480) /
  // 2 = 6990 for a bar of 9000; the bound here leaves 1000 of slack.
  EXPECT_LE(bar.Label2->Width(), bar.Width() + 1000);
  EXPECT_NEAR(bar.Label2->Left(), bar.Width() / 2 - bar.Label2->Width() / 2, 0.01);
  EXPECT_FLOAT_EQ(bar.Top() + bar.Height(), session.host().Top() + session.host().Height());
  // No tokens.
  session.SetLesson({QStringLiteral("#中文#0#1#############")});
  EXPECT_EQ(session.state().SenWordCount, 0);
  EXPECT_GT(bar.Height(), 0);
  // A font that is not installed keeps its name for the settings file.
  bar.Label1(0).SetFontName(QStringLiteral("NoSuchFontAnywhere"));
  session.app.video().xdp();
  // FontName has to return the name as it was set, even after xdp has run, and not the family the
  // system puts in its place.
  EXPECT_EQ(bar.Label1(0).FontName(), QStringLiteral("NoSuchFontAnywhere"));
}

TEST(VideoPanelTest, ThePictureHandlersOfTheBackupEngine) {
  StudySession session({Record({"Where", "is"}, "0", "5"), Record({"Over", "there"}, "5", "9")}, StudyMode::Video,
                       /*backupEngine=*/true);
  Video& video = session.app.video();
  Form1& form = session.form();
  // Picture9 pauses and resumes.
  session.app.modes().VideoReadCommand_Click();
  // The video is playing here, so the first click pauses it and the second resumes it. The visible
  // button tells which: VideoReadCommand when paused, VideoPauseCommand when playing.
  video.Picture9_Click();
  EXPECT_TRUE(form.VideoReadCommand->Visible());
  video.Picture9_Click();
  EXPECT_TRUE(form.VideoPauseCommand->Visible());
  // Picture13 follows the left button only.
  PictureBox& frame = *form.Picture13;
  frame.Move(5000, 2000);
  // The frame moves by the distance from the pressed point: a press at (100, 100) and a move to
  // (400, 300) shift it by 300 and 200, from (5000, 2000) to (5300, 2200). The move with button 2
  // comes first and must leave it where it was.
  video.Picture13_MouseDown(100, 100);
  video.Picture13_MouseMove(2, 400, 300);
  EXPECT_FLOAT_EQ(frame.Left(), 5000);
  EXPECT_FLOAT_EQ(frame.Top(), 2000);
  video.Picture13_MouseMove(1, 400, 300);
  EXPECT_FLOAT_EQ(frame.Left(), 5300);
  EXPECT_FLOAT_EQ(frame.Top(), 2200);
}

TEST(VideoPanelTest, TheNextButtonShowsTheEndTipOnlyOnTheLastSentence) {
  CaptionSession session;
  Form1& form = session.form();
  PictureBox& tip = form.Picture7(elements::kVideoLessonEndHint);
  session.app.video().VideoNextCommand_MouseMove();
  EXPECT_FALSE(tip.Visible());
  // The lesson has two sentences, so 2 is the last one.
  session.state().f = 2;
  session.app.video().VideoNextCommand_MouseMove();
  EXPECT_TRUE(tip.Visible());
  // Without any further mouse movement the tip goes away by itself within this time. The second
  // half shows it again and hides it with no time passing.
  session.Advance(1600);
  EXPECT_FALSE(tip.Visible());
  session.app.video().VideoNextCommand_MouseMove();
  session.app.video().Picture4_MouseMove();
  EXPECT_FALSE(tip.Visible()) << "the control bar hides it at once";
}

TEST(VideoPanelTest, SetNoteVideoShowsANotebookSentencesVideoOutsideMiniMode) {
  CaptionSession session;
  SharedState& s = session.state();
  VideoForm& host = session.host();
  session.app.modes().videoRules = VideoRules{{QStringLiteral("电影课")}, {}, {}, {}};
  struct Case {
    const char* what;
    QString book, source;
    StudyMode mode;
    bool before, after;
  };
  // The first row stays visible even in mini mode, because a book other than the notebook is left
  // alone. For the notebook, the video shows only if the note's source book is listed in
  // videoRules and the mode is not Mini; the last row has a listed source and is still hidden.
  const Case cases[] = {
      {"another book", QStringLiteral("入门英语第一册"), QStringLiteral("电影课"), StudyMode::Mini, true, true},
      {"a video source", kNoteBook, QStringLiteral("电影课"), StudyMode::SentenceStudy, false, true},
      {"another source", kNoteBook, QStringLiteral("课本"), StudyMode::SentenceStudy, false, false},
      {"mini mode", kNoteBook, QStringLiteral("电影课"), StudyMode::Mini, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one session, so each sets the window's state itself instead of inheriting the
    // result of the row before.
    c.before ? host.Show(session.form()) : host.Hide();
    s.CurrentBook = c.book;
    s.NoteCurrentBook = c.source;
    s.NoteLessonIndex = QStringLiteral("1");
    s.ModeIndex = c.mode;
    session.app.video().SetNoteVideo();
    EXPECT_EQ(host.isVisible(), c.after);
  }
}

}  // namespace
}  // namespace sundrel
