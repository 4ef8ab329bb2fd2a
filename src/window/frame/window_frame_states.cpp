// The window's states: maximised to the work area, the saved normal place and size, minimised, and
// the Resize event that keeps the frame's own pieces at the edges.

#include <QGuiApplication>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/app.h"
#include "app/platform.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video_form.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/timer.h"
#include "platform/units.h"
#include "platform/values.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

// The design size of the normal window a first restore gives, in twips before the screen's ratio.
constexpr float kDefaultWidth = 14700, kDefaultHeight = 10200;

// A value kept in single precision, as the slots hold a computed place or size.
Loose SingleValue(double value) { return Loose(static_cast<double>(static_cast<float>(value))); }

// The taskbar's height times 15, a 16-bit whole number; nothing when it does not fit.
std::optional<short> TaskbarTimes15(short taskbar) {
  const int product = taskbar * 15;
  if (product > std::numeric_limits<short>::max() || product < std::numeric_limits<short>::min())
    return std::nullopt;
  return static_cast<short>(product);
}

}  // namespace

WindowFrame::WindowFrame(App& app_) : app(app_) {}

WindowFrame::~WindowFrame() = default;

float WindowFrame::ScreenWidth() const {
  return static_cast<float>(PixelsToTwips(app.platform.screenGeometry().width()));
}

float WindowFrame::ScreenHeight() const {
  return static_cast<float>(PixelsToTwips(app.platform.screenGeometry().height()));
}

// The screen's pixels here are the display's own: one is 15 x DpiRatio twips, so that a taskbar
// of 40 pixels is 40 pixels whatever scaling the screen uses.
short WindowFrame::GetTaskbarHeight() const {
  const QRect work = app.platform.workArea();
  const double twipsPerPixel = kTwipsPerPixel * app.state.DpiRatio;
  if (twipsPerPixel <= 0) return 0;
  const double workBottom = PixelsToTwips(work.y() + work.height()) / twipsPerPixel;
  const double height = RoundEven(ScreenHeight() / twipsPerPixel - workBottom);
  if (height > std::numeric_limits<short>::max() || height < std::numeric_limits<short>::min()) return 0;
  return static_cast<short>(height);
}

// The work area in twips; nothing where the platform knows of none (the window then keeps the
// design's smallest size and the saved place as it is).
std::optional<QRectF> WindowFrame::WorkAreaTwips() const {
  const QRect work = app.platform.workArea();
  if (work.isEmpty()) return std::nullopt;
  return QRectF(PixelsToTwips(work.x()), PixelsToTwips(work.y()), PixelsToTwips(work.width()),
                PixelsToTwips(work.height()));
}

float WindowFrame::SmallestWidth() const {
  const float smallest = kMinimumWidth * app.state.DpiRatio;
  const auto work = WorkAreaTwips();
  return work ? std::min(smallest, static_cast<float>(work->width())) : smallest;
}

float WindowFrame::SmallestHeight() const {
  const float smallest = kMinimumHeight * app.state.DpiRatio;
  const auto work = WorkAreaTwips();
  return work ? std::min(smallest, static_cast<float>(work->height())) : smallest;
}

bool WindowFrame::SavedSizeFits() const {
  const auto& s = app.state;
  const auto work = WorkAreaTwips();
  return !work || (s.TM21.number() <= work->width() && s.TM22.number() <= work->height());
}

void WindowFrame::PlaceInsideWorkArea() {
  const auto& s = app.state;
  Form1& f1 = *app.Form1;
  double left = s.TM19.number(), top = s.TM20.number();
  if (const auto work = WorkAreaTwips()) {
    // A window wider or taller than the work area keeps its top left corner on it.
    left = std::max(work->left(), std::min(left, work->right() - f1.Width()));
    top = std::max(work->top(), std::min(top, work->bottom() - f1.Height()));
  }
  // A place beyond single precision is one the window cannot take.
  bool ok = false;
  const float x = ToSingle(left, &ok);
  if (ok) f1.SetLeft(x);
  const float y = ToSingle(top, &ok);
  if (ok) f1.SetTop(y);
}

float WindowFrame::MaximisedHeight() const {
  const auto taskbar = TaskbarTimes15(GetTaskbarHeight());
  return ScreenHeight() - static_cast<float>(taskbar.value_or(0)) * app.state.DpiRatio;
}

void WindowFrame::SetWindowWidth(float width) {
  app.Form1->SetWidth(width);
  Form_Resize();
}

void WindowFrame::SetWindowHeight(float height) {
  app.Form1->SetHeight(height);
  Form_Resize();
}

void WindowFrame::MaxCommand_Click() {
  auto& s = app.state;
  Form1& f1 = *app.Form1;
  systemDrag_ = SystemDrag::None;
  resizeEndedBySystem_ = false;
  const PlacingGuard placing(placing_);
  // 1.
  s.WindowsMode = QStringLiteral("1");
  {
    // The place and the size reach the window system as one change.
    const Form::GeometryHold hold(f1);
    // 3. The screen's corner, whatever the work area's origin.
    f1.Move(0, 0);
    // 4, 5.
    SetWindowWidth(ScreenWidth());
    if (TaskbarTimes15(GetTaskbarHeight())) SetWindowHeight(MaximisedHeight());
  }
  // 2. After the buttons have their places at the new size (see ShowSizeButton).
  ShowSizeButton();
  // 6.
  WinMax();
  // The word card stood beside a word of the window as it was.
  app.wordCard().HideWordPictureForm();
}

void WindowFrame::NormalCommand_Click() {
  // 1.
  app.state.WindowsMode = QStringLiteral("0");
  // 2.
  app.modes().SetFoc();
  // 4.
  WinSize();
  // 3. After the buttons have their places at the new size (see ShowSizeButton).
  ShowSizeButton();
  // The word card stood beside a word of the window as it was.
  app.wordCard().HideWordPictureForm();
}

void WindowFrame::WinSize() {
  auto& s = app.state;
  Form1& f1 = *app.Form1;
  const float r = s.DpiRatio;
  systemDrag_ = SystemDrag::None;
  resizeEndedBySystem_ = false;
  const PlacingGuard placing(placing_);
  // 1, 2.
  if (s.TM21 == 0) s.TM21 = SingleValue(kDefaultWidth * r);
  if (s.TM22 == 0) s.TM22 = SingleValue(kDefaultHeight * r);
  // A saved size the work area cannot hold: the window fills the work area, and the slots keep the
  // size for a screen that holds it.
  if (!SavedSizeFits()) {
    MaxCommand_Click();
    return;
  }
  {
    // The size and the place reach the window system as one change.
    const Form::GeometryHold hold(f1);
    // 3. A slot beyond single precision is a size the window cannot take.
    bool ok = false;
    const float width = ToSingle(s.TM21.number(), &ok);
    if (ok) SetWindowWidth(width);
    const float height = ToSingle(s.TM22.number(), &ok);
    if (ok) SetWindowHeight(height);
    // 4, 5. Centred with the window's size as it now is.
    if (s.TM19 == 0) s.TM19 = SingleValue(ScreenWidth() / 2 - f1.Width() / 2);
    if (s.TM20 == 0) {
      if (const auto taskbar = TaskbarTimes15(GetTaskbarHeight()))
        s.TM20 = SingleValue((ScreenHeight() - *taskbar * r) / 2 - f1.Height() / 2);
    }
    // 6. Moved in where the saved place is off the work area.
    PlaceInsideWorkArea();
  }
  // 7.
  WinMax();
}

void WindowFrame::MiniCommand_Click() {
  app.Form1->SetWindowState(vbMinimized);
  if (app.modes().DefaultEngine()) app.modes().HideVideoForm();
}

void WindowFrame::ToggleMaximised() {
  if (app.Form1->MaxCommand->Visible()) {
    MaxCommand_Click();
  } else {
    NormalCommand_Click();
  }
}

void WindowFrame::TitleButton_MouseMove() { app.Form1->SetMousePointer(vbArrow); }

// The window also loses the focus while it is unloaded: that must not load it again.
void WindowFrame::Form_Activate() {
  if (Form1* f1 = app.Form1.IfLoaded()) f1->Timer25[Form1::kStudySecond]->setEnabled(true);
}

void WindowFrame::Form_Deactivate() {
  Form1* f1 = app.Form1.IfLoaded();
  if (f1 && app.state.ModeIndex != StudyMode::Mini) f1->Timer25[Form1::kStudySecond]->setEnabled(false);
}

void WindowFrame::Form_Resize() {
  // A size set by a step below raises the event again; that one has nothing left to do.
  if (inResize_) return;
  inResize_ = true;
  auto& s = app.state;
  Form1& f1 = *app.Form1;
  ModeControl& modes = app.modes();
  const float r = s.DpiRatio;
  const bool mini = s.ModeIndex == StudyMode::Mini;
  const bool minimised = f1.WindowState() == vbMinimized;
  const bool defaultEngine = modes.DefaultEngine();
  // 1. The smallest window, except in mini mode; on a work area smaller than that, the work area.
  if (!mini) {
    if (SmallestWidth() > f1.Width()) f1.SetWidth(SmallestWidth());
    if (SmallestHeight() > f1.Height()) f1.SetHeight(SmallestHeight());
  }
  // 2. The media-player window: over the video panel for a video lesson in video mode only.
  if (defaultEngine) {
    if (!mini && s.ModeIndex == StudyMode::Video && modes.IsVideoLesson(s.CurrentBook, s.LessonIndex)) {
      modes.ShowVideoForm();
    } else {
      modes.HideVideoForm();
    }
  }
  // 3.
  if (!minimised) {
    f1.Timer8->setEnabled(true);
    if (s.ModeIndex == StudyMode::Video) app.Form15->Show();
  } else if (s.ModeIndex == StudyMode::Video) {
    if (Form15* bar = app.Form15.IfLoaded()) bar->Hide();
  }
  // 4. The caption bar on the bottom edge of the video.
  if (Form15* bar = app.Form15.IfLoaded()) {
    if (!defaultEngine) {
      bar->SetTop(f1.Top() + f1.VideoModePicture->Top() + f1.Picture8->Top() + f1.Picture8->Height() -
                  bar->Height());
    } else if (const sundrel::VideoForm* video = app.VideoForm.IfLoaded()) {
      bar->SetTop(video->Top() + video->Height() - bar->Height());
    }
  }
  // 5. The frame's pieces at the right and bottom edges.
  if (!minimised) {
    SetOptionPicture();
    if (Label* version = f1.Label1[elements::kVersionLabel]) version->SetTop(f1.Height() - 290 * r);
    f1.ExitCommand->SetLeft(f1.Width() - f1.ExitCommand->Width());
    f1.MaxCommand->SetLeft(f1.ExitCommand->Left() - f1.MaxCommand->Width());
    f1.NormalCommand->SetLeft(f1.MaxCommand->Left());
    f1.MiniCommand->SetLeft(f1.MaxCommand->Left() - f1.MiniCommand->Width());
    if (Image* edge = f1.Image14[0]) edge->SetLeft(f1.Width() - edge->Width());
    if (Image* corner = f1.Image9[2]) corner->SetLeft(f1.Width() - corner->Width());
  }
  // 6.
  ShowSizeButton();
  // 7. The resize handles.
  if (Image* grip = f1.Image9[1]) {
    grip->Move(f1.Width() - grip->Width(), f1.Height() - grip->Height());
    grip->ZOrder(0);
  }
  if (Label* right = f1.Label1[elements::kRightEdgeStrip]) {
    right->SetLeft(f1.Width() - right->Width());
    right->SetHeight(f1.Height());
  }
  if (Label* bottom = f1.Label1[elements::kBottomEdgeStrip]) {
    bottom->SetLeft(0);
    bottom->SetWidth(f1.Width());
    bottom->SetTop(f1.Height() - bottom->Height());
  }
  inResize_ = false;
}

void WindowFrame::ShowSizeButton() {
  Form1& f1 = *app.Form1;
  // The visible button follows the real size, not WindowsMode.
  const bool filling = f1.Width() == ScreenWidth() && f1.Height() == MaximisedHeight();
  f1.MaxCommand->SetVisible(!filling);
  f1.NormalCommand->SetVisible(filling);
}

void WindowFrame::SetOptionPicture() {
  Form1& f1 = *app.Form1;
  PictureBox* strip = f1.Picture7[elements::kTopRightStrip];
  if (!strip) return;
  // 1.
  strip->SetLeft(f1.Width() - strip->Width() - 160 * app.state.DpiRatio);
  // 2.
  if (f1.MiniLabel) f1.MiniLabel->SetCaption(QStringLiteral("迷你模式"));
}

void WindowFrame::PlaceModeTabIcon() {
  Form1& f1 = *app.Form1;
  const Shape* frame = f1.ModeShape[elements::kRecallPageFrame];
  Image* icon = f1.Image10[4];
  if (!frame || !icon) return;
  icon->SetLeft(frame->Left() + frame->Width() - 685 * app.state.DpiRatio);
}

}  // namespace sundrel
