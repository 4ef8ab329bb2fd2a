// Preparing the engines: the default engine's volumes by course or by the user's settings, and
// the two switches between the engines, on the fake platform.
#include <gtest/gtest.h>

#include "app/settings_slots.h"
#include "library/course_catalogue.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/engine_setup.h"
#include "media/playback.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/video_surface.h"
#include "platform/media/fake_media_player.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

FakeMediaPlayer& Fake(MediaPlayer& player) { return static_cast<FakeMediaPlayer&>(player); }

TEST(AutomaticVolumeTest, TheFirstMatchingRowOfTheCourseListsGivesTheSentenceVolume) {
  const VolumeLists lists{{"Loud Course", "Loud Film第一册视频版"}, {"Bright Course"}, "Quiet Course"};
  struct Case {
    const char* book;
    int lesson;
    int volume;
  };
  const Case cases[] = {
      {"Loud Course", 1, 50},
      {"Loud Film第一册视频版", 1, 50},  // list A before the video-edition ending
      {"Bright Course", 3, 70},
      // A video edition as the catalogue tells one, by the ending its video books share.
      {"情景英语第一册视频版", 3, 70},
      {"Any Film第二册视频版", 3, 70},
      {"Any Film(视频)", 3, 100},
      {"Any Film视频版", 3, 100},
      {"Quiet Course", 72, 30},
      {"Quiet Course", 2, 30},
      {"Quiet Course", 71, 100},
      {"Quiet Course", 74, 100},
      {"loud course", 1, 100},  // titles are compared exactly
      {"Other Course", 72, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.book << " lesson " << c.lesson);
    EXPECT_EQ(AutomaticSentenceVolume(lists, QString::fromUtf8(c.book), c.lesson), c.volume);
  }
  // Empty lists name no course: an empty title is no quiet course.
  EXPECT_EQ(AutomaticSentenceVolume(VolumeLists{}, QString(), 2), 100);
  // The catalogue's video book, a video edition by the catalogue's own test, plays at 70.
  const QString videoBook = QStringLiteral("情景英语第一册视频版");
  ASSERT_TRUE(CourseCatalogue::IsVideoEdition(videoBook));
  EXPECT_EQ(AutomaticSentenceVolume(VolumeLists::Catalogue(), videoBook, 1), 70);
}

TEST(VoiceSetTest, ManualVolumesAreTheLeadingNumbersRoundedAndAutomaticGivesWordSoundsSeventy) {
  struct Case {
    const char* tm15;
    const char* tm16;
    int sentenceVolume;
    int wordVolume;  // TM17 holds the same text as TM16
  };
  const Case cases[] = {
      {"1", "50.5", 50, 50}, {"1", "51.5", 52, 52}, {"1", "75abc", 75, 75}, {"1", "abc", 0, 0},
      {"1", "0", 0, 0},      {"0", "20", 100, 70},  // the sample courses play at full volume
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "TM15 " << c.tm15 << " TM16 " << c.tm16);
    StudySession session(TimedLesson(2));
    SharedState& s = session.state();
    s.TM15 = QString::fromUtf8(c.tm15);
    s.TM16 = QString::fromUtf8(c.tm16);
    s.TM17 = QString::fromUtf8(c.tm16);
    Playback& media = session.app.media();
    media.VoiceSet();
    EXPECT_EQ(media.WindowsMediaPlayer1().volume(), c.sentenceVolume);
    EXPECT_EQ(media.WindowsMediaPlayer2().volume(), c.wordVolume);
    EXPECT_FALSE(media.WindowsMediaPlayer1().autoStart()) << "opening a lesson starts nothing";

    // Showing the next sentence keeps a volume the user chose, 0 included; only a player left
    // at 0 under the volume by course is given full volume again.
    media.WindowsMediaPlayer1().setVolume(0);
    media.WindowsMediaPlayer2().setVolume(0);
    s.f = 2;
    session.app.presentation().ShowCurrentSen();
    const int expected = s.TM15 == kVolumeByCourse ? 100 : 0;
    EXPECT_EQ(media.WindowsMediaPlayer1().volume(), expected);
    EXPECT_EQ(media.WindowsMediaPlayer2().volume(), expected);
  }
}

TEST(EngineSwitchTest, TheBackupEngineReopensTheLessonInMillisecondsAtSentenceOne) {
  auto folder = std::make_unique<testing::ProgramFolder>();
  folder->WritePlain(QStringLiteral("SETTING/StudyData.dat"), QStringLiteral("*"));  // a folder to save into
  StudySession session(TimedLesson(4), 2, false, std::move(folder));  // sentence i from 2i to 2i + 1 s: the last ends at 9 s
  SharedState& s = session.state();
  Form1& form = session.form();
  form.LessonRichTextBox->SetText(lesson::JoinRecords(TimedLesson(4)));
  LessonLibrary& library = session.app.library();
  library.LessonText = lesson::JoinRecords(TimedLesson(4));
  s.f = 3;
  session.app.presentation().ShowCurrentSen();
  ASSERT_EQ(s.S1.number(), 6.0);
  form.Picture7(elements::kEnginePanel).SetVisible(true);

  Playback& media = session.app.media();
  media.Option3_MouseUp();
  EXPECT_TRUE(form.Option3->Value());
  EXPECT_EQ(library.LessonSpanStart, 6000);
  EXPECT_EQ(library.LessonSpanStart + library.LessonEndSpan, 9000) << "the range ends with the last sentence";
  EXPECT_EQ(s.PlaybackEngineSetting.text(), QStringLiteral("1"));
  EXPECT_EQ(session.folder->ReadText(QStringLiteral("SETTING\\SetFile.dat")).split('/').value(33), QStringLiteral("1"))
      << "the choice is saved at once";
  EXPECT_FALSE(form.Picture7(elements::kEnginePanel).Visible());
  EXPECT_FALSE(session.app.Form2->PlayRate->Visible()) << "the backup engine has one speed";

  FakeMediaPlayer& backup = Fake(media.MMControl2());
  EXPECT_EQ(backup.source(), s.GetCurrentPath);
  EXPECT_EQ(s.f, 1);
  EXPECT_EQ(s.S1.number(), 2000) << "sentence times are now in milliseconds";
  backup.clearCalls();
  session.Advance(490);
  EXPECT_EQ(backup.count(PlayerCall::Kind::Play), 0);
  session.Advance(20);
  EXPECT_GE(backup.count(PlayerCall::Kind::Play), 1) << "sentence 1 plays half a second after the switch";
  EXPECT_EQ(backup.seeks().value(0), 2000);

  // A second release on the backup engine, now in use, changes nothing: the lesson stays where it is.
  s.f = 2;
  session.app.presentation().ShowCurrentSen();
  backup.clearCalls();
  form.Picture7(elements::kEnginePanel).SetVisible(true);
  media.Option3_MouseUp();
  EXPECT_FALSE(backup.calls().contains(PlayerCall::Open(s.GetCurrentPath))) << "the lesson is not opened again";
  EXPECT_EQ(s.f, 2);
  EXPECT_TRUE(form.Option3->Value());
  EXPECT_TRUE(form.Picture7(elements::kEnginePanel).Visible()) << "the panel waits for its close icon";
}

TEST(EngineSwitchTest, TheEngineInUseChosenAgainChangesNothing) {
  for (const bool backupInUse : {false, true}) {
    SCOPED_TRACE(backupInUse ? "backup engine in use" : "default engine in use");
    StudySession session(TimedLesson(3), /*mode=*/2, backupInUse);
    SharedState& s = session.state();
    Form1& form = session.form();
    s.PlaybackEngineSetting = backupInUse ? 1 : 2;
    s.f = 2;
    session.app.presentation().ShowCurrentSen();
    form.Picture7(elements::kEnginePanel).SetVisible(true);
    Playback& media = session.app.media();
    FakeMediaPlayer& player = Fake(backupInUse ? media.MMControl2() : media.WindowsMediaPlayer1());
    player.clearCalls();
    backupInUse ? media.Option3_MouseUp() : media.Option4_MouseUp();
    EXPECT_EQ(form.Option3->Value(), backupInUse);
    EXPECT_EQ(form.Option4->Value(), !backupInUse);
    EXPECT_EQ(s.PlaybackEngineSetting.text(), backupInUse ? QStringLiteral("1") : QStringLiteral("2"));
    EXPECT_EQ(s.f, 2) << "the lesson stays at its sentence";
    EXPECT_TRUE(player.calls().isEmpty());
    EXPECT_TRUE(form.Picture7(elements::kEnginePanel).Visible());
  }
}

TEST(EngineSwitchTest, ThePanelHasItsTitleFrameAndACloseIconThatBringsTheVideoBack) {
  struct Case {
    const char* what;
    int mode;
    bool backup;
    bool videoShown;  // the video window shown again by the close
  };
  const Case cases[] = {
      {"video mode, default engine", 5, false, true},
      {"video mode, backup engine", 5, true, false},
      {"sentence study, default engine", 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudySession session(TimedLesson(3), c.mode, c.backup);
    Form1& form = session.form();
    PictureBox& panel = form.Picture7(elements::kEnginePanel);
    EXPECT_EQ(form.Label1(elements::kEngineTitle).Caption(), QStringLiteral("选择发音引擎"));
    EXPECT_EQ(form.Label1(elements::kEngineTitle).parentWidget(), &panel);
    PictureBox& frame = form.Frame1(elements::kEngineFrame);
    EXPECT_EQ(frame.parentWidget(), &panel);
    EXPECT_EQ(frame.findChild<Label*>(QStringLiteral("FrameCaption"))->Caption(), QStringLiteral("发音引擎"));
    EXPECT_EQ(form.Option3->parentWidget(), &frame);
    EXPECT_EQ(form.Option4->parentWidget(), &frame);
    CommandButton& close = form.Command12(elements::kEngineClose);
    EXPECT_EQ(close.parentWidget(), &panel);
    EXPECT_GE(close.Left() + close.Width(), panel.Width() - 60) << "at the panel's top right";

    session.app.VideoForm.Get().Hide();
    panel.SetVisible(true);
    const int f = session.state().f;
    emit close.Click(elements::Number(elements::kEngineClose));
    EXPECT_FALSE(panel.Visible());
    EXPECT_EQ(session.state().f, f);
    EXPECT_EQ(session.app.VideoForm->isVisible(), c.videoShown);
  }
}

TEST(EngineSwitchTest, TheDefaultEngineIsChosenOnlyWhenTheMediaServiceWorks) {
  for (const bool works : {true, false}) {
    SCOPED_TRACE(works ? "media service works" : "no media service");
    StudySession session(TimedLesson(3), /*mode=*/2, /*backupEngine=*/true);
    SharedState& s = session.state();
    Form1& form = session.form();
    s.PlaybackEngineSetting = 1;
    form.Picture7(elements::kEnginePanel).SetVisible(true);
    Playback& media = session.app.media();
    Fake(media.WindowsMediaPlayer1()).setAvailable(works);
    session.platform.dialogs.ClearLog();

    media.Option4_MouseUp();
    EXPECT_EQ(form.Option4->Value(), works);
    EXPECT_EQ(form.Option3->Value(), !works);
    EXPECT_EQ(s.PlaybackEngineSetting.text(), works ? QStringLiteral("2") : QStringLiteral("1"));
    EXPECT_EQ(form.Picture7(elements::kEnginePanel).Visible(), !works) << "the panel stays open on failure";
    EXPECT_TRUE(session.app.Form2->PlayRate->Visible());
    const auto& shown = session.platform.dialogs.Log();
    ASSERT_EQ(shown.size(), works ? 0u : 1u);
    if (!works) {
      EXPECT_EQ(shown[0].title, QStringLiteral("提示"));
      EXPECT_EQ(shown[0].Icon(), vbInformation);
      ASSERT_EQ(session.platform.fakeOpener.opened.size(), 1);
      EXPECT_EQ(session.platform.fakeOpener.opened[0].scheme(), QStringLiteral("https")) << "the repair page";
    } else {
      EXPECT_EQ(media.WindowsMediaPlayer1().source(), s.GetCurrentPath) << "the lesson is open on the default engine";
      EXPECT_EQ(s.f, 1);
      EXPECT_TRUE(session.platform.fakeOpener.opened.isEmpty());
    }
  }
}


// Closing the dictation results panel: the media-player window comes back for a video lesson when
// the panel lay over the preview, goes in mini mode, and stays as it was with the backup engine or
// an audio lesson.
TEST(ResultsPanelCloseTest, TheVideoWindowComesBackOverThePreviewAndGoesInMiniMode) {
  const QString videoBook = QStringLiteral("情景英语第一册视频版");
  const QString audioBook = QStringLiteral("入门英语第一册");
  struct Case {
    const char* what;
    StudyMode mode;
    QString book;
    float resultsLeft;  // the preview's right edge is at 3000
    bool windowBefore;
    bool windowAfter;
  };
  const Case cases[] = {
      {"over the preview", StudyMode::DictationTest, videoBook, 2900, false, true},
      {"right of the preview", StudyMode::DictationTest, videoBook, 3000, false, false},
      {"mini mode", StudyMode::Mini, videoBook, 2900, true, false},
      {"an audio lesson", StudyMode::DictationTest, audioBook, 2900, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudySession session(TimedLesson(3), StudyMode::DictationTest);
    SharedState& s = session.state();
    Form1& form = session.form();
    s.CurrentBook = c.book;
    s.LessonIndex = 1;
    s.ModeIndex = c.mode;
    form.Picture6->Move(30, 1020, 2970, 2310);
    form.ResultsPicture->SetLeft(c.resultsLeft);
    form.ResultsPicture->SetVisible(true);
    VideoForm& window = *session.app.VideoForm;
    window.SetVisible(c.windowBefore);
    session.app.media().imk();
    EXPECT_FALSE(form.ResultsPicture->Visible());
    EXPECT_EQ(window.Visible(), c.windowAfter);
  }
  // The backup engine has no such window: it is not even made.
  StudySession backup(TimedLesson(3), StudyMode::DictationTest, /*backupEngine=*/true);
  backup.state().CurrentBook = videoBook;
  backup.form().ResultsPicture->SetVisible(true);
  backup.app.media().imk();
  EXPECT_FALSE(backup.form().ResultsPicture->Visible());
  EXPECT_FALSE(backup.app.VideoForm.IsLoaded());
}

// The backup engine draws its video in the video area in video mode and in the floating frame in
// every other mode, from the switch to it on.
TEST(EngineSwitchTest, TheBackupEnginesVideoIsDrawnInTheVideoAreaOrInTheFloatingFrame) {
  for (const StudyMode mode : {StudyMode::SentenceStudy, StudyMode::Video}) {
    SCOPED_TRACE(mode);
    StudySession session(TimedLesson(3), mode);
    SharedState& s = session.state();
    Form1& form = session.form();
    s.CurrentBook = QStringLiteral("情景英语第一册视频版");
    s.LessonIndex = 1;
    s.ModeIndex = mode;
    session.app.media().Option3_MouseUp();
    const QWidget* output = Fake(session.app.media().MMControl2()).videoOutput();
    ASSERT_NE(output, nullptr);
    const bool videoMode = mode == StudyMode::Video;
    EXPECT_EQ(form.Picture9->isAncestorOf(output), videoMode);
    EXPECT_EQ(form.Picture12->isAncestorOf(output), !videoMode);
    EXPECT_EQ(form.Picture13->Visible(), !videoMode);
  }
}

}  // namespace
}  // namespace sundrel
