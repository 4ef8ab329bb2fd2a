// The control bar under the video in video mode. Continuous play runs under the video follow
// timer; the bar starts and stops it and steps through the sentences, each step ending continuous
// play with a single reading under the sentence-end watch.
//
// Three states: stopped (play button shown, follow timer off), continuous play (pause button,
// follow timer on) and a single reading (the watch on). The play and pause buttons take turns:
// exactly one of them shows.

#include "app/app.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

void ShowPlayButton(Form1& form, bool play) {
  form.VideoReadCommand->SetVisible(play);
  form.VideoPauseCommand->SetVisible(!play);
}

void HideSubtitleTip(Form1& form) { form.Picture7(elements::kVideoSubtitleTip).SetVisible(false); }

// A step ends continuous play and any reading, showing the pause button for the reading to come.
void StopForStep(App& app) {
  Form1& form = app.Form1.Get();
  form.ReadTimer->setEnabled(false);
  app.video().VideoTimer.setEnabled(false);
  app.media().VoicePause();
  ShowPlayButton(form, false);
}

}  // namespace

void Video::VideoPauseCommand_Click() {
  Form1& form = app.Form1.Get();
  ShowPlayButton(form, true);
  app.media().VoicePause();
  VideoTimer.setEnabled(false);
  // A single reading paused here keeps its watch, idle while the position stands still.
  HideSubtitleTip(form);
}

void Video::VideoPlayCommand_Click() {
  Form1& form = app.Form1.Get();
  form.ReadTimer->setEnabled(false);
  VideoTimer.setEnabled(false);
  app.modes().SenPlayCommand_Click();
  HideSubtitleTip(form);
}

void Video::VideoPlayCommand_MouseDown(int button) { app.presentation().SenPlayCommand_MouseDown(button); }

void Video::VideoBegainCommand_Click() {
  Form1& form = app.Form1.Get();
  StopForStep(app);
  app.modes().SenFrist();
  app.media().VoicePause();
  ShowPlayButton(form, true);
  HideSubtitleTip(form);
}

void Video::VideoBackCommand_Click() {
  Form1& form = app.Form1.Get();
  StopForStep(app);
  if (form.SenBackCommand->Enabled()) app.modes().SenBackCommand_Click();
  HideSubtitleTip(form);
}

void Video::VideoNextCommand_Click() {
  Form1& form = app.Form1.Get();
  StopForStep(app);
  if (form.SenNextCommand->Enabled()) {
    app.modes().SenNextCommand_Click();
  } else if (app.Form2->AutoNextLesson->Checked()) {
    app.library().IntoNextLesson();
  } else {
    app.modes().SenFrist();
  }
  HideSubtitleTip(form);
}

}  // namespace sundrel
