// The host window's place and size. Outside video mode the host window lies over the preview
// area above the course tree, at one of four size steps; the player inside it is larger than the
// window and shifted up and left, so the window shows a cut-out of the picture. In video mode the
// window takes the video area's place and size and the player fills it. Mini mode hides it; the
// backup engine has no host window, and nothing here touches one then.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_crop.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/video_surface.h"
#include "platform/media/media_player.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"

namespace sundrel {

namespace {

const QString kFullScreenOff = QStringLiteral("全屏播放");
const QString kVideoShown = QStringLiteral("关闭视频");
const QString kVideoClosed = QStringLiteral("打开视频");

constexpr int kEnlarge = 0, kReduce = 1, kCloseVideo = 3;
constexpr int kSmallestStep = 1, kLargestStep = 4;

}  // namespace

void Video::CloseVideo() {
  if (app.media().BackupEngine()) return;
  const bool closed = app.Form4->VideoSize(kCloseVideo).Caption() == kVideoClosed;
  const bool visible = closed ? app.state.ModeIndex == StudyMode::Video : true;
  app.VideoForm->WindowsMediaPlayer1->SetVisible(visible);
}

void Video::SetVideoFormPos() {
  const SharedState& s = app.state;
  // 1.
  if (app.media().BackupEngine()) return;
  // 2.
  if (s.ModeIndex == StudyMode::Mini) {
    if (VideoForm* window = app.VideoForm.IfLoaded()) window->Hide();
    return;
  }
  const Form1& form = *app.Form1;
  VideoForm& window = *app.VideoForm;
  const float r = s.DpiRatio;
  // 3. Parked over the preview area; size and visibility stay.
  if (s.ModeIndex != StudyMode::Video) window.Move(form.Left() + 30 * r, form.Top() + 1020 * r);
  // 4-5. Full screen keeps its own layout.
  if (app.Form2->AllScreen->Caption() != kFullScreenOff) return;
  if (s.ModeIndex != StudyMode::Video) return;
  // 6. Over the video area, at its size.
  window.Move(form.Left() + form.VideoModePicture->Left() + 75 * r, form.Top() + 1385 * r, form.Picture8->Width(),
              form.Picture8->Height());
  // 7. The player fills the window, with no crop.
  VideoSurface& player = *window.WindowsMediaPlayer1;
  player.SetWidth(window.Width());
  player.SetHeight(window.Height());
  player.SetTop(0);
  player.SetLeft(0);
}

void Video::tly() {
  const SharedState& s = app.state;
  if (app.media().BackupEngine()) return;
  app.media().WindowsMediaPlayer1().setAutoStart(false);
  const float r = s.DpiRatio;
  const PlayerCrop crop = StartupCropFor(StartupCropTable(), s.CurrentBook, s.LessonIndex);
  VideoSurface& player = *app.VideoForm->WindowsMediaPlayer1;
  player.SetLeft(crop.left * r);
  player.SetTop(crop.top * r);
  player.SetHeight(crop.height * r);
  player.SetWidth(crop.width * r);
}

void Video::VideoSizeZoom() {
  const SharedState& s = app.state;
  Form1& form = *app.Form1;
  // 1-2. Video mode, the backup engine and a step out of range leave the column as it is.
  const bool applies = s.ModeIndex != StudyMode::Video && !app.media().BackupEngine() &&
                       s.VideoSizeIndex >= kSmallestStep && s.VideoSizeIndex <= kLargestStep;
  if (applies) ApplyVideoSizeStep();
  // 11. In every case.
  form.Picture1->SetLeft(form.AllWordModePicture->Left());
}

void Video::ApplyVideoSizeStep() {
  const SharedState& s = app.state;
  Form1& form = *app.Form1;
  const float r = s.DpiRatio;
  const VideoPreviewStep& step = kVideoPreviewSteps[s.VideoSizeIndex - 1];
  // 3-5. The preview area, its frame and the column divider.
  PictureBox& preview = *form.Picture6;
  preview.SetHeight(step.previewHeight * r);
  preview.SetWidth(step.previewWidth * r);
  form.Label1(elements::kPreviewBackdrop).SetWidth(preview.Width() + 15 * r);
  form.Label1(elements::kDividerStrip).SetLeft(preview.Left() + preview.Width());
  // 6. The player, larger than the preview and shifted by the book's crop, so the window shows
  // a cut-out.
  const StepCropRow& row = StepCropFor(StepCropTable(), s.CurrentBook, s.NoteCurrentBook);
  const StepCrop& crop = row.steps[s.VideoSizeIndex - 1];
  const float c = row.scaled ? r : 1.0f;
  VideoForm& window = *app.VideoForm;
  VideoSurface& player = *window.WindowsMediaPlayer1;
  player.SetHeight(preview.Height() + crop.margin * c);
  player.SetWidth(preview.Width() + crop.margin * c);
  player.SetLeft(crop.playerLeft * c);
  player.SetTop(crop.playerTop * c);
  // 7-8. The host window and the course tree take the preview's size.
  window.SetHeight(preview.Height());
  window.SetWidth(preview.Width());
  form.TreeView1->SetWidth(preview.Width());
  // 9.
  app.modes().SetVideoLayout();
  // 10. The study panels right of the column.
  const float left = step.panelLeft * r;
  form.BackModePicture->SetLeft(left);
  for (Control* panel : std::initializer_list<Control*>{
           form.OrderModePicture, form.SenModePicture, form.VoiceModePicture, form.WriteModePicture,
           form.ClickWordModePicture, form.WriteWordModePicture, form.CurrentWordModePicture})
    panel->SetLeft(left);
  form.TextModePicture->SetLeft(left - 15 * r);
  form.AllWordModePicture->SetLeft(left - 15 * r);
  form.VideoModePicture->SetLeft(left - 45 * r);
}

void Video::VideoSize_Click(int index) {
  SharedState& s = app.state;
  auto& items = app.Form4->VideoSize;
  switch (index) {
    case kEnlarge:
    case kReduce: {
      // The enabled states keep the step within 1 to 4.
      const bool enlarge = index == kEnlarge;
      items(enlarge ? kReduce : kEnlarge).SetEnabled(true);
      s.VideoSizeIndex += enlarge ? 1 : -1;
      s.CurrentVideoSize = s.VideoSizeIndex;
      if (s.VideoSizeIndex == (enlarge ? kLargestStep : kSmallestStep)) items(index).SetEnabled(false);
      app.frame().WinMax();
      break;
    }
    case kCloseVideo:
      if (items(kCloseVideo).Caption() == kVideoShown) {
        items(kCloseVideo).SetCaption(kVideoClosed);
        app.VideoForm->WindowsMediaPlayer1->SetVisible(false);
      }
      break;
    default: break;
  }
  if (s.CurrentBook == kNoteBook) app.modes().SetNoteTreeView();
}

}  // namespace sundrel
