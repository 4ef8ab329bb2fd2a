// Mini mode's entry and exit: the window shrinks to the strip MiniModePicture, above every other
// window, and later gets back its maximised or saved normal bounds and the mode it left.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "modes/dictation/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/timer.h"
#include "platform/values.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {

void WindowFrame::EnterMiniMode() {
  auto& s = app.state;
  Form1& f1 = *app.Form1;
  const float r = s.DpiRatio;
  const PlacingGuard placing(placing_);
  {
    // The place and the strip's size reach the window system as one change.
    const Form::GeometryHold hold(f1);
    // 1, 2.
    f1.MiniModePicture->SetLeft(0);
    f1.MiniModePicture->SetTop(0);
    f1.SetLeft(90 * r);
    f1.SetTop(90 * r);
    // 3. Mini mode remembers the mode it came from; the word views return to mini mode.
    s.LastModeIndex = s.ModeIndex;
    s.ModeIndex = StudyMode::Mini;
    s.TabModeIndex = StudyMode::Mini;
    // 4. The window takes the strip's size, which the strip's layout then fits to the sentence.
    SetWindowWidth(f1.MiniModePicture->Width());
    SetWindowHeight(f1.MiniModePicture->Height());
    SetMiniMode();
  }
  // 5 to 8.
  f1.MiniModePicture->SetVisible(true);
  f1.MiniModePicture->ZOrder(0);
  if (Form15* bar = app.Form15.IfLoaded()) bar->SetVisible(false);
  app.modes().SenPlayCommand_Click();
  f1.SetTopMost(true);
}

void WindowFrame::MiniClose() {
  auto& s = app.state;
  Form1& f1 = *app.Form1;
  WordCard& card = app.wordCard();
  // 1 to 4.
  card.HideWordPictureForm();
  s.ModeIndex = s.LastModeIndex;
  f1.MiniModePicture->SetVisible(false);
  f1.ReadTimer->setEnabled(false);
  f1.Timer12->setEnabled(false);
  app.media().VoicePause();
  {
    // 5, 6. The maximised window over the work area, else the saved normal bounds, reaching the
    // window system as one change.
    const PlacingGuard placing(placing_);
    const Form::GeometryHold hold(f1);
    f1.Move(0, 0);
    // A saved normal size the work area cannot hold gives the maximised bounds, as WinSize does.
    if (s.WindowsMode == "1" || !SavedSizeFits()) {
      SetWindowWidth(ScreenWidth());
      SetWindowHeight(MaximisedHeight());
    } else {
      bool ok = false;
      const float width = ToSingle(s.TM21.number(), &ok);
      if (ok) SetWindowWidth(width);
      const float height = ToSingle(s.TM22.number(), &ok);
      if (ok) SetWindowHeight(height);
      PlaceInsideWorkArea();
    }
  }
  // 7 to 10.
  app.video().SetVideoFormPos();
  app.video().SetNoteVideo();
  card.HideWordPictureForm();
  if (s.CurrentBook == kNoteBook) {
    app.modes().SetNoteTreeView();
  } else {
    app.modes().SetVideoLayout();
  }
  app.dictation().SplitWriteSentence();
  WinMax();
  SetOptionPicture();
  app.modes().SetFoc();
  // 11, 12.
  f1.SetTopMost(false);
  if (s.ModeIndex == StudyMode::Video) {
    Form15& bar = app.Form15.Get();
    PlaceCaptionBar(bar);
    bar.Show();
  }
}

void WindowFrame::PlaceCaptionBar(Form15& bar) {
  Form1& f1 = *app.Form1;
  if (app.media().BackupEngine()) {
    bar.SetTop(f1.Top() + f1.VideoModePicture->Top() + f1.Picture8->Top() + f1.Picture8->Height() - bar.Height());
  } else {
    const sundrel::VideoForm& video = app.VideoForm.Get();
    bar.SetTop(video.Top() + video.Height() - bar.Height());
  }
}

}  // namespace sundrel
