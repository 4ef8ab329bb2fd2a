#include "platform/controls/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/units.h"
#include "platform/values.h"
#include "platform/window_exposes.h"

namespace sundrel {

namespace {

std::vector<Form*>& Loaded() {
  static std::vector<Form*> loaded;
  return loaded;
}

// Every top-level window of the process (the program's windows, its menus, message boxes and
// tips) shown, raised or restacked, counted: Qt tells a widget of each such change of its own.
// While the count stands still the program's windows keep the order they had.
quint64 frontChanges = 0;

class FrontWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::ZOrderChange) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      ++frontChanges;
    return false;
  }
};

// The count, with the watch on the application object in place (made anew, and the count moved
// on, for an application object made after another).
quint64 FrontChanges() {
  static QPointer<FrontWatch> watch;
  if (!watch) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
      watch = new FrontWatch;
      watch->setParent(application);
      application->installEventFilter(watch);
    }
    ++frontChanges;
  }
  return frontChanges;
}

// Has the opaque controls of a window paint their part of `area` again with the window's next
// paint. A repaint of the window alone leaves them out: they paint themselves, and are drawn
// again only for a change of their own.
void UpdateOpaqueControls(QWidget* window, const QRegion& area) {
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->isWindow() || !control->isVisible() || !control->testAttribute(Qt::WA_OpaquePaintEvent)) continue;
    const QRegion part = area.translated(-control->mapTo(window, QPoint())) & control->rect();
    if (!part.isEmpty()) control->update(part);
  }
}

}  // namespace

Form::Form(const QString& name) : Control(nullptr, name, -1) {
  FrontChanges();  // the watch is in place before the first window shows
  detached_ = false;
  SetVisible(false);
  ApplyWindowFlags();
  // Not Qt's click focus, which would pass the focus to the window from a press on any label or
  // image that stands on it or in its picture boxes.
  setFocusPolicy(Qt::TabFocus);
  Move(0, 0, 4800, 3600);
}

void Form::PropertySet(Property property) {
  const bool placed = PlacesOrSizes(property);
  if (placed && geometryHolds_ > 0) {
    geometryHeldBack_ = true;
    return;
  }
  Control::PropertySet(property);
  if (!placed || testAttribute(Qt::WA_WState_Created)) return;
  // Until its window exists Qt looks the screen of a window up from its place at every font it
  // resolves for one of its controls (for the screen's resolution), some thousand times while the
  // main window is built. The screen is named here once for each new place, as Qt would find it.
  QScreen* screen = QGuiApplication::screenAt(geometry().center());
  setScreen(screen ? screen : QGuiApplication::primaryScreen());
}

Form::GeometryHold::GeometryHold(Form& form) : form_(form) { ++form_.geometryHolds_; }

Form::GeometryHold::~GeometryHold() {
  if (--form_.geometryHolds_ > 0) return;
  if (std::exchange(form_.geometryHeldBack_, false)) form_.PropertySet(Property::PlaceAndSize);
  for (const QPointer<Control>& control : std::exchange(form_.heldControls_, {}))
    if (control) control->PropertySet(Property::PlaceAndSize);
}

bool Form::HoldsGeometryOf(Control& control) {
  if (geometryHolds_ == 0 || !control.WaitsForWindowSize()) return false;
  const QPointer<Control> held(&control);
  if (std::find(heldControls_.begin(), heldControls_.end(), held) == heldControls_.end())
    heldControls_.push_back(held);
  return true;
}

Form::VisibilityHold::VisibilityHold(Form& form) : form_(&form) { ++form.visibilityHolds_; }

Form::VisibilityHold::~VisibilityHold() {
  if (!form_ || --form_->visibilityHolds_ > 0 || !form_->hideHeldBack_) return;
  form_->hideHeldBack_ = false;
  form_->hide();
}

Form::~Form() {
  if (modalLoop_) modalLoop_->quit();
  std::erase(Loaded(), this);
}

void Form::SetUnloadRequest(std::function<bool(int)> request) {
  std::erase(Loaded(), this);
  unloadRequest_ = std::move(request);
  if (unloadRequest_) Loaded().push_back(this);
}

bool Form::Unload(int unloadMode) {
  if (!unloadRequest_) {
    hide();
    return true;
  }
  // The host clears the request while it runs, so it runs from a copy.
  const auto request = unloadRequest_;
  return request(unloadMode);
}

std::vector<Form*> Form::LoadedForms() { return Loaded(); }

bool Form::UnloadAll(const QStringList& order) {
  std::vector<QPointer<Form>> asked;
  bool allGone = true;
  auto ask = [&](Form* form) {
    if (std::find(asked.begin(), asked.end(), form) != asked.end()) return false;
    asked.emplace_back(form);
    allGone = form->Unload() && allGone;
    return true;
  };
  for (const QString& name : order) {
    for (Form* form : LoadedForms()) {
      if (form->objectName() == name) {
        ask(form);
        break;
      }
    }
  }
  for (bool more = true; more;) {
    more = false;
    for (Form* form : LoadedForms()) more = ask(form) || more;
  }
  return allGone;
}

void Form::SetCaption(const QString& caption) {
  caption_ = caption;
  setWindowTitle(caption);
}

void Form::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
  if (topMost_) flags |= Qt::WindowStaysOnTopHint;
  if (!showInTaskbar_) flags |= Qt::Tool;
  // Only "on top" changes on a window the window system already has (mini mode's way in and
  // out): the window is told in place. Setting the widget's flags makes its window anew, hidden,
  // with every native window inside it, and paints it whole when shown again (about 100 ms
  // before mini mode's strip or the window came back). Put on top, it comes to the front as the
  // new window did.
  QWindow* window = windowHandle();
  if (window && testAttribute(Qt::WA_WState_Created) && (flags ^ windowFlags()) == Qt::WindowStaysOnTopHint) {
    overrideWindowFlags(flags);
    window->setFlags(flags);
    if (topMost_ && isVisible()) raise();
    return;
  }
  const bool shown = isVisible();
  setWindowFlags(flags);  // hides the window
  ApplyGeometry();
  if (shown) show();
}

void Form::SetTopMost(bool on) {
  if (topMost_ == on) return;
  topMost_ = on;
  ApplyWindowFlags();
}

void Form::SetShowInTaskbar(bool on) {
  if (showInTaskbar_ == on) return;
  showInTaskbar_ = on;
  ApplyWindowFlags();
}

namespace {

// The shown windows `owner` owns, and theirs, in front of it again once it has come to the front
// (without a window manager to keep them there, the owner would cover them) or has been shown
// again. A window that stayed shown while its owner was hidden is shown anew: the window system
// let go of its tie to the owner when the owner went (openbox keeps such a window where it stood,
// behind a main window that covers the screen, rather than in front of its owner), and showing it
// ties it to the owner again.
void BringOwnedWindowsForward(QWidget& owner, bool ownerWasHidden) {
  for (QObject* child : owner.children()) {
    auto* owned = qobject_cast<Form*>(child);
    if (!owned || !owned->isVisible() || (owned->windowState() & Qt::WindowMinimized)) continue;
    if (!ownerWasHidden) {
      owned->raise();
    } else if (!owned->isModal()) {
      owned->hide();
      owned->show();
    }
    BringOwnedWindowsForward(*owned, ownerWasHidden);
  }
}

// Whether a shown window `owner` owns, or one of those, is modal.
bool OwnsShownModal(const QWidget& owner) {
  for (QObject* child : owner.children()) {
    auto* owned = qobject_cast<Form*>(child);
    if (owned && owned->isVisible() && (owned->isModal() || OwnsShownModal(*owned))) return true;
  }
  return false;
}

// An open menu in front of a window of the program that has just been shown or raised: without a
// window manager the window system puts the window over everything, the menu included (the video's
// right-click menu as the lesson moves on and shows the video window again). The menu the learner
// is in goes last, in front of the menus it was opened from.
void KeepOpenMenusInFront() {
  QWidget* active = QApplication::activePopupWidget();
  if (!active) return;
  for (QWidget* popup : QApplication::topLevelWidgets()) {
    if (popup != active && popup->windowType() == Qt::Popup && popup->isVisible()) popup->raise();
  }
  active->raise();
}

}  // namespace

void Form::Show() {
  ApplyGeometry();
  // A hide held back is cancelled: the window never left the screen, nor its place in the order.
  hideHeldBack_ = false;
  if (isVisible()) {
    // Nothing has been shown or come to the front since it stood there with the windows it owns.
    if (inFrontAt_ == FrontChanges()) return;
    raise();  // a window shown again comes to the front, with the windows it owns in front of it
    BringOwnedWindowsForward(*this, /*ownerWasHidden=*/false);
    KeepOpenMenusInFront();
    MarkInFront();
    return;
  }
  // A window hidden while the window manager had it minimised with its owner keeps that state in
  // Qt, which would map it minimised again; a window manager that minimises a window's whole
  // family with it (openbox) would then minimise the owner once more, just after the learner had
  // brought it back. The program never minimises a hidden window: it shows it as it is.
  if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  BringOwnedWindowsForward(*this, /*ownerWasHidden=*/true);
  KeepOpenMenusInFront();
  // A modal window it owns is not shown anew with it and may stand behind it: the next show
  // brings it forward.
  if (!OwnsShownModal(*this)) MarkInFront();
}

void Form::MarkInFront() {
  // The owned windows come forward in the order they were made, each with its own: the last one's
  // family ends in front, and each window of that line stands as its own show would leave it.
  const quint64 now = FrontChanges();
  for (Form* form = this; form;) {
    form->inFrontAt_ = now;
    Form* last = nullptr;
    for (QObject* child : form->children()) {
      auto* owned = qobject_cast<Form*>(child);
      if (owned && owned->isVisible() && !(owned->windowState() & Qt::WindowMinimized)) last = owned;
    }
    form = last;
  }
}

void Form::Show(Form& owner) {
  if (parentWidget() != &owner) {
    setParent(&owner, windowFlags());
    ApplyGeometry();
  }
  Show();
}

void Form::ShowModal(Form* owner) {
  setWindowModality(Qt::ApplicationModal);
  if (owner) {
    Show(*owner);
  } else {
    Show();
  }
  QPointer<Form> alive(this);
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec();
  if (!alive) return;
  modalLoop_ = nullptr;
  setWindowModality(Qt::NonModal);
}

void Form::Hide() {
  if (visibilityHolds_ > 0 && isVisible()) {
    hideHeldBack_ = true;
    return;
  }
  hide();
}

void Form::CenterOnScreen() {
  QScreen* where = screen();
  if (!where) return;
  const QRect area = where->availableGeometry();
  Move(static_cast<float>(PixelsToTwips(area.center().x() - TwipsToPixels(Width()) / 2)),
       static_cast<float>(PixelsToTwips(area.center().y() - TwipsToPixels(Height()) / 2)));
}

int Form::WindowState() const {
  if (windowState() & Qt::WindowMinimized) return vbMinimized;
  if (windowState() & Qt::WindowMaximized) return vbMaximized;
  return vbNormal;
}

void Form::SetWindowState(int state) {
  switch (state) {
    case vbMinimized:
      // Qt keeps the state it asked for until the window manager's answer comes, and then reads the
      // window's state as it is by the time it gets to it: a window brought back meanwhile (it was
      // minimised and at once restored while the program was busy) stays minimised in Qt. Asking
      // for that state again would do nothing, so a window that is on screen is first taken back
      // to its state without the minimising, and the minimising is asked for anew.
      if ((windowState() & Qt::WindowMinimized) && windowHandle() && windowHandle()->isExposed())
        setWindowState(windowState() & ~Qt::WindowMinimized);
      setWindowState(windowState() | Qt::WindowMinimized);
      break;
    case vbMaximized: setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized); break;
    case vbNormal: setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); break;
    default: break;
  }
}

bool Form::StartSystemMove() {
  QWindow* window = windowHandle();
  return isVisible() && window && window->startSystemMove();
}

bool Form::StartSystemResize(Qt::Edges edges) {
  QWindow* window = windowHandle();
  return isVisible() && window && window->startSystemResize(edges);
}

void Form::DragByBackground() {
  if (dragByBackground_) return;
  dragByBackground_ = true;
  connect(this, &Control::MouseDown, this, [this](int, int, int, float x, float y) {
    dragX0_ = x;
    dragY0_ = y;
  });
  connect(this, &Control::MouseMove, this, [this](int, int button, int, float x, float y) {
    if (button == 1) Move(Left() - dragX0_ + x, Top() - dragY0_ + y);
  });
}

void Form::SetColorKey(qint32 colour) {
  colorKey_ = colour;
  // Every control draws its text smoothed or not by the key.
  UpdateOpaqueControls(this, rect());
  update();
  if (colour < 0) {
    clearMask();
    return;
  }
  UpdateColorKeyShape();
}

bool Form::event(QEvent* event) {
  // A repaint of the window or of anything in it may change what it shows, and so may a window
  // shown again (a hidden window takes no repaint requests: it is drawn afresh when it shows) or
  // given another size: its shape follows once the event is done. Decided before the event runs,
  // since a deferred delete ends the window.
  const QEvent::Type type = event->type();
  if (type == QEvent::Paint && !firstViewDrawn_) {
    firstViewDrawn_ = true;
    // After this paint has reached the screen.
    if (!afterFirstView_.empty()) QTimer::singleShot(0, this, &Form::RunNextAfterFirstView);
  }
  const bool reshape = colorKey_ >= 0 && !shapePending_ &&
                       (type == QEvent::UpdateRequest || type == QEvent::Show || type == QEvent::Resize);
  const bool handled = Control::event(event);
  // The Show event comes after the controls are shown and before the window system maps the
  // window: the shape taken now is the one the window first appears with.
  if (type == QEvent::Show && colorKey_ >= 0) {
    UpdateColorKeyShape();
  } else if (reshape) {
    shapePending_ = true;
    QTimer::singleShot(0, this, [this] { UpdateColorKeyShape(); });
  }
  return handled;
}

void Form::UpdateColorKeyShape() {
  shapePending_ = false;
  const auto key = ColorFromNumber(colorKey_);
  // A hidden window's shape is seen by no one: it is taken when the window shows (drawing what
  // it would show loads the fonts of its captions).
  if (!key || !isVisible() || width() <= 0 || height() <= 0) return;
  // What the window shows, drawn as its paint event and its controls draw it: a render of the
  // window itself would be clipped to the shape it has now.
  QImage shown(size(), QImage::Format_RGB32);
  {
    QPainter painter(&shown);
    painter.fillRect(rect(), *ColorFromNumber(BackColor()));
    if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
  }
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || !child->isVisibleTo(this)) continue;
    // The background only of a control that fills it: a transparent label draws none.
    QWidget::RenderFlags flags = QWidget::DrawChildren;
    if (child->autoFillBackground()) flags |= QWidget::DrawWindowBackground;
    child->render(&shown, child->pos(), QRegion(), flags);
  }
  // Every run of other pixels on a row is part of the shape.
  const QRgb keyed = key->rgb();
  QRegion kept;
  for (int y = 0; y < shown.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    for (int x = 0; x < shown.width();) {
      if (row[x] == keyed) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < shown.width() && row[x] != keyed) ++x;
      kept += QRect(start, y, x - start, 1);
    }
  }
  // An empty mask would show the whole window: nothing shown is a shape outside it.
  const QRegion shape = kept.isEmpty() ? QRegion(-1, -1, 1, 1) : kept;
  const QRegion before = mask();
  if (shape == before) return;
  setMask(shape);
  // The repaint that changed what the window shows reached the screen only inside the shape the
  // window had then: what the new shape adds is drawn now, or the screen keeps whatever it last
  // showed there (the key colour, or the text of an earlier caption).
  const QRegion added = shape - before;
  if (added.isEmpty()) return;
  UpdateOpaqueControls(this, added);
  repaint(added);
}

bool Form::LoadPicture(const QString& path) {
  const auto picture = ReadPicture(path);
  if (picture) SetPicture(*picture);
  return picture.has_value();
}

void Form::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void Form::PaintNow() {
  if (!isVisible()) return;
  // The light controls brought forward meanwhile take their places first.
  RestackWaiting();
  // A control shown again (hidden and shown in the same handler) asks for its paint by an event
  // posted to itself, which would otherwise arrive after this paint and paint it a second time.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
  // Qt asks a window for its paint by an update request posted to it.
  QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

std::vector<Control*> Form::Controls() const {
  std::vector<Control*> live;
  for (const auto& control : controls_) {
    if (control) live.push_back(control);
  }
  return live;
}

void Form::RegisterControl(Control* control) { controls_.emplace_back(control); }

void Form::AfterFirstView(QObject* context, std::function<void()> work) {
  afterFirstView_.emplace_back(context, std::move(work));
  if (firstViewDrawn_ && afterFirstView_.size() == 1) QTimer::singleShot(0, this, &Form::RunNextAfterFirstView);
}

void Form::RunNextAfterFirstView() {
  if (afterFirstView_.empty()) return;
  auto [context, work] = std::move(afterFirstView_.front());
  afterFirstView_.pop_front();
  // The next piece waits for the next pass, so that what the learner does meanwhile comes first.
  if (!afterFirstView_.empty()) QTimer::singleShot(0, this, &Form::RunNextAfterFirstView);
  if (context) work();
}

void Form::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
void Form::Form_Unload(int& /*cancel*/) {}

void Form::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), *ColorFromNumber(BackColor()));
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
}

void Form::closeEvent(QCloseEvent* event) {
  // A close from outside (Alt+F4, or the application quitting) of a loaded window is an unload: the
  // window's host decides, after the window's own unload steps, whether it goes. A window that is
  // no longer loaded closes.
  if (!unloadRequest_) {
    event->accept();
    return;
  }
  event->ignore();
  QTimer::singleShot(0, this, [this] { Unload(vbFormControlMenu); });
}

void Form::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      emit Activate();
    } else {
      emit Deactivate();
    }
  }
  if (event->type() == QEvent::WindowStateChange) emit Resize();
  Control::changeEvent(event);
}

void Form::resizeEvent(QResizeEvent* event) {
  DropExposesBeforeRepaint(*this);
  SetTwipsFromActualGeometry();
  Control::resizeEvent(event);
  emit Resize();
}

void Form::moveEvent(QMoveEvent* event) {
  SetTwipsFromActualGeometry();
  Control::moveEvent(event);
  emit Moved();
}

void Form::hideEvent(QHideEvent* event) {
  if (modalLoop_) modalLoop_->quit();
  // A window that goes while it has the keyboard hands it to its owner. Left to the window
  // system, the keyboard would go to no window of the program for a moment (without a window
  // manager, for good: nothing gives it back), and the program would take itself for left by the
  // learner and close an open menu (the video's right-click menu while the lesson moves on). While
  // a menu is open the menu is the program's focus window, and the keyboard is with the window the
  // menu was opened from: the active one, or, where the press on it gave it the keyboard only once
  // the menu had opened, the one Qt has not yet taken for active (no window of the program is).
  QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  const QWidget* active = QApplication::activeWindow();
  const bool hasKeyboard = QGuiApplication::focusWindow() == windowHandle() ||
                           (QApplication::activePopupWidget() && (active == this || !active));
  if (owner && owner->isVisible() && !(owner->windowState() & Qt::WindowMinimized) && windowHandle() && hasKeyboard)
    owner->activateWindow();
  Control::hideEvent(event);
}

}  // namespace sundrel
