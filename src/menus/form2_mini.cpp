// The mini strip's menu: previous and next sentence, read, pause and go on, the loop at the end
// of a lesson, and leaving mini mode. None of the transport items stops a running reading first:
// they hand over to the main window's stepping, which starts the new reading in its place.

#include "app/app.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"

namespace sundrel {

namespace {

const QString kPauseCaption = QStringLiteral("暂停");

}  // namespace

void Form2::ConnectMiniMenu() {
  connect(MiniBack, &MenuItem::Click, this, [this](int) { app.modes().SenBackCommand_Click(); });
  connect(MiniNext, &MenuItem::Click, this, [this](int) { MiniNext_Click(); });
  connect(MiniPlay, &MenuItem::Click, this, [this](int) { app.modes().SenPlayCommand_Click(); });
  connect(MiniPause, &MenuItem::Click, this, [this](int) { MiniPause_Click(); });
  LessonReturnSet.Connect(&MenuItem::Click, this, [this](int index) {
    if (index == 0 || index == 1) ChooseIn(LessonReturnSet, index, [this, index] { app.state.MiniNextLesson = index; });
  });
  MiniExit.Connect(&MenuItem::Click, this, [this](int) { MiniExit_Click(); });
}

void Form2::MiniNext_Click() {
  // The caption names what the click does; ShowCurrentSen sets it for every sentence.
  const QString& action = MiniNext->Caption();
  if (action == QStringLiteral("下一句")) {
    app.modes().SenNextCommand_Click();
  } else if (action == QStringLiteral("下一课")) {
    app.modes().SenBegainCommand_Click();
  } else if (action == QStringLiteral("首句")) {
    app.modes().SenFrist();
  }
}

void Form2::MiniPause_Click() {
  auto& form = app.Form1.Get();
  if (MiniPause->Caption() == kPauseCaption) {
    MiniPause->SetCaption(QStringLiteral("继续"));
    form.Timer12->setEnabled(false);
    form.ReadTimer->setEnabled(false);
    app.media().VoicePause();
  } else {
    MiniPause->SetCaption(kPauseCaption);
    app.media().VoicePlay();
    form.ReadTimer->setEnabled(true);
  }
}

void Form2::MiniExit_Click() {
  app.frame().MiniClose();
  app.frame().PlaceCaptionBar(app.Form15.Get());
}

}  // namespace sundrel
