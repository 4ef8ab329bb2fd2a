// Moving the borderless window by its title strip, title icon or background, and resizing it by
// its grip and edge strips. Where the window system offers it, it leads the move or resize (the
// window then follows the pointer as any other window does, and the place or size it gives is
// read back); elsewhere the window is placed from the drag itself.

#include <QApplication>
#include <QMouseEvent>

#include "app/app.h"
#include "media/caption_bar.h"
#include "media/video_form.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/form_sizing.h"
#include "platform/timer.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"

namespace sundrel {

namespace {

constexpr int kLeftButton = 1;
// A window-system resize counts as ended once no size change came for this long.
constexpr int kSystemResizeRestMs = 250;

Qt::Edges EdgesOf(WindowFrame::ResizeHandle handle) {
  switch (handle) {
    case WindowFrame::ResizeHandle::Grip: return Qt::RightEdge | Qt::BottomEdge;
    case WindowFrame::ResizeHandle::RightEdge: return Qt::RightEdge;
    case WindowFrame::ResizeHandle::BottomEdge: return Qt::BottomEdge;
  }
  return {};
}

int PointerOf(WindowFrame::ResizeHandle handle) {
  switch (handle) {
    case WindowFrame::ResizeHandle::Grip: return vbSizeNWSE;
    case WindowFrame::ResizeHandle::RightEdge: return vbSizeWE;
    case WindowFrame::ResizeHandle::BottomEdge: return vbSizeNS;
  }
  return vbDefault;
}

Control* HandleControl(Form1& f1, WindowFrame::ResizeHandle handle) {
  switch (handle) {
    case WindowFrame::ResizeHandle::Grip: return f1.Image9[1];
    case WindowFrame::ResizeHandle::RightEdge: return f1.Label1[elements::kRightEdgeStrip];
    case WindowFrame::ResizeHandle::BottomEdge: return f1.Label1[elements::kBottomEdgeStrip];
  }
  return nullptr;
}

// Lifts the smallest size that the window system keeps while it leads a resize, at the first
// input the program gets with no button held: the window system has let the pointer go by then.
class SmallestSizeLift : public QObject {
 public:
  SmallestSizeLift(Form1& form, QObject* parent) : QObject(parent), form_(form) {}
  void Arm() {
    if (!armed_) qApp->installEventFilter(this);
    armed_ = true;
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    const bool free = (event->type() == QEvent::MouseMove &&
                       static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) ||
                      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
    if (free && armed_) {
      armed_ = false;
      qApp->removeEventFilter(this);
      SetSmallestUserSize(form_, 0, 0);
    }
    return false;
  }

 private:
  Form1& form_;
  bool armed_ = false;
};

}  // namespace

void WindowFrame::DragSource_MouseDown(float x, float y) {
  DragStartX = x;
  DragStartY = y;
  systemDrag_ = SystemDrag::None;
  resizeEndedBySystem_ = false;
}

void WindowFrame::DragSource_MouseUp() {
  if (systemDrag_ == SystemDrag::Move) systemDrag_ = SystemDrag::None;
}

void WindowFrame::DragSource_MouseMove(DragSource source, int button, float x, float y) {
  auto& s = app.state;
  Form1& f1 = *app.Form1;
  dragSource_ = source;
  // 2. Exactly the left button, and not while the window system leads the move.
  if (button == kLeftButton && systemDrag_ != SystemDrag::Move) {
    if (s.WindowsMode == "0") {
      if (f1.StartSystemMove()) {
        systemDrag_ = SystemDrag::Move;
      } else {
        const PlacingGuard placing(placing_);
        f1.Move(f1.Left() - DragStartX + x, f1.Top() - DragStartY + y);
        s.TM19 = f1.Left();
        s.TM20 = f1.Top();
      }
    }
    PlaceFollowers(source);
  }
  // 3, 4.
  if (source != DragSource::Background) {
    f1.SetMousePointer(vbArrow);
  } else if (s.ModeIndex == StudyMode::Video) {
    for (int tip : {15, 18}) {
      if (PictureBox* bubble = f1.Picture7[tip]; bubble && bubble->Visible()) bubble->SetVisible(false);
    }
  }
}

bool WindowFrame::ShowsNormalWindow() const {
  const Form1* f1 = app.Form1.IfLoaded();
  return f1 && app.state.WindowsMode == "0" && app.state.ModeIndex != StudyMode::Mini &&
         f1->WindowState() != vbMinimized;
}

void WindowFrame::Form_Moved() {
  if (systemDrag_ == SystemDrag::Move) PlaceFollowers(dragSource_);
  // Wherever the move came from (a drag, the window manager's own keys or its hold at a screen
  // edge), the slots keep the place the window stands at.
  if (placing_ || !ShowsNormalWindow()) return;
  app.state.TM19 = app.Form1->Left();
  app.state.TM20 = app.Form1->Top();
}

void WindowFrame::PlaceFollowers(DragSource source) {
  const auto& s = app.state;
  Form1& f1 = *app.Form1;
  const float r = s.DpiRatio;
  const bool defaultEngine = app.modes().DefaultEngine();
  sundrel::VideoForm* video = app.VideoForm.IfLoaded();
  if (defaultEngine && video) {
    if (s.ModeIndex == StudyMode::Mini) {
      video->Hide();
    } else if (s.ModeIndex == StudyMode::Video) {
      video->Move(f1.Left() + f1.VideoModePicture->Left() + 75 * r, f1.Top() + 1385 * r);
    } else {
      video->Move(f1.Left() + 30 * r, f1.Top() + 1020 * r);
    }
  }
  if (source != DragSource::Background) return;
  Form15* bar = app.Form15.IfLoaded();
  if (!bar) return;
  if (defaultEngine) {
    if (s.ModeIndex != StudyMode::Video || !video) return;
    bar->SetTop(video->Top() + video->Height() - bar->Height());
    bar->SetLeft(video->Left());
  } else {
    const PictureBox& area = *f1.Picture8;
    bar->SetTop(f1.Top() + f1.VideoModePicture->Top() + area.Top() + area.Height() - bar->Height());
    bar->SetLeft(f1.Left() + f1.VideoModePicture->Left() + area.Left());
  }
}

void WindowFrame::SetEdgeSkinVisible(bool visible, bool bottomFirst) {
  Form1& f1 = *app.Form1;
  auto setAll = [visible](const ControlArray<Image>& skin) {
    for (Image* piece : skin.Elements()) piece->SetVisible(visible);
  };
  setAll(bottomFirst ? f1.Image5 : f1.Image14);
  setAll(bottomFirst ? f1.Image14 : f1.Image5);
}

void WindowFrame::ResizeHandle_MouseMove(ResizeHandle handle, int button, float x, float y) {
  Form1& f1 = *app.Form1;
  // 1.
  if (Control* control = HandleControl(f1, handle))
    control->SetMousePointer(app.state.WindowsMode == "1" ? vbDefault : PointerOf(handle));
  // 2. Any button, whatever WindowsMode holds. Once the window system has ended a resize it led, the
  // button it took the release of still reads as held until the next press: moves until then are
  // no drag (they would size the window by the pointer's way to wherever it goes next).
  if (button == 0 || systemDrag_ == SystemDrag::Resize || resizeEndedBySystem_) return;
  resizeEndedBySystem_ = false;
  const bool bottomFirst = handle == ResizeHandle::BottomEdge;
  // The window system keeps the smallest window itself while it leads: a size set back by the
  // Resize event would lose against its next step.
  if (app.state.ModeIndex != StudyMode::Mini) SetSmallestUserSize(f1, SmallestWidth(), SmallestHeight());
  if (f1.StartSystemResize(EdgesOf(handle))) {
    systemDrag_ = SystemDrag::Resize;
    if (!smallestSizeLift_) smallestSizeLift_ = new SmallestSizeLift(f1, &f1);
    static_cast<SmallestSizeLift*>(smallestSizeLift_)->Arm();
    SetEdgeSkinVisible(false, bottomFirst);
    return;
  }
  SetSmallestUserSize(f1, 0, 0);
  // Each move adds the pointer's distance past the handle's own left or top edge.
  const PlacingGuard placing(placing_);
  handleResize_ = true;
  const bool wide = handle != ResizeHandle::BottomEdge;
  const bool high = handle != ResizeHandle::RightEdge;
  // The edge strips hide the skin before they size the window, the grip after.
  if (handle != ResizeHandle::Grip) SetEdgeSkinVisible(false, bottomFirst);
  if (wide && f1.Width() + x > 500) SetWindowWidth(f1.Width() + x);
  if (high && f1.Height() + y > 500) SetWindowHeight(f1.Height() + y);
  if (handle == ResizeHandle::Grip) SetEdgeSkinVisible(false, false);
}

void WindowFrame::ResizeHandle_MouseUp() {
  // The window system's resize already ended with its last size change.
  if (resizeEndedBySystem_) {
    resizeEndedBySystem_ = false;
    return;
  }
  systemDrag_ = SystemDrag::None;
  handleResize_ = false;
  Form1& f1 = *app.Form1;
  // 1, 2, 3.
  WinMax();
  SetEdgeSkinVisible(true, false);
  app.state.TM21 = f1.Width();
  app.state.TM22 = f1.Height();
}

void WindowFrame::Form_SystemResized() {
  if (systemDrag_ != SystemDrag::Resize && !resizeEndedBySystem_) {
    // A size the window system gave outside a drag of the handles (its own keys or pointer
    // bindings, or a size it would not grant) is what the slots keep; a drag of the handles
    // keeps its size on release.
    if (placing_ || handleResize_ || !ShowsNormalWindow()) return;
    app.state.TM21 = app.Form1->Width();
    app.state.TM22 = app.Form1->Height();
    return;
  }
  // A size change after the rest belongs to the same resize: it ends again once it rests.
  systemDrag_ = SystemDrag::Resize;
  resizeEndedBySystem_ = false;
  if (!systemResizeRest_) {
    systemResizeRest_ = new Timer(app.timers, kSystemResizeRestMs, &app.Form1.Get());
    QObject::connect(systemResizeRest_, &Timer::tick, [this] { EndSystemResize(); });
  }
  systemResizeRest_->setEnabled(false);
  systemResizeRest_->setEnabled(true);
}

void WindowFrame::EndSystemResize() {
  systemResizeRest_->setEnabled(false);
  if (systemDrag_ != SystemDrag::Resize) return;
  // The size kept is the one the window shows; the Resize event applies the minimum once more
  // now that the window system no longer leads.
  Form1& f1 = *app.Form1;
  TakeShownGeometry(f1);
  Form_Resize();
  ResizeHandle_MouseUp();
  resizeEndedBySystem_ = true;
}

}  // namespace sundrel
