// The window frame's design: the title buttons beside ExitCommand, the resize grip and the two edge
// strips, and the mouse events by which the title strip, the title icon and the background move the
// window and the handles resize it.

#include "app/app.h"
#include "window/form1.h"
#include "window/form1_elements.h"
#include "window/window_frame.h"

namespace sundrel {

namespace {

CommandButton* TitleButton(Form1* form, const char* name, const QString& caption, float left, float top,
                           float height) {
  auto* button = new CommandButton(form, name);
  button->Move(left, top, 465, height);
  button->SetCaption(caption);
  return button;
}

// A strip along an edge that catches the pointer and shows nothing.
Label* EdgeStrip(Label* strip, float left, float top, float width, float height) {
  strip->Move(left, top, width, height);
  strip->SetBackStyle(0);
  return strip;
}

}  // namespace

void Form1::CreateFrameControls() {
  // The Resize handler puts them at the right edge, left of ExitCommand.
  MiniCommand = TitleButton(this, "MiniCommand", QStringLiteral("—"), 10470, 0, 315);
  MaxCommand = TitleButton(this, "MaxCommand", QStringLiteral("□"), 10935, 0, 315);
  NormalCommand = TitleButton(this, "NormalCommand", QStringLiteral("▣"), 10935, 15, 300);
  NormalCommand->SetVisible(false);

  // The resize handles: the grip at the bottom-right corner, the right and the bottom edge.
  Image* grip = Image9.Add(1, this);
  grip->Move(3465, 9810, 375, 465);
  EdgeStrip(Label1.Add(elements::kRightEdgeStrip, this), 14910, 0, 90, 180);
  EdgeStrip(Label1.Add(elements::kBottomEdgeStrip, this), 13950, 2310, 600, 120);

  WindowFrame& frame = app.frame();
  using Source = WindowFrame::DragSource;
  using Handle = WindowFrame::ResizeHandle;
  connect(MaxCommand, &Control::Click, this, [&frame](int) { frame.MaxCommand_Click(); });
  connect(NormalCommand, &Control::Click, this, [&frame](int) { frame.NormalCommand_Click(); });
  connect(MiniCommand, &Control::Click, this, [&frame](int) { frame.MiniCommand_Click(); });
  for (CommandButton* button : {MiniCommand, MaxCommand, NormalCommand})
    connect(button, &Control::MouseMove, this, [&frame] { frame.TitleButton_MouseMove(); });

  // Moving: the title strip, the background and the title icon.
  auto press = [&frame](int, int, int, float x, float y) { frame.DragSource_MouseDown(x, y); };
  auto release = [&frame] { frame.DragSource_MouseUp(); };
  auto toggle = [&frame] { frame.ToggleMaximised(); };
  auto mover = [&frame](Source source) {
    return [&frame, source](int, int button, int, float x, float y) {
      frame.DragSource_MouseMove(source, button, x, y);
    };
  };
  FaceImage.Connect(&Control::MouseDown, this, press);
  FaceImage.Connect(&Control::MouseMove, this, mover(Source::FaceImage));
  FaceImage.Connect(&Control::MouseUp, this, release);
  FaceImage.Connect(&Control::DblClick, this, toggle);
  connect(this, &Control::MouseDown, this, press);
  connect(this, &Control::MouseMove, this, mover(Source::Background));
  connect(this, &Control::MouseUp, this, release);
  connect(this, &Control::DblClick, this, toggle);
  // IconImage's handlers act for the title icon, element 20, only.
  constexpr int kTitleIcon = 20;
  IconImage.Connect(&Control::MouseDown, this, [&frame](int index, int, int, float x, float y) {
    if (index == kTitleIcon) frame.DragSource_MouseDown(x, y);
  });
  IconImage.Connect(&Control::MouseMove, this, [&frame](int index, int button, int, float x, float y) {
    if (index == kTitleIcon) frame.DragSource_MouseMove(Source::TitleIcon, button, x, y);
  });
  IconImage.Connect(&Control::MouseUp, this, [&frame](int index) {
    if (index == kTitleIcon) frame.DragSource_MouseUp();
  });
  IconImage.Connect(&Control::DblClick, this, [&frame](int index) {
    if (index == kTitleIcon) frame.ToggleMaximised();
  });

  // Resizing: the grip (Image9's other elements are skin) and the two edge strips.
  auto sizer = [&frame](Handle handle) {
    return [&frame, handle](int, int button, int, float x, float y) {
      frame.ResizeHandle_MouseMove(handle, button, x, y);
    };
  };
  connect(grip, &Control::MouseMove, this, sizer(Handle::Grip));
  connect(grip, &Control::MouseUp, this, [&frame] { frame.ResizeHandle_MouseUp(); });
  Label1.Connect(&Control::MouseMove, this, [&frame](int index, int button, int, float x, float y) {
    if (index == elements::kRightEdgeStrip) frame.ResizeHandle_MouseMove(Handle::RightEdge, button, x, y);
    if (index == elements::kBottomEdgeStrip) frame.ResizeHandle_MouseMove(Handle::BottomEdge, button, x, y);
  });
  Label1.Connect(&Control::MouseUp, this, [&frame](int index) {
    if (index == elements::kRightEdgeStrip || index == elements::kBottomEdgeStrip) frame.ResizeHandle_MouseUp();
  });

  // The window system's own changes of place and size.
  connect(this, &Form::Resize, this, [&frame] {
    frame.Form_SystemResized();
    frame.Form_Resize();
  });
  connect(this, &Form::Moved, this, [&frame] { frame.Form_Moved(); });
  connect(this, &Form::Activate, this, [&frame] { frame.Form_Activate(); });
  connect(this, &Form::Deactivate, this, [&frame] { frame.Form_Deactivate(); });
}

}  // namespace sundrel
