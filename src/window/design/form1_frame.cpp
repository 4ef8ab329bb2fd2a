// The window frame's design: the title buttons beside ExitCommand, the resize grip and the two edge
// strips, and the mouse events by which the title strip, the title icon and the background move the
// window and the handles resize it.

#include "app/app.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"

namespace sundrel {

namespace {

CommandButton* TitleButton(Form1* form, const char* name, const QString& caption, float left, float top,
                           float height) {
  auto* button = new CommandButton(form, name);
  button->Move(left, top, 465, height);
  button->SetCaption(caption);
  return button;
}

// A skin piece of the frame, its picture stretched to its design size.
Image* SkinPiece(Image* piece, Form1& form, const QString& picture, float left, float top, float width,
                 float height) {
  piece->SetStretch(true);
  piece->LoadPicture(form.app.Path(QStringLiteral("Bitmap\\") + picture));
  piece->Move(left, top, width, height);
  return piece;
}

// A label of the bottom bar.
Label* BarLabel(Label* label, const QString& caption, float left, float top, float width, float height) {
  label->Move(left, top, width, height);
  label->SetBackStyle(0);
  label->SetFont(design::kSmallFont);
  label->SetCaption(caption);
  label->SetAutoSize(true);
  return label;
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

  // The skin: the templates of the title strip and the four edges, the divider beside the left
  // column, the corner pieces. The layout pass tiles the templates along the window's edges.
  SkinPiece(FaceImage.Add(0, this), *this, QStringLiteral("SkinFace.png"), 10545, 0, 1380, 1050);
  SkinPiece(Image8.Add(0, this), *this, QStringLiteral("SkinLeft.png"), 0, 405, 15, 1065);
  SkinPiece(Image14.Add(0, this), *this, QStringLiteral("SkinRight.png"), 13875, 90, 15, 1065);
  SkinPiece(Image5.Add(0, this), *this, QStringLiteral("SkinBottom.png"), 225, 9870, 3150, 405);
  SkinPiece(Image6.Add(0, this), *this, QStringLiteral("SkinDivider.png"), 2835, 1650, 330, 1035);
  SkinPiece(Image9.Add(0, this), *this, QStringLiteral("SkinCorner.png"), 0, 9780, 240, 495);
  SkinPiece(Image9.Add(2, this), *this, QStringLiteral("SkinTopRight.png"), 13320, 0, 15, 405);
  // The transparent strip over the divider.
  EdgeStrip(Label1.Add(elements::kDividerStrip, this), 3065, 1665, 15, 7095);
  // The bottom bar: the version and the support link.
  BarLabel(Label1.Add(elements::kVersionLabel, this), QStringLiteral("版本： 1.0"), 330, 8850, 900, 180);
  mailLabel = BarLabel(new Label(this, "mailLabel"), QString(), 2550, 8280, 90, 180);

  // The resize handles: the grip at the bottom-right corner, the right and the bottom edge.
  Image* grip = SkinPiece(Image9.Add(1, this), *this, QStringLiteral("SkinGrip.png"), 3465, 9810, 375, 465);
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
  // The icons' one set of handlers, the title icon's drag among them.
  Commands& commands = app.commands();
  IconImage.Connect(&Control::MouseDown, this, [&commands](int index, int, int, float x, float y) {
    commands.IconImage_MouseDown(index, x, y);
  });
  IconImage.Connect(&Control::MouseMove, this, [&commands](int index, int button, int, float x, float y) {
    commands.IconImage_MouseMove(index, button, x, y);
  });
  IconImage.Connect(&Control::MouseUp, this, [&commands](int index) { commands.IconImage_MouseUp(index); });
  IconImage.Connect(&Control::DblClick, this, [&commands](int index) { commands.IconImage_DblClick(index); });

  // Resizing: the grip (Image9's other elements are skin) and the two edge strips.
  auto sizer = [&frame](Handle handle) {
    return [&frame, handle](int, int button, int, float x, float y) {
      frame.ResizeHandle_MouseMove(handle, button, x, y);
    };
  };
  // A press on a handle starts a drag of its own, as a press on the title strip does.
  connect(grip, &Control::MouseDown, this, press);
  connect(grip, &Control::MouseMove, this, sizer(Handle::Grip));
  connect(grip, &Control::MouseUp, this, [&frame] { frame.ResizeHandle_MouseUp(); });
  // The labels' one set of press, move and release handlers, the two edge strips among them.
  Label1.Connect(&Control::MouseDown, this,
                 [&commands](int index, int, int, float x, float y) { commands.Label1_MouseDown(index, x, y); });
  Label1.Connect(&Control::MouseMove, this, [&commands](int index, int button, int, float x, float y) {
    commands.Label1_MouseMove(index, button, x, y);
  });
  Label1.Connect(&Control::MouseUp, this, [&commands](int index) { commands.Label1_MouseUp(index); });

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
