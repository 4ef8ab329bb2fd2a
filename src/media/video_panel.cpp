// The video panel's small handlers: the control bar (the word card and the tips go when the
// pointer comes onto it, the two subtitle check images, the end-of-lesson tip over the next
// button), the backup engine's video surfaces (Picture8 under the caption bar, Picture9 inside
// it, the floating frame Picture13) and SetNoteVideo, which shows a notebook sentence's video.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

constexpr int kLeftButton = 1;
constexpr float kHoverBelow = 90;

}  // namespace

void Video::Picture4_MouseDown() { app.wordCard().HideWordPictureForm(); }

void Video::Picture4_MouseMove() {
  Form1& form = *app.Form1;
  for (auto tip : {elements::kVideoLessonEndHint, elements::kVideoSubtitleTip, elements::kSegmentTip})
    form.Picture7(tip).SetVisible(false);
  if (!app.state.WordEditMode) app.wordCard().HideWordPictureForm();
}

void Video::VideoNextCommand_MouseMove() {
  Form1& form = *app.Form1;
  // Only on the lesson's last sentence: a further click goes on to the next lesson.
  if (app.state.f != LessonView(form).sentenceCount()) return;
  form.Picture7(elements::kVideoLessonEndHint).SetVisible(true);
  form.Timer25[Form1::kHideEndHints]->setEnabled(true);
}

void Video::Picture9_Click() {
  if (app.Form1->VideoReadCommand->Visible()) {
    app.modes().VideoReadCommand_Click();
  } else {
    VideoPauseCommand_Click();
  }
  app.wordCard().HideWordPictureForm();
}

void Video::Picture13_MouseDown(float x, float y) {
  WindowFrame& frame = app.frame();
  frame.DragStartX = x;
  frame.DragStartY = y;
}

void Video::Picture13_MouseMove(int button, float x, float y) {
  if (button != kLeftButton) return;
  const WindowFrame& frame = app.frame();
  PictureBox& picture = *app.Form1->Picture13;
  picture.Move(picture.Left() - frame.DragStartX + x, picture.Top() - frame.DragStartY + y);
}

void Video::Picture8_MouseMove() {
  // 1-3. Off the caption (90 twips below it still on), the word card goes.
  app.Form1->Picture7(elements::kSegmentTip).SetVisible(false);
  if (InCaptionArea(PointerTwips(app.state.DpiRatio), kHoverBelow)) return;
  if (!app.state.WordEditMode) app.wordCard().HideWordPictureForm();
}

void Video::Picture8_MouseUp() {
  const int word = CaptionWordAt(PointerTwips(app.state.DpiRatio));
  if (word == 0) return;
  app.Form15->VideoIndex = word;
  app.wordCard().VideoWord(word);
}

void Video::SetNoteVideo() {
  const SharedState& s = app.state;
  // 1, 2.
  if (s.CurrentBook != kNoteBook || app.media().BackupEngine()) return;
  // 3.
  if (s.ModeIndex == StudyMode::Mini) {
    if (sundrel::VideoForm* window = app.VideoForm.IfLoaded()) window->Hide();
    return;
  }
  // 4. A sentence from a video lesson shows its video in every mode; 5. any other changes nothing.
  if (!app.modes().IsVideoLesson(s.NoteCurrentBook, s.NoteLessonIndex.toInt())) return;
  app.VideoForm->Show(*app.Form1);
  VideoSizeZoom();
}

}  // namespace sundrel
