// The main window's design: the engine panel, the full-text page's scroll buttons and the stepping
// buttons.

#include "app/app.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "media/playback.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/design/form1_design.h"

namespace sundrel {

using design::Hidden;

namespace {

constexpr qint32 kEnginePanelColour = RGB(240, 245, 251);

}  // namespace

void Form1::CreatePlaybackControls() {
  // The engine panel, hidden until the settings open it: its title and close icon, and the frame
  // "发音引擎" with the two engine choices.
  PictureBox* engines = Hidden(Picture7.Add(elements::kEnginePanel, this));
  engines->Move(6000, 1200, 2700, 1800);
  engines->SetBorderStyle(1);
  engines->SetBackColor(kEnginePanelColour);
  design::CaptionLabel(Label1, elements::kEngineTitle, engines, QStringLiteral("选择发音引擎"), 120, 60,
                       design::kTitleFont);
  design::RowButton(Command12.Add(elements::kEngineClose, engines), 2040, 0, QStringLiteral("×"), 645, 315);
  PictureBox* choice = design::Frame(Frame1.Add(elements::kEngineFrame, engines), 120, 420, 2460, 1260,
                                     QStringLiteral("发音引擎"), kEnginePanelColour);
  Option4 = new OptionButton(choice, "Option4");
  Option4->Move(240, 360, 2000, 300);
  Option4->SetCaption(QStringLiteral("默认引擎"));
  Option3 = new OptionButton(choice, "Option3");
  Option3->Move(240, 780, 2000, 300);
  Option3->SetCaption(QStringLiteral("备用引擎"));
  for (OptionButton* option : {Option4, Option3}) option->SetBackColor(kEnginePanelColour);
  Option4->SetValue(true);

  ResultsPicture = Hidden(new PictureBox(this, "ResultsPicture"));
  ResultsPicture->Move(6000, 1020, 6000, 6000);

  // The full-text page's scroll buttons in its viewport, above and below its thumb's track.
  AllWordUpCommand = new CommandButton(AllWordTextPicture, "AllWordUpCommand");
  AllWordUpCommand->Move(8610, 0, 240, 255);
  AllWordUpCommand->SetCaption(QStringLiteral("▲"));
  AllWordDownCommand = new CommandButton(AllWordTextPicture, "AllWordDownCommand");
  AllWordDownCommand->Move(8610, 5940, 240, 255);
  AllWordDownCommand->SetCaption(QStringLiteral("▼"));
  FullText& page = app.fullText();
  connect(AllWordUpCommand, &Control::Click, this, [&page](int) { page.AllWordUpCommand_Click(); });
  connect(AllWordDownCommand, &Control::Click, this, [&page](int) { page.AllWordDownCommand_Click(); });

  ModeControl& modes = app.modes();
  connect(SenBegainCommand, &Control::Click, this, [&modes](int) { modes.SenBegainCommand_Click(); });
  connect(SenPlayCommand, &Control::Click, this, [&modes](int) { modes.SenPlayCommand_Click(); });
  // Free spelling's two (WriteSenBackCommand, WriteSenNextCommand) also look after its typing box:
  // form1_spelling.cpp.
  for (CommandButton* back : {SenBackCommand, WordBackCommand, &WriteCommand(1)})
    connect(back, &Control::Click, this, [&modes](int) { modes.SenBackCommand_Click(); });
  for (CommandButton* next : {SenNextCommand, WordNextCommand, &WriteCommand(2)})
    connect(next, &Control::Click, this, [&modes](int) { modes.SenNextCommand_Click(); });

  connect(Option3, &Control::MouseUp, this, [this](int, int, int, float, float) { app.media().Option3_MouseUp(); });
  connect(Option4, &Control::MouseUp, this, [this](int, int, int, float, float) { app.media().Option4_MouseUp(); });
}

}  // namespace sundrel
