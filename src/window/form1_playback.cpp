// The main window's design: players, timers and stepping buttons.

#include "window/form1.h"

#include "app/app.h"

namespace sundrel {

namespace {

// The element of a design array, created only when no other area of the design made it.
template <typename Array>
auto* EnsureElement(Array& array, int index, QWidget* container) {
  if (auto* existing = array[index]) return existing;
  return array.Add(index, container);
}

}  // namespace

namespace {

CommandButton* Button(QWidget* container, const char* name, const QString& caption, float left, float top) {
  auto* button = new CommandButton(container, name);
  button->Move(left, top, 855, 420);
  button->SetCaption(caption);
  return button;
}

}  // namespace

void Form1::CreatePlaybackControls() {
  const float foot = SenModePicture->Height() - 600;

  // The previous and next buttons of the other sentence panels.
  if (!WriteSenBackCommand) WriteSenBackCommand = Button(WriteModePicture, "WriteSenBackCommand", QStringLiteral("上一句"), 390, foot);
  if (!WriteSenNextCommand) WriteSenNextCommand = Button(WriteModePicture, "WriteSenNextCommand", QStringLiteral("下一句"), 1305, foot);
  if (!WordBackCommand) WordBackCommand = Button(ClickWordModePicture, "WordBackCommand", QStringLiteral("上一句"), 390, foot);
  if (!WordNextCommand) WordNextCommand = Button(ClickWordModePicture, "WordNextCommand", QStringLiteral("下一句"), 1305, foot);
  EnsureElement(WriteCommand, 1, WriteWordModePicture)->Move(390, foot, 855, 420);
  WriteCommand(1).SetCaption(QStringLiteral("上一句"));
  EnsureElement(WriteCommand, 2, WriteWordModePicture)->Move(1305, foot, 855, 420);
  WriteCommand(2).SetCaption(QStringLiteral("下一句"));
  if (!WriteText) {
    WriteText = new TextBox(WriteModePicture, "WriteText");
    WriteText->Move(390, 3000, 8000, 1500);
  }

  // The engine panel: a bubble of its own, hidden until the settings open it.
  PictureBox* engines = EnsureElement(Picture7, 12, this);
  engines->Move(6000, 1200, 2400, 1100);
  engines->SetVisible(false);
  if (!Option4) {
    Option4 = new OptionButton(engines, "Option4");
    Option4->Move(150, 300, 2000, 300);
    Option4->SetCaption(QStringLiteral("默认引擎"));
  }
  if (!Option3) {
    Option3 = new OptionButton(engines, "Option3");
    Option3->Move(150, 650, 2000, 300);
    Option3->SetCaption(QStringLiteral("备用引擎"));
  }
  Option4->SetValue(true);

  // A-B hint bubble of the sentence panel and the full-text tip.
  for (int index : {16, 39}) {
    PictureBox* bubble = EnsureElement(Picture7, index, SenModePicture);
    bubble->Move(0, 0, 2400, 400);
    bubble->SetVisible(false);
  }

  VideoModePicture->SetVisible(false);
  if (!VideoReadCommand) VideoReadCommand = Button(VideoModePicture, "VideoReadCommand", QStringLiteral("播放"), 390, foot);
  if (!VideoPauseCommand) {
    VideoPauseCommand = Button(VideoModePicture, "VideoPauseCommand", QStringLiteral("暂停"), 390, foot);
    VideoPauseCommand->SetVisible(false);
  }

  ResultsPicture = new PictureBox(this, "ResultsPicture");
  ResultsPicture->Move(6000, 1020, 6000, 6000);
  ResultsPicture->SetVisible(false);

  // The full-text and text-view pages (their content is laid out by their own areas).
  AllWordModePicture->SetVisible(false);
  AllWordUpCommand = Button(AllWordModePicture, "AllWordUpCommand", QString(), AllWordModePicture->Width() - 255, 300);
  AllWordUpCommand->Move(AllWordModePicture->Width() - 255, 300, 255, 255);
  AllWordDownCommand = Button(AllWordModePicture, "AllWordDownCommand", QString(), 0, 0);
  AllWordDownCommand->Move(AllWordModePicture->Width() - 255, AllWordModePicture->Height() - 255, 255, 255);

  // Timers: the sentence-end watch, the repeat timers, the deferred-action array.
  if (!ReadTimer) ReadTimer = new Timer(app.timers, 10, this);
  if (!Timer3) Timer3 = new Timer(app.timers, 10, this);
  if (!Timer4) Timer4 = new Timer(app.timers, 10, this);
  if (!Timer5) Timer5 = new Timer(app.timers, 10, this);
  if (!Timer6) Timer6 = new Timer(app.timers, 10, this);
  if (!Timer7) Timer7 = new Timer(app.timers, 10, this);
  if (!Timer9) Timer9 = new Timer(app.timers, 10, this);
  if (!Timer10) Timer10 = new Timer(app.timers, 10, this);
  if (!Timer12) Timer12 = new Timer(app.timers, 10, this);
  // The slots are made with the sentence panels; these are the intervals and kinds playback needs.
  Timer25[21]->setSingleShot(false);  // counts every second while a recording plays
  Timer25[11]->setInterval(2000);  // word browsing: the next word reading
  Timer25[12]->setInterval(2000);  // word browsing: the next sentence reading
  Timer25[21]->setInterval(1000);  // read-aloud time
  Timer25[21]->setEnabled(true);
  Timer25[27]->setInterval(500);   // the first sentence, played half a second after it is shown
  SetFocusTimer = new Timer(app.timers, 500, this);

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
