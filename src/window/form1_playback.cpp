// The main window's design: players, timers and stepping buttons.

#include "window/form1.h"

#include "app/app.h"
#include "window/form1_design.h"

namespace sundrel {

using design::Ensure;
using design::Hidden;

void Form1::CreatePlaybackControls() {
  // The engine panel: a bubble of its own, hidden until the settings open it, with the two
  // engine choices.
  PictureBox* engines = Hidden(Ensure(Picture7, 12, this));
  engines->Move(6000, 1200, 2400, 1100);
  Option4 = new OptionButton(engines, "Option4");
  Option4->Move(150, 300, 2000, 300);
  Option4->SetCaption(QStringLiteral("默认引擎"));
  Option3 = new OptionButton(engines, "Option3");
  Option3->Move(150, 650, 2000, 300);
  Option3->SetCaption(QStringLiteral("备用引擎"));
  Option4->SetValue(true);

  ResultsPicture = Hidden(new PictureBox(this, "ResultsPicture"));
  ResultsPicture->Move(6000, 1020, 6000, 6000);

  // The full-text page's scroll buttons, above and below its thumb's track.
  AllWordModePicture->SetVisible(false);
  AllWordUpCommand = new CommandButton(AllWordModePicture, "AllWordUpCommand");
  AllWordUpCommand->Move(AllWordModePicture->Width() - 255, 300, 255, 255);
  AllWordDownCommand = new CommandButton(AllWordModePicture, "AllWordDownCommand");
  AllWordDownCommand->Move(AllWordModePicture->Width() - 255, AllWordModePicture->Height() - 255, 255, 255);

  // The sentence-end watch. The repeat timers and the Timer25 slots are made with the
  // sentence panels; these are the intervals and kinds playback needs of the slots.
  ReadTimer = new Timer(app.timers, 10, this);
  Timer25[21]->setSingleShot(false);  // read-aloud time: every second while a recording plays
  Timer25[21]->setInterval(1000);
  Timer25[11]->setInterval(2000);     // word browsing: the next word reading
  Timer25[27]->setInterval(500);      // the first sentence, played half a second after it is shown

  ModeControl& modes = app.modes;
  connect(SenBegainCommand, &Control::Click, this, [&modes](int) { modes.SenBegainCommand_Click(); });
  connect(SenPlayCommand, &Control::Click, this, [&modes](int) { modes.SenPlayCommand_Click(); });
  for (CommandButton* back : {SenBackCommand, WriteSenBackCommand, WordBackCommand, &WriteCommand(1)})
    connect(back, &Control::Click, this, [&modes](int) { modes.SenBackCommand_Click(); });
  for (CommandButton* next : {SenNextCommand, WriteSenNextCommand, WordNextCommand, &WriteCommand(2)})
    connect(next, &Control::Click, this, [&modes](int) { modes.SenNextCommand_Click(); });

  connect(ReadTimer, &Timer::tick, this, [this] { app.media.ReadTimer_Timer(); });
  connect(Timer3, &Timer::tick, this, [&modes] { modes.Timer3_Timer(); });
  connect(Timer4, &Timer::tick, this, [&modes] { modes.Timer4_Timer(); });
  connect(Timer5, &Timer::tick, this, [&modes] { modes.Timer5_Timer(); });
  connect(Timer6, &Timer::tick, this, [&modes] { modes.Timer6_Timer(); });
  connect(Timer7, &Timer::tick, this, [&modes] { modes.Timer7_Timer(); });
  connect(Timer9, &Timer::tick, this, [&modes] { modes.Timer9_Timer(); });
  connect(Timer10, &Timer::tick, this, [&modes] { modes.Timer10_Timer(); });
  connect(Timer12, &Timer::tick, this, [&modes] { modes.Timer12_Timer(); });
  for (int i = 0; i < static_cast<int>(Timer25.size()); ++i)
    connect(Timer25[i], &Timer::tick, this, [&modes, i] { modes.Timer25_Timer(i); });
}

}  // namespace sundrel
