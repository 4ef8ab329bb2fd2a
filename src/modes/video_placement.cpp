// The video panel and the course-tree placement: where the media-player window, the caption bar,
// the preview area and the course tree stand for the current mode and lesson.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

void ModeControl::SetMovieSize() {
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  const float r = s.DpiRatio;
  // 1. The notebook book's video is placed by the notebook's own steps.
  if (s.CurrentBook == kNoteBook) return;
  // 2. Outside video mode the video is the preview above the course tree.
  if (s.ModeIndex != StudyMode::Video) {
    if (Form15* bar = app.Form15.IfLoaded()) bar->Hide();
    app.video().SetVideoFormPos();
    app.video().VideoSizeZoom();
    SetVideoLayout();
    return;
  }
  // 3. The video area fills the panel above its control bar.
  PictureBox& area = *form.Picture8;
  const float height = form.VideoModePicture->Height() - form.Picture4->Height() - 520 * r;
  const float width = form.VideoModePicture->Width() - 120 * r;
  if (height >= 0) area.SetHeight(height);
  if (width >= 0) area.SetWidth(width);
  Form15& bar = *app.Form15;
  if (DefaultEngine()) {
    // 4. The media-player window over the video area, the caption bar flush with its bottom.
    sundrel::VideoForm& window = *app.VideoForm;
    window.Show(form);
    window.Move(form.Left() + form.VideoModePicture->Left() + 75 * r, form.Top() + 1385 * r, area.Width(),
                area.Height());
    bar.Show(window);
    bar.SetTop(window.Top() + window.Height() - bar.Height());
    bar.SetLeft(window.Left());
    bar.SetWidth(window.Width());
  } else {
    // 5. The backup engine draws into the video area itself.
    bar.Show(form);
    bar.SetTop(form.Top() + form.VideoModePicture->Top() + area.Top() + area.Height() - bar.Height());
    bar.SetLeft(form.Left() + form.VideoModePicture->Left() + area.Left());
    bar.SetWidth(area.Width());
  }
  // 6.
  app.video().xdp();
}

void ModeControl::PlaceTreeAndPreview(bool video, bool hideOtherwise) {
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  const float r = s.DpiRatio;
  Label& backdrop = form.Label1(elements::kPreviewBackdrop);
  float treeTop = 1020 * r;
  if (video && s.ModeIndex == StudyMode::Video) {
    form.Picture6->SetVisible(false);
    backdrop.SetVisible(false);
    HideVideoForm();
  } else if (video) {
    form.Picture6->SetVisible(true);
    backdrop.SetVisible(true);
    if (s.ModeIndex == StudyMode::Mini) {
      HideVideoForm();
    } else {
      ShowVideoForm();
    }
    treeTop = form.Picture6->Top() + form.Picture6->Height() + 15 * r;
  } else {
    form.Picture6->SetVisible(false);
    backdrop.SetVisible(false);
    if (hideOtherwise) HideVideoForm();
  }
  form.TreeView1->SetTop(treeTop);
  if (s.ModeIndex != StudyMode::Mini) {
    const float height = form.Height() - 400 * r - form.TreeView1->Top();
    if (height >= 0) form.TreeView1->SetHeight(height);
    backdrop.SetHeight(form.Picture6->Height() + 30 * r);
  }
}

void ModeControl::SetVideoLayout() {
  const SharedState& s = app.state;
  const bool video = DefaultEngine() && IsVideoLesson(s.CurrentBook, s.LessonIndex);
  PlaceTreeAndPreview(video, s.ViewMode == 2 && DefaultEngine());
}

void ModeControl::SetNoteTreeView() {
  const SharedState& s = app.state;
  if (s.CurrentBook != kNoteBook) return;
  const bool video = DefaultEngine() && IsVideoLesson(s.NoteCurrentBook, s.NoteLessonIndex.toInt());
  PlaceTreeAndPreview(video, DefaultEngine());
}

void ModeControl::Timer8_Timer() {
  const SharedState& s = app.state;
  app.Form1->Timer8->setEnabled(false);
  if (!DefaultEngine()) return;
  if (s.ModeIndex == StudyMode::Mini) {
    HideVideoForm();
    return;
  }
  if (IsVideoLesson(s.CurrentBook, s.LessonIndex)) {
    ShowVideoForm();
    return;
  }
  if (s.CurrentBook != kNoteBook) HideVideoForm();
}

}  // namespace sundrel
