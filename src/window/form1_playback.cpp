// The main window's design: players, timers and stepping buttons.

#include "app/app.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "window/form1.h"
#include "window/form1_design.h"
#include "window/form1_elements.h"

namespace sundrel {

using design::Hidden;

// Builds the engine panel, the full-text scroll buttons and the window's timers, then wires
// buttons and ticks to the mode control and the media object. It must run after
// CreateSentenceControls, because it reads the size of AllWordModePicture and connects step
// buttons such as SenBackCommand and WriteCommand(1), which are created there.
void Form1::CreatePlaybackControls() {
  // The engine panel: a bubble of its own, hidden until the settings open it, with the two
  // engine choices.
  PictureBox* engines = Hidden(Picture7.Add(elements::kEnginePanel, this));
  engines->Move(6000, 1200, 2400, 1100);
  Option4 = new OptionButton(engines, "Option4");
  Option4->Move(150, 300, 2000, 300);
  Option4->SetCaption(QStringLiteral("默认引擎"));
  Option3 = new OptionButton(engines, "Option3");
  Option3->Move(150, 650, 2000, 300);
  Option3->SetCaption(QStringLiteral("备用引擎"));
  // Marks the default engine as chosen. The engine handlers below listen to MouseUp, so setting
  // the value from code does not run them.
  Option4->SetValue(true);

  ResultsPicture = Hidden(new PictureBox(this, "ResultsPicture"));
  ResultsPicture->Move(6000, 1020, 6000, 6000);

  // The full-text page's scroll buttons, above and below its thumb's track.
  AllWordUpCommand = new CommandButton(AllWordModePicture, "AllWordUpCommand");
  // Flush with the panel's right edge: in a panel 9120 wide the button starts at 8865. The width
  // is read once, so a later resize of the panel leaves the button where it is.
  AllWordUpCommand->Move(AllWordModePicture->Width() - 255, 300, 255, 255);
  AllWordDownCommand = new CommandButton(AllWordModePicture, "AllWordDownCommand");
  AllWordDownCommand->Move(AllWordModePicture->Width() - 255, AllWordModePicture->Height() - 255, 255, 255);

  // The window's timers; all of them are the window's, whoever starts them.
  auto oneShot = [this](int interval) {
    auto* timer = new Timer(app.timers, interval, this);
    timer->setSingleShot(true);
    return timer;
  };
  ReadTimer = new Timer(app.timers, 10, this);  // the sentence-end watch
  Timer3 = oneShot(10);
  Timer4 = oneShot(10);
  Timer5 = oneShot(10);
  Timer6 = oneShot(10);
  Timer7 = oneShot(10);
  Timer9 = oneShot(10);
  Timer10 = oneShot(10);
  Timer11 = oneShot(1000);
  Timer12 = oneShot(10);
  Timer18 = oneShot(100);
  Timer19 = oneShot(50);
  SetFocusTimer = oneShot(500);
  Timer25.resize(kTimer25Count);
  // The loop needs the reference, since a copied pointer would leave the vector's slots null.
  // Slots start as one-shots with interval 0; the table below then changes the ones it names, and
  // a repeating entry turns single-shot off again.
  for (Timer*& slot : Timer25) slot = oneShot(0);
  for (const Timer25Design& design : kTimer25Slots) {
    Timer25[design.slot]->setInterval(design.intervalMs);
    Timer25[design.slot]->setSingleShot(!design.repeats);
  }

  connect(Timer25[kHideFirstNotices], &Timer::tick, this, [this] {
    for (int i : {19, 28, 29}) Picture7(i).SetVisible(false);
  });
  connect(Timer25[kHideEndHints], &Timer::tick, this, [this] {
    Picture7(elements::kVideoLessonEndHint).SetVisible(false);
    Picture7(elements::kLessonEndHint).SetVisible(false);
  });

  // The lambdas capture this reference, so the same ModeControl object has to live as long as the
  // window sends events. app.media() is instead asked for at each event.
  ModeControl& modes = app.modes();
  connect(SenBegainCommand, &Control::Click, this, [&modes](int) { modes.SenBegainCommand_Click(); });
  connect(SenPlayCommand, &Control::Click, this, [&modes](int) { modes.SenPlayCommand_Click(); });
  for (CommandButton* back : {SenBackCommand, WriteSenBackCommand, WordBackCommand, &WriteCommand(1)})
    connect(back, &Control::Click, this, [&modes](int) { modes.SenBackCommand_Click(); });
  for (CommandButton* next : {SenNextCommand, WriteSenNextCommand, WordNextCommand, &WriteCommand(2)})
    connect(next, &Control::Click, this, [&modes](int) { modes.SenNextCommand_Click(); });

  connect(Option3, &Control::MouseUp, this, [this](int, int, int, float, float) { app.media().Option3_MouseUp(); });
  connect(Option4, &Control::MouseUp, this, [this](int, int, int, float, float) { app.media().Option4_MouseUp(); });
  connect(ReadTimer, &Timer::tick, this, [this] { app.media().ReadTimer_Timer(); });
  connect(Timer3, &Timer::tick, this, [&modes] { modes.Timer3_Timer(); });
  connect(Timer4, &Timer::tick, this, [&modes] { modes.Timer4_Timer(); });
  connect(Timer5, &Timer::tick, this, [&modes] { modes.Timer5_Timer(); });
  connect(Timer6, &Timer::tick, this, [&modes] { modes.Timer6_Timer(); });
  connect(Timer7, &Timer::tick, this, [&modes] { modes.Timer7_Timer(); });
  connect(Timer9, &Timer::tick, this, [&modes] { modes.Timer9_Timer(); });
  connect(Timer10, &Timer::tick, this, [&modes] { modes.Timer10_Timer(); });
  connect(Timer12, &Timer::tick, this, [&modes] { modes.Timer12_Timer(); });
  // This includes the two slots connected above. Qt calls slots in the order of connection, so
  // their bubbles are already hidden when Timer25_Timer runs. The index is captured by value
  // because i changes on each pass.
  for (int i = 0; i < kTimer25Count; ++i)
    connect(Timer25[i], &Timer::tick, this, [&modes, i] { modes.Timer25_Timer(i); });
}

}  // namespace sundrel
