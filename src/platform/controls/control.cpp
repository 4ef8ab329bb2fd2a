#include "platform/controls/control.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPointer>
#include <QStringBuilder>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/controls/form.h"
#include "platform/controls/pictures_ahead.h"
#include "platform/fonts.h"
#include "platform/logging.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

std::optional<QPixmap> ReadPicture(const QString& path) {
  if (std::optional<QImage> decoded = TakePictureAhead(path)) return QPixmap::fromImage(std::move(*decoded));
  QPixmap picture;
  if (!path.isEmpty() && !picture.load(path)) {
    qCDebug(lcPlatform) << "ReadPicture: picture missing or unreadable:" << path;
    return std::nullopt;
  }
  return picture;
}


QFont ToQFont(const FontSpec& spec) {
  // Thousands of controls share a handful of fonts: each is made once. Kept for the life of the
  // process, since fonts must not outlive the application at exit.
  static auto* made = new std::vector<std::pair<FontSpec, QFont>>;
  constexpr std::size_t kMostFonts = 64;
  for (const auto& [madeSpec, font] : *made)
    if (madeSpec == spec) return font;
  // A missing family (the Windows names of the program's data) is given its substitute at once.
  QFont font(InstalledFamily(spec.name));
  if (spec.size > 0) font.setPointSizeF(spec.size);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikethrough);
  if (made->size() >= kMostFonts) made->clear();
  made->emplace_back(spec, font);
  return font;
}

bool OnColorKeyedWindow(const QWidget* surface) {
  // Asked at every paint of every label: the window's own key, not a property looked up by name.
  const auto* form = surface ? qobject_cast<const Form*>(surface->window()) : nullptr;
  return form && form->ColorKey() >= 0;
}

QFont FontForSurface(const QWidget* surface, QFont font) {
  if (OnColorKeyedWindow(surface)) font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

SurfacePixels::SurfacePixels(QPainter& target, const QWidget* surface, const QRect& area) : target_(target), area_(area) {
  if (!OnColorKeyedWindow(surface) || area.isEmpty() || !target.device() || target.device()->devicePixelRatioF() == 1.0) return;
  layer_.emplace(area.size(), QImage::Format_ARGB32_Premultiplied);
  layer_->fill(Qt::transparent);
  layerPainter_.emplace(&*layer_);
  layerPainter_->translate(-area.topLeft());
}

SurfacePixels::~SurfacePixels() {
  if (!layerPainter_) return;
  layerPainter_->end();
  target_.save();
  target_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  target_.drawImage(area_.topLeft(), *layer_);
  target_.restore();
}

QString WithDocumentLineBreaks(const QString& text) {
  const auto breaksLine = [](QChar ch) {
    return ch == u'\r' || ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || ch == QChar(0xFDD0) ||
           ch == QChar(0xFDD1);
  };
  if (std::none_of(text.begin(), text.end(), breaksLine)) return text;
  QString held;
  held.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;
    held.append(breaksLine(ch) ? QChar(u'\n') : ch);
  }
  return held;
}

QString Control::ObjectNameFor(const QString& name, int index) {
  // Built at once: a thousand controls and menu items are named at start-up.
  return index < 0 ? name : QString(name % u'(' % QString::number(index) % u')');
}

Control::Control(QWidget* container, const QString& name, int index, Layer layer)
    : QWidget(container), ControlProperties(name, index, OnSet::ApplyAlways), layer_(layer) {
  detached_ = container == nullptr;
  setObjectName(ObjectNameFor(name, index));
  input_ = this;
  setMouseTracking(true);
  // An array element takes its template's font right after.
  if (elementLoads_ == 0) QWidget::setFont(ToQFont(Font()));
  if (layer_ == Layer::Light) {
    setFocusPolicy(Qt::NoFocus);
    StackAtFrontOfLayer();
  }
  if (container) {
    for (QWidget* w = container; w; w = w->parentWidget()) {
      if (auto* form = qobject_cast<Form*>(w)) {
        form->RegisterControl(this);
        break;
      }
    }
    // A control made in a container not on screen shows with it, as Qt shows every child not
    // hidden; shown now it would be polished as it is made (and again as what it is once made).
    if (elementLoads_ == 0 && container->isVisible()) show();
  }
}

int Control::elementLoads_ = 0;

Control::~Control() = default;

Form* Control::ParentForm() const {
  for (QWidget* w = const_cast<Control*>(this); w; w = w->parentWidget()) {
    if (auto* form = qobject_cast<Form*>(w)) return form;
  }
  return nullptr;
}

// ---- Place and size ---------------------------------------------------------------------------------

void Control::ApplyGeometry() {
  if (!HasPlaceAndSize()) return;
  // A size still to be worked out is shown once it is (SettleSize).
  setGeometry(TwipsRect(Left(), Top(), StoredWidth(), StoredHeight()));
}

void Control::PropertySet(Property property) {
  if (PlacesOrSizes(property) && !isWindow()) {
    if (auto* form = qobject_cast<Form*>(window()); form && form->HoldsGeometryOf(*this)) return;
  }
  switch (property) {
    case Property::Place: ApplyGeometry(); break;
    case Property::Width:
    case Property::Height:
    case Property::PlaceAndSize:
      ApplyGeometry();
      SizeChanged();
      break;
    case Property::Visible:
      if (!detached_) setVisible(VisibleFlag());
      break;
    case Property::Enabled: setEnabled(Enabled()); break;
    case Property::Colors: ApplyColors(); break;
    case Property::Font: ApplyFont(); break;
    case Property::ToolTip:
      setToolTip(ToolTipText());
      if (input_ && input_ != this) input_->setToolTip(ToolTipText());
      break;
    case Property::Pointer: ApplyCursor(); break;
  }
}

void Control::SetTwipsFromActualGeometry() {
  const QRect shown = geometry();
  const QRect wanted = TwipsRect(Left(), Top(), Width(), Height());
  float left = Left(), top = Top(), width = Width(), height = Height();
  if (shown.x() != wanted.x() || shown.y() != wanted.y()) {
    left = static_cast<float>(PixelsToTwips(shown.x()));
    top = static_cast<float>(PixelsToTwips(shown.y()));
  }
  if (shown.width() != wanted.width()) width = static_cast<float>(PixelsToTwips(shown.width()));
  if (shown.height() != wanted.height()) height = static_cast<float>(PixelsToTwips(shown.height()));
  StorePlace(left, top, width, height);
}

// ---- Flags, colours, font ---------------------------------------------------------------------------

bool Control::Visible() const { return isWindow() && !detached_ ? isVisible() : VisibleFlag(); }

void Control::ApplyColors() {
  update();
  // A control still without its input widget keeps its own palette: the widget takes the colours
  // when it is made (TakeInputWidget).
  if (!input_) return;
  QWidget* target = input_;
  QPalette palette = target->palette();
  const QColor fore = *ColorFromNumber(ForeColor());
  const QColor back = *ColorFromNumber(BackColor());
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, fore);
    palette.setColor(QPalette::Inactive, role, fore);
  }
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, back);
  target->setPalette(palette);
}

void Control::ApplyFont() {
  fontDue_ = !IsLight() && !isWindow() && !isVisible();
  if (!fontDue_) QWidget::setFont(ToQFont(Font()));
}

// ---- Z-order ----------------------------------------------------------------------------------------

bool Control::InWindowedLayer(QObject* object, const QWidget* self) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || widget == self || widget->isWindow()) return false;
  auto* control = qobject_cast<Control*>(widget);
  return !control || control->layer_ != Layer::Light;
}

void Control::ZOrder(int position) {
  if (position == 0) {
    StackAtFrontOfLayer();
  } else {
    StackAtBackOfLayer();
  }
}

namespace {

// A container with more children than this puts its windowed controls back on top once, after
// the calls that made or raised its light ones, rather than at every call: a word list makes
// thousands of cells, and each move under the windowed controls walks all of them.
constexpr qsizetype kMostChildrenRestackedAtOnce = 64;

// A crowded container whose windowed controls wait to go back on top, with the light controls
// brought forward meanwhile, in the order they were brought (each once, at its last call).
struct WaitingRestack {
  QPointer<QWidget> container;
  std::vector<QPointer<QWidget>> forward;
};

std::vector<WaitingRestack>& WaitingRestacks() {
  static auto* waiting = new std::vector<WaitingRestack>;
  return *waiting;
}

WaitingRestack* WaitingRestackOf(const QWidget* container) {
  for (WaitingRestack& restack : WaitingRestacks())
    if (restack.container == container) return &restack;
  return nullptr;
}

std::vector<QWidget*> ChildWidgets(const QWidget* container) {
  std::vector<QWidget*> widgets;
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow()) widgets.push_back(widget);
  }
  return widgets;
}

// Runs the waiting restacks before a window finds the widget under the pointer for a press, a move
// or the wheel. A click that was already waiting when a layout pass brought light controls forward
// (the title strip's tiles over the title buttons) would otherwise go to the light control laid over
// the windowed one, and be lost.
class RestackBeforePointerInput : public QObject {
 public:
  explicit RestackBeforePointerInput(void (*restack)()) : QObject(QCoreApplication::instance()), restack_(restack) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (WaitingRestacks().empty() || !watched->isWindowType()) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
        restack_();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void (*const restack_)();
};

}  // namespace

Control::LayerSplit Control::SplitLayers(const std::vector<QWidget*>& order) {
  LayerSplit split;
  for (QWidget* widget : order) {
    if (InWindowedLayer(widget, nullptr)) {
      split.windowed.push_back(widget);
    } else if (!split.windowed.empty()) {
      split.lightAbove.push_back(widget);
    }
  }
  split.windowedGoUp =
      split.lightAbove.size() > std::max(split.windowed.size(), static_cast<size_t>(kMostChildrenRestackedAtOnce));
  return split;
}

std::vector<QWidget*> Control::WindowedOnTop(std::vector<QWidget*> order) {
  const LayerSplit split = SplitLayers(order);
  if (split.lightAbove.empty()) return order;
  const std::vector<QWidget*>& moved = split.windowedGoUp ? split.windowed : split.lightAbove;
  std::erase_if(order, [&](QWidget* w) { return std::find(moved.begin(), moved.end(), w) != moved.end(); });
  const auto at = split.windowedGoUp ? order.end() : std::find(order.begin(), order.end(), split.windowed.front());
  order.insert(at, moved.begin(), moved.end());
  return order;
}

void Control::RestackLater(QWidget* container, QWidget* forward) {
  std::vector<WaitingRestack>& waiting = WaitingRestacks();
  std::erase_if(waiting, [](const WaitingRestack& r) { return r.container.isNull(); });
  if (WaitingRestack* restack = WaitingRestackOf(container)) {
    if (forward) {
      std::erase_if(restack->forward, [forward](const QPointer<QWidget>& p) { return p.isNull() || p == forward; });
      restack->forward.emplace_back(forward);
    }
    return;
  }
  waiting.push_back({container, {}});
  if (forward) waiting.back().forward.emplace_back(forward);
  static QPointer<QObject> beforePointerInput;
  if (!beforePointerInput && QCoreApplication::instance()) {
    beforePointerInput = new RestackBeforePointerInput(&Control::RestackWaiting);
    QCoreApplication::instance()->installEventFilter(beforePointerInput);
  }
  // Queued calls run before the low-priority update request that would paint the container.
  QMetaObject::invokeMethod(
      container,
      [container] {
        std::vector<WaitingRestack>& waiting = WaitingRestacks();
        const auto it = std::find_if(waiting.begin(), waiting.end(),
                                     [container](const WaitingRestack& r) { return r.container == container; });
        // Restacked already, before the pointer's input.
        if (it == waiting.end()) return;
        const WaitingRestack restack = std::move(*it);
        waiting.erase(it);
        Restack(container, restack.forward);
      },
      Qt::QueuedConnection);
}

void Control::RestackWaiting() {
  const std::vector<WaitingRestack> waiting = std::exchange(WaitingRestacks(), {});
  for (const WaitingRestack& restack : waiting)
    if (restack.container) Restack(restack.container, restack.forward);
}

void Control::Restack(QWidget* container, const std::vector<QPointer<QWidget>>& forward) {
  std::vector<QWidget*> ahead;
  for (const QPointer<QWidget>& light : forward)
    if (light && light->parentWidget() == container && !light->isWindow()) ahead.push_back(light);
  if (!ahead.empty()) {
    // A layout pass brings the same light controls forward in the same order every time (the
    // edge tiles, each over the one before): a stack that ends as it stands moves nothing, and
    // paints nothing again.
    const std::vector<QWidget*> now = ChildWidgets(container);
    std::vector<QWidget*> wanted = now;
    for (QWidget* light : ahead) {
      std::erase(wanted, light);
      wanted.push_back(light);
    }
    if (WindowedOnTop(std::move(wanted)) == now) return;
    for (QWidget* light : ahead) light->raise();
  }
  RaiseWindowedChildren(container);
}

void Control::RaiseWindowedChildren(QWidget* container) {
  // The light controls that came above the lowest windowed one go back under it, in their order;
  // the stack ends as if the windowed ones went back on top, and a move repaints only what it
  // moves: the light controls a layout pass brings forward (its edge tiles) are small beside the
  // windowed ones (the course tree, a study panel), which a pass that changed nothing repainted
  // whole. Only past as many moves as a small container makes at once, and more than there are
  // windowed controls (a word list's thousands of cells made), do the windowed ones go on top.
  const LayerSplit split = SplitLayers(ChildWidgets(container));
  if (split.lightAbove.empty()) return;
  if (!split.windowedGoUp) {
    for (QWidget* light : split.lightAbove) light->stackUnder(split.windowed.front());
    return;
  }
  for (QWidget* widget : split.windowed) widget->raise();
}

void Control::StackAtFrontOfLayer() {
  QWidget* parent = parentWidget();
  if (!parent || isWindow() || layer_ != Layer::Light) {
    raise();
    return;
  }
  // The windowed controls form the top of the stack; a light control goes just below the lowest.
  // A control already standing right under that run (a new one where no windowed control stands,
  // or one brought forward twice) is left where it is.
  QWidget* lowestWindowed = nullptr;
  bool seenSelf = false;
  bool windowedBelowSelf = false;
  const QObjectList& siblings = parent->children();
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    auto* widget = qobject_cast<QWidget*>(*it);
    if (!widget || widget->isWindow()) continue;
    if (widget == this) {
      seenSelf = true;
      continue;
    }
    if (!InWindowedLayer(widget, this)) break;
    lowestWindowed = widget;
    if (seenSelf) windowedBelowSelf = true;
  }
  // Light controls brought forward in a crowded container meanwhile go forward in their order.
  const WaitingRestack* waiting = WaitingRestackOf(parent);
  const bool othersComeForward = waiting && !waiting->forward.empty();
  if (seenSelf && !windowedBelowSelf && !othersComeForward) return;
  if (!lowestWindowed) {
    raise();
  } else if (siblings.size() <= kMostChildrenRestackedAtOnce) {
    stackUnder(lowestWindowed);
  } else if (seenSelf) {
    // Above a windowed control: under the windowed controls again before the container next paints.
    RestackLater(parent, othersComeForward ? this : nullptr);
  } else {
    // Brought forward with the container's restack, before it next paints: only if the stack
    // then differs from what it is now.
    RestackLater(parent, this);
  }
}

void Control::StackAtBackOfLayer() {
  QWidget* parent = parentWidget();
  // Not brought forward by a restack still waiting.
  if (WaitingRestack* restack = parent ? WaitingRestackOf(parent) : nullptr)
    std::erase_if(restack->forward, [this](const QPointer<QWidget>& p) { return p == this; });
  lower();
  if (!parent || isWindow() || layer_ == Layer::Light) return;
  // A windowed control stays above every light one: just below the lowest other windowed control.
  for (QObject* sibling : parent->children()) {
    if (InWindowedLayer(sibling, this)) {
      stackUnder(static_cast<QWidget*>(sibling));
      return;
    }
  }
  raise();
}

// ---- Pointer and focus ------------------------------------------------------------------------------

void Control::SetMouseIcon(const QPixmap& icon) {
  mouseIcon_ = icon;
  ApplyCursor();
}

void Control::ApplyCursor() {
  std::optional<QCursor> cursor;
  switch (MousePointer()) {
    case vbArrow: cursor = QCursor(Qt::ArrowCursor); break;
    case vbCrosshair: cursor = QCursor(Qt::CrossCursor); break;
    case vbIbeam: cursor = QCursor(Qt::IBeamCursor); break;
    case vbSizePointer:
    case vbSizeAll: cursor = QCursor(Qt::SizeAllCursor); break;
    case vbSizeNESW: cursor = QCursor(Qt::SizeBDiagCursor); break;
    case vbSizeNS: cursor = QCursor(Qt::SizeVerCursor); break;
    case vbSizeNWSE: cursor = QCursor(Qt::SizeFDiagCursor); break;
    case vbSizeWE: cursor = QCursor(Qt::SizeHorCursor); break;
    case vbUpArrow: cursor = QCursor(Qt::UpArrowCursor); break;
    case vbHourglass: cursor = QCursor(Qt::WaitCursor); break;
    case vbNoDrop: cursor = QCursor(Qt::ForbiddenCursor); break;
    case vbArrowHourglass: cursor = QCursor(Qt::BusyCursor); break;
    case vbArrowQuestion: cursor = QCursor(Qt::WhatsThisCursor); break;
    case vbCustom:
      cursor = mouseIcon_.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(mouseIcon_, 0, 0);
      break;
    default: break;
  }
  std::vector<QWidget*> targets{this};
  if (input_ && input_ != this) targets.push_back(input_);
  for (const auto& extra : mouseSources_) {
    if (extra) targets.push_back(extra);
  }
  for (QWidget* target : targets) {
    if (cursor) {
      target->setCursor(*cursor);
    } else {
      target->unsetCursor();
    }
  }
}

bool Control::SetFocus() {
  if (detached_ || !isVisible() || !isEnabled()) return false;
  if (isWindow()) {
    activateWindow();
    return true;
  }
  if (!input_) NeedInputWidget();
  QWidget* target = input_ ? input_.data() : this;
  if (target->focusPolicy() == Qt::NoFocus) return false;
  target->setFocus(Qt::OtherFocusReason);
  return true;
}

// ---- Input ------------------------------------------------------------------------------------------

void Control::SetInputWidget(QWidget* widget) {
  input_ = widget;
  if (widget == this) return;
  // Qt shows a widget made in a container on screen only when told: the Qt control of a control
  // made on a window already shown shows with it, as that of one made out of sight does.
  if (isVisible() && widget->isHidden() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) widget->show();
  widget->installEventFilter(this);
  widget->setMouseTracking(true);
  setFocusProxy(widget);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) WatchMouseOf(area->viewport());
}

void Control::TakeInputWidget(QWidget* widget) {
  // Qt puts a widget made now at the end of its window's focus chain, where Tab would reach it after
  // every control made before it; it goes right after the control, as if it had been made with it.
  // setTabOrder passes over a widget that takes no focus and follows a focus proxy (which a focus
  // policy set also reaches), so the control lets go of its old input widget and takes the new one's
  // policy for the call.
  setFocusProxy(nullptr);
  const Qt::FocusPolicy policy = focusPolicy();
  setFocusPolicy(widget->focusPolicy());
  QWidget::setTabOrder(this, widget);
  setFocusPolicy(policy);
  SetInputWidget(widget);
  ApplyColors();
  ApplyCursor();
  PropertySet(Property::ToolTip);
  SetContextMenuSuppressed(suppressContextMenu_);
  inputCoversControl_ = true;
  widget->setGeometry(rect());
  widget->show();
}

void Control::WatchMouseOf(QWidget* widget) {
  widget->installEventFilter(this);
  widget->setMouseTracking(true);
  mouseSources_.emplace_back(widget);
}

bool Control::IsMouseSource(QObject* object) const {
  if (object == input_) return true;
  for (const auto& source : mouseSources_) {
    if (source == object) return true;
  }
  return false;
}

void Control::SetContextMenuSuppressed(bool on) {
  suppressContextMenu_ = on;
  if (input_ && input_ != this) {
    input_->setContextMenuPolicy(on ? Qt::PreventContextMenu : Qt::DefaultContextMenu);
  }
}

bool Control::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // A disabled control lets the mouse through to its container, as the original's do.
      if (!isEnabled()) return QWidget::event(event);
      if (input_ == this) HandleMouse(this, static_cast<QMouseEvent*>(event));
      event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (input_ == this && HandleKey(static_cast<QKeyEvent*>(event))) return true;
      if (input_ == this) QWidget::event(event);  // Tab still moves the focus
      // A key is the focused control's alone: it does not travel on to the container.
      event->accept();
      return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (input_ == this) HandleFocus(static_cast<QFocusEvent*>(event), event->type() == QEvent::FocusIn);
      break;
    case QEvent::ContextMenu: event->accept(); return true;
    case QEvent::Show:
      // Before the first paint on screen.
      if (fontDue_) ApplyFont();
      break;
    case QEvent::Resize:
      if (inputCoversControl_ && input_) input_->setGeometry(rect());
      break;
    default: break;
  }
  return QWidget::event(event);
}

void Control::focusInEvent(QFocusEvent* event) {
  if (input_ != this) QWidget::focusInEvent(event);
}

void Control::focusOutEvent(QFocusEvent* event) {
  if (input_ != this) QWidget::focusOutEvent(event);
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
  if (!IsMouseSource(watched)) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (!isEnabled()) return false;
      return HandleMouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (watched != input_) return false;
      return HandleKey(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (watched == input_) {
        HandleFocus(static_cast<QFocusEvent*>(event), event->type() == QEvent::FocusIn);
      }
      return false;
    case QEvent::ContextMenu:
      if (!suppressContextMenu_) return false;
      event->accept();
      return true;
    default: return false;
  }
}

bool Control::HandleMouse(QWidget* source, QMouseEvent* event) {
  const QPoint local = event->position().toPoint();
  const QPoint at = source == this ? local : source->mapTo(this, local);
  const float x = static_cast<float>(PixelsToTwips(at.x()));
  const float y = static_cast<float>(PixelsToTwips(at.y()));
  const int shift = ShiftState(event->modifiers());
  QPointer<Control> alive(this);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      emit MouseDown(Index(), MouseButtonCode(event->button()), shift, x, y);
      break;
    case QEvent::MouseButtonDblClick:
      // The second press of a double click is the double click itself.
      if (event->button() == Qt::LeftButton) {
        emit DblClick(Index());
      } else {
        emit MouseDown(Index(), MouseButtonCode(event->button()), shift, x, y);
      }
      break;
    case QEvent::MouseButtonRelease: {
      const int button = MouseButtonCode(event->button());
      emit MouseUp(Index(), button, shift, x, y);
      if (alive && button == vbLeftButton && ClicksOnMouseRelease() && rect().contains(at)) {
        emit Click(Index());
      }
      break;
    }
    case QEvent::MouseMove: emit MouseMove(Index(), MouseButtonsCode(event->buttons()), shift, x, y); break;
    default: break;
  }
  return !alive;  // a handler that unloaded the control's window ends the event here
}

bool Control::HandleKey(QKeyEvent* event) {
  QPointer<Control> alive(this);
  Form* form = ParentForm();
  QPointer<Form> formAlive(form);
  const bool preview = form && form != this && form->KeyPreview();
  const int code = VirtualKeyCode(event->key(), event->modifiers());
  const int shift = ShiftState(event->modifiers());
  if (event->type() == QEvent::KeyRelease) {
    if (event->isAutoRepeat() || code == 0) return false;
    if (preview) emit form->KeyUp(form->Index(), code, shift);
    if (alive) emit KeyUp(Index(), code, shift);
    return !alive;
  }
  if (code != 0) {
    if (preview) emit form->KeyDown(form->Index(), code, shift);
    if (!alive) return true;
    emit KeyDown(Index(), code, shift);
    if (!alive) return true;
  }
  int ascii = KeyAsciiOf(*event);
  if (ascii == 0) return false;
  if (preview && formAlive) emit form->KeyPress(form->Index(), ascii);
  if (!alive) return true;
  if (ascii != 0) emit KeyPress(Index(), ascii);
  if (!alive) return true;
  return ascii == 0;  // a handler that set the character to 0 drops it
}

void Control::HandleFocus(QFocusEvent* event, bool in) {
  if (in) FocusArriving();
  // Switching windows or opening a menu does not move the focus between the program's controls.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (in) {
    emit GotFocus(Index());
  } else {
    emit LostFocus(Index());
  }
}

// ---- Copies -----------------------------------------------------------------------------------------

void Control::CopyControlFrom(const Control& source) {
  CopyPropertiesFrom(source);
  mouseIcon_ = source.mouseIcon_;
  ApplyGeometry();
  ApplyFont();
  ApplyColors();
  ApplyCursor();
  PropertySet(Property::ToolTip);
  PropertySet(Property::Enabled);
}

}  // namespace sundrel
