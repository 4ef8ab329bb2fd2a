// The media-player host window: the pause of playback nobody asked for, its place for the mode
// (parked over the preview, over the video area in video mode, hidden in mini mode, untouched by
// the backup engine), the preview's size steps and the closing of the video picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_crop.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/study_mode.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/video_surface.h"
#include "platform/controls/buttons.h"
#include "platform/controls/text_box.h"
#include "platform/media/fake_media_player.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;


// The comparison is exact on all four floats, with no tolerance, so expected values must be ones
// the controls give back without rounding.
struct Rect {
  float left, top, width, height;
  bool operator==(const Rect&) const = default;
};
// Googletest finds this operator through the namespace and prints a failed comparison as "630,1320
// 2955x2310" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}
Rect Of(const ControlProperties& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
Rect Of(const Form& f) { return {f.Left(), f.Top(), f.Width(), f.Height()}; }

// The session's player is started directly, as if no command had asked for it, and its state is
// read once the play-state change has been handled.
TEST(VideoHostTest, PlaybackNobodyAskedForIsPausedInTheNotebookAndTheWordModes) {
  struct Case {
    const char* what;
    bool notebook;
    StudyMode mode;
    bool asked;  // NoteReadSen
    bool plays;
  };
  // The first and fourth rows differ only in the book, so the pause in the first comes from the
  // notebook and not from the mode. The fill-in row plays with NoteReadSen set.
  const Case cases[] = {
      {"the notebook book", true, StudyMode::SentenceStudy, false, false},
      {"word browsing", false, StudyMode::WordBrowsing, false, false},
      {"sentence fill-in, asked for", false, StudyMode::SentenceFillIn, true, true},
      {"sentence study", false, StudyMode::SentenceStudy, false, true},
      {"video mode", false, StudyMode::Video, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudySession session(TimedLesson(3), c.mode);
    session.Advance(100);  // what the mode cues when it opens is over
    // The flag and the book are set after the opening cue is over and before play(), because the
    // reaction to the play state is what reads them.
    session.state().NoteReadSen = c.asked;
    if (c.notebook) session.state().CurrentBook = kNoteBook;
    session.Player().play();
    session.Advance(20);
    EXPECT_EQ(session.Player().state() == PlayState::Playing, c.plays);
  }
}

// No placing method is called here: starting the player must be enough to move the window.
TEST(VideoHostTest, EveryPlayStateChangeReplacesTheHostWindowForTheMode) {
  struct Case {
    StudyMode mode;
    Rect expected;  // main window at 600, 300
  };
  // The parked place is 30 right of and 1020 below the main window's corner: 600 + 30 = 630 and
  // 300 + 1020 = 1320. The size stays as it was, in mini mode too.
  const Case cases[] = {
      {StudyMode::SentenceStudy, {630, 1320, 2955, 2310}},
      {StudyMode::Mini, {630, 1320, 2955, 2310}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    StudySession session(TimedLesson(3), c.mode);
    session.form().Move(600, 300);
    VideoForm& window = *session.app.VideoForm;
    // The window starts at 0, 0, so the expected corner can only come from the play-state change,
    // while the size it is given here is the one it must keep.
    window.Move(0, 0, 2955, 2310);
    session.Player().play();
    session.Advance(20);
    EXPECT_EQ(Of(window), c.expected);
  }
  // In video mode, full screen off, it lies over the video area at the area's size.
  StudySession session(TimedLesson(3), StudyMode::Video);
  Form1& form = session.form();
  form.Move(600, 300);
  // The video panel's left edge enters the sum below, so it gets a round number of its own,
  // distinct from the main window's 600.
  form.VideoModePicture->SetLeft(3000);
  session.Player().play();
  session.Advance(20);
  const PictureBox& area = *form.Picture8;
  // The left edge is 600 for the main window, 3000 for the panel and 75 more, 3675 in all; the top
  // is 300 + 1385 = 1685.
  EXPECT_EQ(Of(*session.app.VideoForm), (Rect{600 + 3000 + 75, 300 + 1385, area.Width(), area.Height()}));
  EXPECT_EQ(session.app.VideoForm->WindowsMediaPlayer1->Width(), area.Width());
}

// SetVideoFormPos is called directly, with no time passing, so its whole effect must be there when
// it returns.
TEST(VideoHostTest, SetVideoFormPosPlacesTheWindowForTheModeAndEngine) {
  struct Case {
    const char* what;
    StudyMode mode;
    bool backup;
    bool fullScreen;
    Rect window;  // from 0, 0, 2000 x 1000, visible; the main window at 0, 0
    bool visible;
    Rect player;  // from -30, 0, 3120 x 2350
  };
  // These two are also the starting values set in the loop, so a row that expects them back shows
  // that the call left that part alone.
  const Rect untouched{0, 0, 2000, 1000};
  const Rect crop{-30, 0, 3120, 2350};
  // Parking moves the window but keeps its 2000 x 1000 size and the player's crop, and full screen
  // changes nothing outside video mode. Over the video area the left edge is 3000 + 75 = 3075, and
  // the player drops its crop to fill the window from 0, 0.
  const Case cases[] = {
      {"parked outside video mode", StudyMode::SentenceStudy, false, false, {30, 1020, 2000, 1000}, true, crop},
      {"parked, full screen on", StudyMode::FullText, false, true, {30, 1020, 2000, 1000}, true, crop},
      {"over the video area", StudyMode::Video, false, false, {3075, 1385, 8955, 5490}, true, {0, 0, 8955, 5490}},
      {"video mode in full screen", StudyMode::Video, false, true, untouched, true, crop},
      {"hidden in mini mode", StudyMode::Mini, false, false, untouched, false, crop},
      {"the backup engine", StudyMode::Video, true, false, untouched, true, crop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudySession session(TimedLesson(3), c.mode);
    Form1& form = session.form();
    form.Move(0, 0);
    form.VideoModePicture->SetLeft(3000);
    // The area is given a fixed place and size so that the table can hold plain numbers: its left
    // edge of 75 and its size reappear in the video mode row.
    form.Picture8->Move(75, 360, 8955, 5490);
    VideoForm& window = *session.app.VideoForm;
    // The window must be visible beforehand, or the mini mode row would pass without anything
    // having been hidden.
    window.Show(form);
    window.Move(0, 0, 2000, 1000);
    window.WindowsMediaPlayer1->Move(-30, 0, 3120, 2350);
    // Full screen is switched on here by the menu entry's caption alone: the text that offers to
    // leave full screen means it is on.
    session.app.Form2->AllScreen->SetCaption(c.fullScreen ? QStringLiteral("退出全屏") : QStringLiteral("全屏播放"));
    // Option3 selects the backup engine. That row is in video mode with full screen off, so
    // without this line the window would be laid over the video area.
    if (c.backup) form.Option3->SetValue(true);
    session.app.video().SetVideoFormPos();
    EXPECT_EQ(Of(window), c.window);
    EXPECT_EQ(window.Visible(), c.visible);
    EXPECT_EQ(Of(*window.WindowsMediaPlayer1), c.player);
  }
}

// Every sentence shown in video mode lays the window over the video area again; outside video
// mode and in full screen a sentence leaves it where it is.
TEST(VideoHostTest, EachSentenceInVideoModeLaysTheWindowOverTheVideoArea) {
  struct Case {
    const char* what;
    StudyMode mode;
    bool fullScreen;
    bool follows;
  };
  const Case cases[] = {
      {"video mode", StudyMode::Video, false, true},
      {"video mode in full screen", StudyMode::Video, true, false},
      {"sentence study", StudyMode::SentenceStudy, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudySession session(TimedLesson(3), c.mode);
    Form1& form = session.form();
    form.Move(0, 0);
    VideoForm& window = *session.app.VideoForm;
    // This start differs from the video area in both place and size, so staying and following
    // cannot be confused.
    window.Move(0, 0, 2000, 1000);
    session.app.Form2->AllScreen->SetCaption(c.fullScreen ? QStringLiteral("退出全屏") : QStringLiteral("全屏播放"));
    form.VideoModePicture->SetLeft(3000);
    session.state().f = 2;
    // Showing the sentence is the only trigger: nothing is played and SetVideoFormPos is not
    // called from here.
    session.app.presentation().ShowCurrentSen();
    // The corner is 3000 + 75 and 1385 with the main window at 0, 0; the size is read from the
    // area as it is after the call.
    const Rect over{3075, 1385, form.Picture8->Width(), form.Picture8->Height()};
    const Rect stays{0, 0, 2000, 1000};
    EXPECT_EQ(Of(window), c.follows ? over : stays);
  }
}

// The window's own controls: the hidden full-screen state boxes, and the exit icon kept at the
// top right as the window is sized.
TEST(VideoHostTest, TheExitIconStaysAtTheTopRightAndTheStateBoxesStartAsDesigned) {
  StudySession session(TimedLesson(3), StudyMode::Video);
  VideoForm& window = *session.app.VideoForm;
  EXPECT_FALSE(window.ExitCommand->Visible());
  EXPECT_TRUE(window.ExitCommand->Caption().isEmpty());
  EXPECT_FALSE(window.ExitCommand->Picture().isNull());
  // The starting texts are "0" for Text2 and the controls' own names for Text1 and Text3, so code
  // reading those two before they are set gets a word and not a number.
  EXPECT_EQ(window.Text1->Text(), QStringLiteral("Text1"));
  EXPECT_EQ(window.Text2->Text(), QStringLiteral("0"));
  EXPECT_EQ(window.Text3->Text(), QStringLiteral("Text3"));
  window.Show(session.form());
  // Two widths are tried in a row, so an icon placed once and then left behind would fail at the
  // second.
  for (const float width : {3000.0f, 9000.0f}) {
    window.SetWidth(width);
    // Qt may deliver the resize through the event queue, and the icon's place is read only after
    // the queue has run.
    QCoreApplication::processEvents();
    // The distance from the right edge grows with the DPI ratio: at a ratio of 1 and a width of
    // 3000 the icon stands at 3000 - 375 - 90 = 2535.
    EXPECT_FLOAT_EQ(window.ExitCommand->Left(), width - 375 - 90 * session.state().DpiRatio);
    EXPECT_FLOAT_EQ(window.ExitCommand->Top(), 0);
  }
}

// The window's picture and exit icon are drawn in the window, and the main window's controls in
// it: none is a window of the window system of its own (each would move, expose and draw apart at
// each layout pass and each change of size).
TEST(VideoHostTest, TheShownWindowAndTheMainWindowHaveNoNativeControls) {
  StudySession session(TimedLesson(3), StudyMode::Video);
  Form1& form = session.form();
  form.show();
  VideoForm& window = *session.app.VideoForm;
  window.Show(form);
  // The icon starts hidden, so it is shown here to be checked in the state in which it is drawn.
  window.ExitCommand->SetVisible(true);
  window.WindowsMediaPlayer1->Output();
  QCoreApplication::processEvents();
  for (const QWidget* top : {static_cast<const QWidget*>(&form), static_cast<const QWidget*>(&window)}) {
    SCOPED_TRACE(top->objectName().toStdString());
    QStringList native;
    // findChildren goes through all levels below the window. internalWinId only reports a handle
    // that exists, whereas winId would create one and so cause the very thing tested for. Children
    // that are windows themselves are passed over, since they need a handle of their own.
    for (const QWidget* child : top->findChildren<QWidget*>())
      if (!child->isWindow() && child->internalWinId()) native << child->objectName() + u'/' + child->metaObject()->className();
    EXPECT_TRUE(native.isEmpty()) << native.join(u' ').toStdString();
  }
}

// The step index is set by hand and VideoSizeZoom applies it, without the menu and its limits.
TEST(VideoSizeTest, AStepSizesThePreviewTheCroppedPlayerAndThePanels) {
  StudySession session(TimedLesson(3), StudyMode::SentenceStudy);
  Form1& form = session.form();
  session.state().VideoSizeIndex = 1;
  session.app.video().VideoSizeZoom();
  const VideoForm& window = *session.app.VideoForm;
  EXPECT_EQ(form.Picture6->Width(), 3455);
  EXPECT_EQ(form.Picture6->Height(), 2810);
  EXPECT_EQ(window.Width(), 3455);
  EXPECT_EQ(window.Height(), 2810);
  // The player is larger than the window, 3785 x 3140 against 3455 x 2810, and its corner lies
  // outside, so the window cuts 15 off the left, 150 off the top, 315 off the right and 180 off
  // the bottom.
  EXPECT_EQ(Of(*window.WindowsMediaPlayer1), (Rect{-15, -150, 3455 + 330, 2810 + 330}));
  EXPECT_EQ(form.TreeView1->Width(), 3455);
  // The panels keep fixed gaps to the right of the preview's 3455: 95 for these two, 50 for the
  // video panel and 80 for the text panels.
  EXPECT_EQ(form.BackModePicture->Left(), 3550);
  EXPECT_EQ(form.SenModePicture->Left(), 3550);
  EXPECT_EQ(form.VideoModePicture->Left(), 3505);
  EXPECT_EQ(form.TextModePicture->Left(), 3535);
  EXPECT_EQ(form.AllWordModePicture->Left(), 3535);

  EXPECT_EQ(form.Picture1->Left(), 3535) << "the status strip follows the full-text panel";
  EXPECT_FALSE(form.Picture1->Visible());

  // In video mode and with the backup engine the column keeps its last geometry; only the status
  // strip takes the full-text panel's left edge again.
  for (const bool video : {true, false}) {
    SCOPED_TRACE(video ? "video mode" : "the backup engine");
    // Step 4 would give a wider preview, so a width still at 3455 shows that the step was not
    // applied to the column.
    session.state().VideoSizeIndex = 4;
    session.state().ModeIndex = video ? StudyMode::Video : StudyMode::SentenceStudy;
    form.Option3->SetValue(!video);
    // The panel is moved off its earlier 3535, so the strip's new left edge must have been read
    // from it during the call.
    form.AllWordModePicture->SetLeft(4000);
    session.app.video().VideoSizeZoom();
    EXPECT_EQ(form.Picture6->Width(), 3455);
    EXPECT_EQ(form.BackModePicture->Left(), 3550);
    EXPECT_EQ(form.Picture1->Left(), 4000);
  }
}

// The four crops all differ, so the value that comes back tells which row was chosen.
TEST(VideoCropTest, TheStartUpRowIsFoundByEndingThenByTitleAndLesson) {
  using Key = StartupCropRow::Key;
  const PlayerCrop edition{0, 0, 2310, 2955}, later{-60, -90, 2500, 3300}, first{-10, 0, 2400, 3000},
      any{-5, -5, 2320, 2960};
  // The plain title row stands before the two lesson rows of the same book, so taking the first
  // title that matches would give the wrong crop for lessons 1 and 2.
  const std::vector<StartupCropRow> rows{
      {Key::Title, "剑桥少儿英语", any},      {Key::FirstLesson, "剑桥少儿英语", first},
      {Key::LaterLessons, "剑桥少儿英语", later}, {Key::Title, "新概念英语第一册", any},
      {Key::VideoEdition, {}, edition},
  };
  struct Case {
    const char* book;
    int lesson;
    PlayerCrop crop;
  };
  // Lesson 1 takes the first-lesson row and lesson 2 the later-lessons row. Lesson 0 fits neither
  // and falls back to the title row, as does lesson 7 of a book that has no lesson rows. With no
  // match at all the result is kStartupCrop.
  const Case cases[] = {
      {"情景英语第一册视频版", 1, edition},  // the ending goes first, whatever the rows' order
      {"剑桥少儿英语", 2, later},          {"剑桥少儿英语", 1, first},
      {"剑桥少儿英语", 0, any},            {"新概念英语第一册", 7, any},
      {"新概念英语第一册上", 1, kStartupCrop},  // titles match whole
      {"日常口语", 1, kStartupCrop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.book) + " " + std::to_string(c.lesson));
    const PlayerCrop crop = StartupCropFor(rows, QString::fromUtf8(c.book), c.lesson);
    EXPECT_EQ(crop, c.crop);
  }
}

TEST(VideoCropTest, TheStepRowNamesTheBookOrTheNotebookSentencesBook) {
  using Key = StepCropRow::Key;
  const StepCropRow edition{Key::VideoEdition, {}, false, {}};
  const StepCropRow listed{Key::TitlePrefix, "新概念英语第一册", true, {{{200, -3, -4}, {}, {}, {}}}};
  const std::vector<StepCropRow> rows{listed, edition};
  // The rows are told apart by address, so these pointers rely on the vector staying unchanged for
  // the whole test.
  const StepCropRow* const byTitle = &rows[0];
  const StepCropRow* const byEnding = &rows[1];
  struct Case {
    const char* book;
    const char* noteBook;
    const StepCropRow* row;
  };
  // The first title fits both rows, by its first eight characters and by its ending. When the open
  // book is the notebook, the second string is matched in its place, by the same two rules.
  const Case cases[] = {
      {"新概念英语第一册视频版", "", byEnding},  // the ending before the titles
      {"新概念英语第一册（下）", "", byTitle},    // eight characters name the book
      {"我的笔记本", "新概念英语第一册", byTitle},
      {"我的笔记本", "情景英语第一册视频版", byEnding},
      {"新概念英语", "", &kDefaultStepCrop},  // too short for the eight
      {"我的笔记本", "", &kDefaultStepCrop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book + std::string(" / ") + c.noteBook);
    // StepCropFor returns a reference to a row of the list or to kDefaultStepCrop, not a copy, so
    // the list must outlive the result.
    EXPECT_EQ(&StepCropFor(rows, QString::fromUtf8(c.book), QString::fromUtf8(c.noteBook)), c.row);
  }
}


// Entry 0 enlarges and entry 1 reduces; each is disabled at its own end of the range and enabled
// again by a step away from it.
TEST(VideoSizeTest, TheMenuStepsOneAtATimeWithinOneToFour) {
  StudySession session(TimedLesson(3), StudyMode::SentenceStudy);
  SharedState& s = session.state();
  auto& items = session.app.Form4->VideoSize;
  s.VideoSizeIndex = 2;
  // Reducing is disabled by hand at step 2, where it would normally be possible, so that the click
  // has something to restore.
  items(1).SetEnabled(false);
  session.app.video().VideoSize_Click(0);
  EXPECT_TRUE(items(1).Enabled()) << "the first enlarge makes reducing possible again";
  EXPECT_TRUE(items(0).Enabled());
  // The first click went from 2 to 3 and this one reaches 4, the upper end.
  session.app.video().VideoSize_Click(0);
  EXPECT_EQ(s.VideoSizeIndex, 4);
  EXPECT_EQ(s.CurrentVideoSize, 4);
  EXPECT_FALSE(items(0).Enabled()) << "放大视频 at the largest step";
  EXPECT_EQ(session.form().Picture6->Width(), 5955) << "the full layout applied the step";
  // Three clicks lead from 4 through 3 and 2 to 1, the lower end.
  for (int k = 0; k < 3; ++k) session.app.video().VideoSize_Click(1);
  EXPECT_EQ(s.VideoSizeIndex, 1);
  EXPECT_FALSE(items(1).Enabled());
  EXPECT_TRUE(items(0).Enabled());
}

// Entry 3 is a toggle whose caption names the next action, so it offers to open the video while
// the picture is closed.
TEST(VideoSizeTest, ClosingTheVideoHidesOnlyThePlayerUntilTheWindowIsClicked) {
  StudySession session(TimedLesson(3), StudyMode::SentenceStudy);
  auto& items = session.app.Form4->VideoSize;
  VideoForm& window = *session.app.VideoForm;
  window.Show(session.form());
  window.WindowsMediaPlayer1->SetVisible(true);
  session.app.video().VideoSize_Click(3);
  EXPECT_EQ(items(3).Caption(), QStringLiteral("打开视频"));
  EXPECT_FALSE(window.WindowsMediaPlayer1->isVisible());
  EXPECT_TRUE(window.Visible()) << "the window stays, empty";

  // A change of mode shows the picture in video mode only, while it stays closed.
  struct Step {
    StudyMode mode;
    bool shown;
  };
  // The order matters: video mode brings the picture back first, and the sentence study step then
  // has to hide it again, which also leaves it hidden for the click below.
  for (const Step& step : {Step{StudyMode::Video, true}, Step{StudyMode::SentenceStudy, false}}) {
    session.state().ModeIndex = step.mode;
    session.app.video().CloseVideo();
    EXPECT_EQ(window.WindowsMediaPlayer1->isVisible(), step.shown) << step.mode;
  }

  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(window.WindowsMediaPlayer1->isVisible());
  EXPECT_EQ(items(3).Caption(), QStringLiteral("关闭视频"));
}

TEST(VideoCropTest, TheSampleVideoEditionIsShownWholeAtStartUpAndAtEachStep) {
  const QString videoBook = QStringLiteral("情景英语第一册视频版");
  StudySession session({}, StudyMode::SentenceStudy, false,
                       std::make_unique<testing::ProgramFolder>(testing::ProgramFolder::CopyOfSample()));
  // The click handler takes a number one higher than the index NodeIndex returns.
  session.app.library().TreeView1_NodeClick(session.form().TreeView1->NodeIndex(videoBook) + 1);
  // Without the right book open, the crops checked below would be those of some other title, so
  // the test stops here.
  ASSERT_EQ(session.state().CurrentBook, videoBook);
  const VideoSurface& player = *session.app.VideoForm->WindowsMediaPlayer1;
  session.app.video().tly();
  // The picture starts at 0, 0 with no margin beyond the preview's size, so nothing is cut off.
  EXPECT_EQ(Of(player), (Rect{0, 0, 2955, 2310}));
  session.state().VideoSizeIndex = 2;
  session.app.video().VideoSizeZoom();
  // At step 2 the player is exactly as large as the window, without the 330 that the ordinary
  // lesson above gets in each direction.
  EXPECT_EQ(Of(player), (Rect{0, 0, 3955, 3310}));
  // The window's own corner is put into the expected value, so only its size is tested.
  EXPECT_EQ(Of(*session.app.VideoForm), (Rect{session.app.VideoForm->Left(), session.app.VideoForm->Top(), 3955, 3310}));
}

}  // namespace
}  // namespace sundrel
