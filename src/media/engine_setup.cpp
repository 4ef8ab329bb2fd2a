// Preparing the chosen engine before a lesson's recording is opened, the volumes of the default
// engine, and the two switches between the engines.

#include "media/engine_setup.h"

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/settings_slots.h"
#include "app/start_up.h"
#include "library/course_catalogue.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "library/recording_choice.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/video_surface.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/services/desktop_opener.h"
#include "platform/values.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"

namespace sundrel {

namespace {

// Where a learner whose media service does not work reads how to repair it.
const QUrl kMediaRepairPage(QStringLiteral("https://wiki.debian.org/GStreamer"));

constexpr int kQuietCourseLessonBound = 73;

bool IsVideoLesson(const QString& book, int lesson) {
  return ChooseRecording(book, lesson, VideoRules::Catalogue()).IsVideo();
}

}  // namespace

const VolumeLists& VolumeLists::Catalogue() {
  // The sample catalogue's recordings are all made at one loudness, so no course is in a
  // quieter list; the quiet course is the one with video and audio lessons.
  static const VolumeLists lists{{}, {}, CourseCatalogue::MixedVideoBook()};
  return lists;
}

int AutomaticSentenceVolume(const VolumeLists& lists, const QString& book, int lesson) {
  if (lists.listA.contains(book)) return 50;
  if (lists.listB.contains(book) || CourseCatalogue::IsVideoEdition(book)) return 70;
  if (!lists.quietCourse.isEmpty() && book == lists.quietCourse && lesson < kQuietCourseLessonBound &&
      lesson % 2 == 0)
    return 30;
  return 100;
}

void Playback::VoiceSet() {
  if (BackupEngine()) {
    // Both players are left closed: the caller opens the lesson with VoiceOpen, the word
    // player opens a file for each word.
    MMControl2().close();
    SetBackupDisplay(*app.Form1->Picture9);
    MMControl3().close();
    return;
  }
  SetVolumes(app.state.CurrentBook, app.state.LessonIndex);
}

void Playback::NoteVoiceSet() {
  auto& s = app.state;
  if (BackupEngine()) {
    MMControl2().close();
    MMControl3().close();
    return;
  }
  // A notebook sentence gets the volume of its source lesson.
  SetVolumes(s.NoteCurrentBook, RoundToInt32(s.NoteLessonIndex.number()));
  app.video().VideoSizeZoom();
}

void Playback::SetVolumes(const QString& book, int lesson) {
  auto& s = app.state;
  // 1. Opening a file starts nothing on the sentence player.
  WindowsMediaPlayer1().setAutoStart(false);
  if (s.TM15 == kVolumeByCourse) {
    // 2. By the course.
    WindowsMediaPlayer1().setVolume(AutomaticSentenceVolume(VolumeLists::Catalogue(), book, lesson));
    WindowsMediaPlayer2().setVolume(kAutomaticWordVolume);
  } else {
    // 3. The user's volumes: the leading number of each text, rounded.
    WindowsMediaPlayer1().setVolume(RoundToInt32(Val(s.TM16.text())));
    WindowsMediaPlayer2().setVolume(RoundToInt32(Val(s.TM17.text())));
  }
}

void Playback::Option3_MouseUp() {
  // The release comes before the click selects the option: a selected option is the engine in
  // use, and switching to it again would only send the lesson back to its first sentence.
  if (BackupEngine()) return;
  app.Form1->Option3->SetValue(true);
  ChangePlayMode();
}

void Playback::CloseEnginePanel() {
  auto& form = app.Form1.Get();
  form.Picture7(elements::kEnginePanel).SetVisible(false);
  ModeControl& modes = app.modes();
  modes.SetFoc();
  if (!BackupEngine() && app.state.ModeIndex == StudyMode::Video) modes.ShowVideoForm();
}

void Playback::ChangePlayMode() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1.
  s.PlaybackEngineSetting = 1;
  // 2. The lesson's end in milliseconds, from the same S1 as before the switch.
  app.library().SetLessonEnd();
  // 3.
  app.modes().SetVideoLayout();
  app.modes().SetNoteTreeView();
  // 4. The lesson opened again, on MMControl2.
  VoiceSet();
  VoiceOpen();
  // 5.
  if (IsVideoLesson(s.CurrentBook, s.LessonIndex)) PlaceBackupVideo(s.ModeIndex);
  // 6. Sentence 1, its times now in milliseconds, played 500 ms later.
  app.modes().SenFrist();
  // 7. The media-player host window goes, and its players with it.
  WindowsMediaPlayer1().close();
  WindowsMediaPlayer2().close();
  app.VideoForm.Unload();
  // 8-11.
  form.Picture7(elements::kEnginePanel).SetVisible(false);
  app.modes().SetFoc();
  app.startUp().SetDat();
  app.Form2->PlayRate->SetVisible(false);
  // 12.
  RebuildCaptionBar();
}

void Playback::LoadVideoForm() {
  // The host window's load finds out whether its players work (WmpEnable); a window loaded
  // when they did not is loaded again, as the media service may work now.
  if (app.state.WmpEnable != 1) app.VideoForm.Unload();
  app.VideoForm.Get();
  // Its players need the media service as well.
  if (!WindowsMediaPlayer1().available() || !WindowsMediaPlayer2().available()) app.state.WmpEnable = 0;
}

void Playback::Option4_MouseUp() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (!BackupEngine()) return;
  form.Option4->SetValue(true);
  // 1.
  LoadVideoForm();
  if (s.WmpEnable == 1) {
    // 2.1
    s.PlaybackEngineSetting = 2;
    // 2.2-2.3 The media-player window parked behind the main window, or in the video panel.
    app.video().SetVideoFormPos();
    // 2.4
    app.modes().SetVideoLayout();
    app.modes().SetNoteTreeView();
    // 2.5 A video lesson shows in the host window again.
    if (IsVideoLesson(s.CurrentBook, s.LessonIndex) && s.ModeIndex != StudyMode::Mini)
      app.modes().ShowVideoForm();
    // 2.6
    form.Picture13->SetVisible(false);
    MMControl2().close();
    VoiceSet();
    VoiceOpen();
    app.modes().SenFrist();
    // The lesson's end in seconds, from S1 once sentence 1 holds it in seconds again (until then
    // it holds the backup engine's milliseconds).
    app.library().SetLessonEnd();
    form.Picture7(elements::kEnginePanel).SetVisible(false);
  } else {
    // 3. The backup engine stays; the engine panel stays open.
    form.Option3->SetValue(true);
    form.Option4->SetValue(false);
    MsgBox(QStringLiteral("您系统中的Windows Media Player发音引擎出现问题，默认发音引擎无法使用，您可以在点击“确定”后查看修复方法，"
                          "完成修复后再点击“默认引擎”选项。"),
           vbInformation, kNoticeTitle);
    app.platform.opener().openUrl(kMediaRepairPage);
  }
  // 4.
  app.modes().SetFoc();
  app.startUp().SetDat();
  app.Form2->PlayRate->SetVisible(true);
  app.video().SetVideoFormPos();
  app.video().VideoSizeZoom();
  app.modes().SetMovieSize();
  app.frame().WinMax();
  RebuildCaptionBar();
}

VideoSurface& Playback::DisplaySurface(PictureBox& window) {
  auto* surface = window.findChild<VideoSurface*>(QString(), Qt::FindDirectChildrenOnly);
  if (!surface) {
    surface = new VideoSurface(&window, window.objectName() + QStringLiteral("Picture"));
    surface->Move(0, 0, window.Width(), window.Height());
    surface->SetVisible(true);
  }
  return *surface;
}

void Playback::SetBackupDisplay(PictureBox& window) { MMControl2().setVideoOutput(&DisplaySurface(window)); }

void Playback::PlaceBackupVideo(StudyMode mode) {
  Form1& form = *app.Form1;
  const bool videoMode = mode == StudyMode::Video;
  form.Picture13->SetVisible(!videoMode);
  SetBackupDisplay(videoMode ? *form.Picture9 : *form.Picture12);
}

void Playback::RebuildCaptionBar() {
  auto& form = app.Form1.Get();
  const bool loaded = app.Form15.IsLoaded();
  Form15& bar = app.Form15.Get();
  if (!loaded) bar.Hide();
  // Each word label after the one before it, on its line.
  const int n = form.SenWordLabel.UBound() + 1;
  for (int i = 1; i < n; ++i) {
    if (!bar.Label1.Exists(i)) bar.Label1.Load(i);
    DrawnLabel& label = bar.Label1(i);
    const DrawnLabel& before = bar.Label1(i - 1);
    label.SetCaption(form.SenWordLabel(i).Caption());
    label.SetTop(before.Top());
    label.SetLeft(before.Left() + before.Width());
  }
  bar.Label2->SetCaption(form.SenChineseLabel->Caption());
}

void Playback::imk() {
  auto& s = app.state;
  Form1& form = *app.Form1;
  // 1.
  form.ResultsPicture->SetVisible(false);
  app.modes().SetFoc();
  // 2. Only the default engine has a video window.
  if (BackupEngine()) return;
  // 3. The mini strip shows no video.
  if (s.ModeIndex == StudyMode::Mini) {
    app.modes().HideVideoForm();
    return;
  }
  // 4.
  if (!IsVideoLesson(s.CurrentBook, s.LessonIndex)) return;
  // 5. The results panel lay over the preview: the video comes back once it is gone.
  if (form.Picture6->Left() + form.Picture6->Width() > form.ResultsPicture->Left()) app.modes().ShowVideoForm();
}

}  // namespace sundrel
