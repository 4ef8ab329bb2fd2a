/*
 * Draws light controls that are no widgets (labels, images, lines, text boxes) inside a picture
 * box widget and gives them mouse events and tool tips. A changed property reaches the box through
 * Changed() and ControlChanged(), which ask Qt to repaint the old and new place or the whole box;
 * paintEvent() then has the controls paint themselves from back to front. Mouse input runs the
 * other way, from event() through HandleMouse() to Dispatch(), which emits the signals of the
 * control's DrawnEvents. The box's lists drawn_ and shown_ run in parallel and are indexed by a
 * control's slot_, so they must be changed together.
 */
#include "platform/controls/drawn_controls.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "platform/controls/input_codes.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

namespace {

// Fonts and their measures, kept once per font: a lesson's thousands of elements share a handful.
struct MeasuredFont {
  // The key of the entry; the font and its metrics are made from it once and must match it.
  FontSpec spec;
  QFont font;
  QFontMetrics metrics;
};

MeasuredFont& Measured(const FontSpec& spec) {
  // Kept for the life of the process: fonts must not outlive the application at exit.
  static auto* cache = new std::vector<std::unique_ptr<MeasuredFont>>;
  // Calls in a row mostly ask for the same font, so the last entry is tried before the search
  // through the list.
  static MeasuredFont* last = nullptr;
  if (last && last->spec == spec) return *last;
  for (const auto& entry : *cache) {
    if (entry->spec == spec) return *(last = entry.get());
  }
  const QFont font = ToQFont(spec);
  // Each entry has its own allocation, so the references handed out and `last` stay valid when the
  // vector grows.
  cache->push_back(std::make_unique<MeasuredFont>(MeasuredFont{spec, font, QFontMetrics(font)}));
  return *(last = cache->back().get());
}

}  // namespace

// ---- DrawnControl -------------------------------------------------------------------------------------

DrawnControl::DrawnControl(QWidget* container, const QString& name, int index)
    : ControlProperties(name, index, OnSet::ApplyChangesOnly), container_(container) {
  // With no container, or one of another kind, the control joins no list, and Changed() then does
  // nothing.
  if (auto* host = qobject_cast<DrawnPictureBox*>(container)) {
    host_ = host;
    host->Register(this);
  }
}

DrawnControl::~DrawnControl() {
  if (host_) host_->Unregister(this);
}

// Reading Width() and Height() settles a size that is due, so asking for this rectangle may
// measure a caption.
QRect DrawnControl::PixelRect() const { return TwipsRect(Left(), Top(), Width(), Height()); }

bool DrawnControl::Hits(const QPoint& pixels) const { return PixelRect().contains(pixels); }

void DrawnControl::Changed() {
  if (host_) host_->ControlChanged(*this);
}

// For a set that may have altered the size but nothing else: the box repaints only if the painted
// rectangle differs from the one it noted.
void DrawnControl::PlaceMayHaveChanged() {
  if (host_) host_->ControlChanged(*this, true);
}

QFont DrawnControl::QtFont() const { return Measured(Font()).font; }

const QFontMetrics& DrawnControl::Metrics() const { return Measured(Font()).metrics; }

// The control's own answer to a new width or font runs before Changed(), so that the box looks at
// the place after any refit.
void DrawnControl::PropertySet(Property property) {
  switch (property) {
    case Property::Width:
    case Property::PlaceAndSize: WidthChanged(); break;
    case Property::Font: FontChanged(); break;
    case Property::ToolTip:
    case Property::Pointer: return;  // read when the pointer is over the element
    default: break;
  }
  Changed();
}

// Any position other than 0 sends the control to the back.
void DrawnControl::ZOrder(int position) {
  if (!host_) return;
  if (position == 0) {
    host_->BringToFront(this);
  } else {
    host_->SendToBack(this);
  }
  Changed();
}

void DrawnControl::CopyControlFrom(const DrawnControl& source) {
  // This copies without reporting, so one Changed() afterwards stands for all the properties
  // together.
  CopyPropertiesFrom(source);
  Changed();
}

// ---- DrawnLabel ---------------------------------------------------------------------------------------

DrawnLabel::DrawnLabel(QWidget* container, const QString& name, int index)
    : LabelAccessors(container, name, index) {
  Move(0, 0, 1215, 255);
}

void DrawnLabel::SetAutoSizeOffForNewSize() {
  if (!label_.autoSize) return;
  // The size due is dropped unmeasured, so Width and Height give the stored values until a new
  // size is set.
  DropDeferredSize();
  label_.autoSize = false;
  Changed();
}

// A set that changed something visible repaints in any case. One that only calls for a refit
// matters just to an auto-sized label, and then only if its place turns out different.
void DrawnLabel::LabelSet(bool refit, bool changed) {
  if (refit) FitToCaption();
  if (changed) {
    Changed();
  } else if (refit && label_.autoSize) {
    PlaceMayHaveChanged();
  }
}

void DrawnLabel::FitToCaption() {
  // Measuring a caption loads its font: the size is worked out when it is first read (by the
  // paint of a shown label, a hit test or the program), most elements being on pages not shown.
  if (label_.autoSize) DeferSize();
}

// Does nothing once auto-size is off, which leaves the stored size standing.
void DrawnLabel::SettleDeferredSize() {
  if (!label_.autoSize) return;
  const int border = label_.borderStyle == 1 ? 2 : 0;
  // Width() does not lead back into this method, because SettleSize() clears the due mark before
  // calling it. It gives the stored width from before, which goes into the measuring along with
  // the word-wrap flag.
  const QSize size = CaptionSizeInPixels(Measured(Font()).font, CaptionDisplayText(label_.caption), label_.wordWrap,
                                         TwipsToPixels(Width()), border);
  // Every change that made the size due has already asked for a paint.
  StorePlace(Left(), Top(), static_cast<float>(PixelsToTwips(size.width())),
             static_cast<float>(PixelsToTwips(size.height())));
}

void DrawnLabel::CopyFrom(const DrawnLabel& source) {
  CopyControlFrom(source);
  CopyLabelFrom(source);
}

void DrawnLabel::Paint(QPainter& onContainer) const {
  SurfacePixels pixels(onContainer, Container(), PixelRect());
  QPainter& painter = pixels.painter();
  // Stored colour numbers are defaults or have passed AcceptsColor(), so the result of
  // ColorFromNumber() is used without a test. The frame is painted for an empty caption too.
  const QRect area = PaintLabelFrame(painter, PixelRect(), label_, *ColorFromNumber(BackColor()));
  if (label_.caption.isEmpty()) return;
  const int flags = LabelTextFlags(label_.alignment, label_.autoSize, label_.wordWrap);
  painter.setFont(FontForSurface(Container(), QtFont()));
  painter.setPen(Enabled() ? *ColorFromNumber(ForeColor()) : QColor(160, 160, 160));
  painter.drawText(area, flags, CaptionDisplayText(label_.caption));
}

// ---- DrawnImage ---------------------------------------------------------------------------------------

DrawnImage::DrawnImage(QWidget* container, const QString& name, int index)
    : DrawnControl(container, name, index) {
  Move(0, 0, 480, 480);
}

bool DrawnImage::LoadPicture(const QString& path) {
  // An empty path reads as an empty picture.
  const std::optional<QPixmap> picture = ReadPicture(path);
  // A failed read keeps the old picture and its size, and the caller gets false.
  if (picture) SetPicture(*picture);
  return picture.has_value();
}

void DrawnImage::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  FitToPicture();
  // Needed although a refit reports itself: for a stretched or empty picture FitToPicture()
  // returns early, and the new picture would not be shown.
  Changed();
}

// Turning stretch on keeps the present size; turning it off sets the size back to the picture's
// own.
void DrawnImage::SetStretch(bool on) {
  stretch_ = on;
  FitToPicture();
  Changed();
}

QRect DrawnImage::PaintedRect() const {
  const QRect place = PixelRect();
  if (stretch_ || picture_.isNull()) return place;
  // An unstretched picture is drawn at its full size even if the control was made smaller. A place
  // of 20 by 20 pixels with a picture of 32 by 16 gives 32 by 20. Repainting needs this larger
  // area, while hit tests keep to PixelRect().
  return place.united(QRect(place.topLeft(), picture_.size()));
}

void DrawnImage::FitToPicture() {
  if (stretch_ || picture_.isNull()) return;
  SetSizeInPixels(picture_.width(), picture_.height());
}

void DrawnImage::CopyFrom(const DrawnImage& source) {
  CopyControlFrom(source);
  // Stored directly rather than through SetPicture(): the size has come over from the source
  // already, and a refit would undo one that the program set.
  picture_ = source.picture_;
  stretch_ = source.stretch_;
}

void DrawnImage::Paint(QPainter& painter) const {
  if (picture_.isNull()) return;
  const QRect area = PixelRect();
  if (stretch_) {
    painter.drawPixmap(area, picture_);
  } else {
    painter.drawPixmap(area.topLeft(), picture_);
  }
}

// ---- DrawnLine ----------------------------------------------------------------------------------------

DrawnLine::DrawnLine(QWidget* container, const QString& name, int index)
    : LineAccessors(container, name, index) {}

QRect DrawnLine::PixelRect() const { return CoveredPixels(); }

// The line's ends travel with CopyControlFrom(), as they are kept in the base's four measures;
// line_ adds the pen's colour, width and style.
void DrawnLine::CopyFrom(const DrawnLine& source) {
  CopyControlFrom(source);
  line_ = source.line_;
}

void DrawnLine::Paint(QPainter& painter) const {
  painter.setPen(BorderPen(line_.borderColor, line_.borderWidth, line_.borderStyle));
  painter.drawLine(QPoint(TwipsToPixels(X1()), TwipsToPixels(Y1())), QPoint(TwipsToPixels(X2()), TwipsToPixels(Y2())));
}

// ---- DrawnTextBox -------------------------------------------------------------------------------------

DrawnTextBox::DrawnTextBox(QWidget* container, const QString& name, int index)
    : DrawnControl(container, name, index) {
  SetBackColor(RGB(255, 255, 255));
  Move(0, 0, 1215, 285);
}

void DrawnTextBox::SetText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  Changed();
}

void DrawnTextBox::SetBorderStyle(int style) {
  if (!Accepts(style == 0 || style == 1, "BorderStyle", style)) return;
  borderStyle_ = style;
  Changed();
}

// One pixel for a border, if there is one, and two of margin, so 3 or 2. Paint() and CharFromPos()
// both use it, which keeps clicks in step with the drawn text.
int DrawnTextBox::TextLeftPixels() const { return (borderStyle_ == 1 ? 1 : 0) + 2; }

// Finds the gap between characters nearest to x, given in twips from the control's left edge. With
// a border and character edges at 10 and 20 pixels, x at pixel 17 gives target 14: not below 5,
// but below 15, so the result is 1. A place left of the text gives 0, one beyond it the text's
// length.
int DrawnTextBox::CharFromPos(float x, float /*y*/) const {
  const QFontMetrics& metrics = Metrics();
  const int target = TwipsToPixels(x) - TextLeftPixels();
  int previous = 0;
  for (int i = 1; i <= text_.size(); ++i) {
    // Measures the whole text up to i rather than adding up single characters, so that spacing
    // between neighbours counts as it does when drawn.
    const int edge = metrics.horizontalAdvance(text_.left(i));
    if (target < (previous + edge) / 2) return i - 1;
    previous = edge;
  }
  return static_cast<int>(text_.size());
}

void DrawnTextBox::CopyFrom(const DrawnTextBox& source) {
  CopyControlFrom(source);
  text_ = source.text_;
  borderStyle_ = source.borderStyle_;
  locked_ = source.locked_;
}

void DrawnTextBox::Paint(QPainter& painter) const {
  QRect area = PixelRect();
  painter.fillRect(area, *ColorFromNumber(BackColor()));
  if (borderStyle_ == 1) {
    painter.setPen(QColor(122, 122, 122));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
    // reduced to keep it inside the area.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
  }
  if (text_.isEmpty()) return;
  area.adjust(TextLeftPixels(), 0, -TextLeftPixels(), 0);
  painter.setFont(FontForSurface(Container(), QtFont()));
  painter.setPen(Enabled() ? *ColorFromNumber(ForeColor()) : QColor(160, 160, 160));
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

// ---- DrawnPictureBox ----------------------------------------------------------------------------------

DrawnPictureBox::DrawnPictureBox(QWidget* container, const QString& name, int index)
    : PictureBox(container, name, index) {}

DrawnPictureBox::~DrawnPictureBox() {
  // Controls that outlive the box must not call it any more, neither on a change nor in their
  // destructor.
  for (DrawnControl* control : drawn_) control->host_ = nullptr;
}

// The new control goes to the end with the highest z_, so an order that was sorted stays sorted
// and sorted_ is left alone.
void DrawnPictureBox::Register(DrawnControl* control) {
  control->slot_ = static_cast<int>(drawn_.size());
  drawn_.push_back(control);
  shown_.emplace_back();
  control->z_ = ++front_;
}

void DrawnPictureBox::Unregister(DrawnControl* control) {
  // Later mouse events would otherwise be sent to a control that is gone.
  if (pressed_ == control) pressed_ = nullptr;
  if (hovered_ == control) hovered_ = nullptr;
  const qsizetype slot = control->slot_;
  if (slot < 0 || slot >= static_cast<qsizetype>(drawn_.size()) || drawn_[slot] != control) return;
  const QRect shown = shown_[slot];
  // The last control fills the gap, which avoids shifting the list but breaks the stacking order:
  // removing A from A, B, C leaves C, B. Hence sorted_ is cleared below.
  drawn_[slot] = drawn_.back();
  drawn_[slot]->slot_ = static_cast<int>(slot);
  drawn_.pop_back();
  shown_[slot] = shown_.back();
  shown_.pop_back();
  // Comes after the move above, which writes this same slot_ when the control is itself the last
  // one.
  control->slot_ = -1;
  sorted_ = false;
  RequestPaint(shown);
}

void DrawnPictureBox::ControlChanged(DrawnControl& control, bool onlyIfMoved) {
  // A box that paints whole next anyway has forgotten every place, and the paint notes them again:
  // a change asks for nothing more and reads nothing (a page laid out anew changes every one of
  // its tens of thousands of elements, whose places are not kept beside them).
  if (paintRequested_) return;
  // A box that is not on screen paints every control it shows when it is shown (and notes where):
  // working the place out now would measure captions no one sees.
  if (!isVisible()) {
    if (!onlyIfMoved) RequestPaint();
    return;
  }
  QRect& shown = shown_[control.slot_];
  const QRect before = shown;
  // A hidden control shows nowhere, so its noted place is empty, and hiding it counts as a move
  // that repaints the old place.
  shown = control.VisibleFlag() ? control.PaintedRect() : QRect();
  if (before == shown) {
    if (!onlyIfMoved) RequestPaint(before);
    return;
  }
  // The old place is repainted to clear the control away, the new one to draw it. If the first
  // request turns into a whole paint, shown_ is emptied and the second request returns at once.
  RequestPaint(before);
  RequestPaint(shown);
}

void DrawnPictureBox::RequestPaint(const QRect& area) {
  if (paintRequested_ || area.isEmpty()) return;
  // Past this many parts since the last paint, one whole repaint replaces further single ones.
  if (++partsRequested_ > kMostPartsRepainted) return RequestPaint();
  update(area);
}

void DrawnPictureBox::RequestPaint() {
  if (paintRequested_) return;
  paintRequested_ = true;
  // Whatever the whole paint does not draw (hidden, or out of sight) shows nowhere after it.
  std::fill(shown_.begin(), shown_.end(), QRect());
  update();
}

// Sorting waits until the order is needed, so that many removals in a row cost one sort.
void DrawnPictureBox::SortIfNeeded() {
  if (sorted_) return;
  std::sort(drawn_.begin(), drawn_.end(),
            [](const DrawnControl* a, const DrawnControl* b) { return a->z_ < b->z_; });
  // Each place shown moves with its control: the control's old slot still says where it was.
  std::vector<QRect> shown(drawn_.size());
  for (qsizetype i = 0; i < static_cast<qsizetype>(drawn_.size()); ++i) {
    shown[i] = shown_[drawn_[i]->slot_];
    // Only now may slot_ change, as the line above still reads the old one.
    drawn_[i]->slot_ = static_cast<int>(i);
  }
  shown_.swap(shown);
  sorted_ = true;
}

std::vector<DrawnControl*> DrawnPictureBox::DrawnControls() {
  SortIfNeeded();
  return drawn_;
}

DrawnControl* DrawnPictureBox::DrawnControlAt(const QPoint& pixels) {
  SortIfNeeded();
  // Goes from front to back, so the topmost control wins. Hidden and disabled ones are passed over
  // and let the pointer reach what lies beneath. Hits() is asked last because it may have to
  // measure a caption.
  for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
    DrawnControl* control = *it;
    if (control->VisibleFlag() && control->Enabled() && control->Hits(pixels)) return control;
  }
  return nullptr;
}

void DrawnPictureBox::paintEvent(QPaintEvent* event) {
  // Cleared before anything is drawn, so that a change made from here on can ask for another
  // paint.
  paintRequested_ = false;
  partsRequested_ = 0;
  PictureBox::paintEvent(event);
  SortIfNeeded();
  QPainter painter(this);
  const QRegion& exposed = event->region();
  // The insides of the box's shapes, in their stacking order: the text areas behind the drawn text.
  for (QObject* child : children()) {
    auto* shape = qobject_cast<Shape*>(child);
    if (shape && !shape->isHidden() && exposed.intersects(shape->geometry()))
      shape->PaintInside(painter, shape->geometry());
  }
  for (DrawnControl* control : drawn_) {
    if (!control->VisibleFlag()) continue;
    const QRect area = control->PaintedRect();
    if (!exposed.intersects(area)) continue;
    // Notes where the control now shows, which ControlChanged() later compares with. A control
    // outside the exposed region keeps its earlier note.
    shown_[control->slot_] = area;
    // Keeps one control's pen and font from carrying over to the next.
    painter.save();
    control->Paint(painter);
    painter.restore();
  }
}

bool DrawnPictureBox::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // Input that no control takes goes on to PictureBox::event(), so the box itself can still
      // handle it.
      if (isEnabled() && HandleMouse(static_cast<QMouseEvent*>(event))) return true;
      break;
    case QEvent::ToolTip: {
      auto* help = static_cast<QHelpEvent*>(event);
      if (DrawnControl* control = DrawnControlAt(help->pos()); control && !control->ToolTipText().isEmpty()) {
        QToolTip::showText(help->globalPos(), control->ToolTipText(), this);
        return true;
      }
      break;
    }
    case QEvent::Leave:
      if (hovered_) {
        hovered_ = nullptr;
        // Setting the box's pointer to the value it has still reports it, which puts the box's own
        // cursor back.
        SetMousePointer(MousePointer());
      }
      break;
    default: break;
  }
  return PictureBox::event(event);
}

bool DrawnPictureBox::HandleMouse(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  DrawnControl* target = nullptr;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      target = DrawnControlAt(at);
      // The pressed control receives the moves and the release that follow, even outside its
      // place. A press on bare background stores null.
      pressed_ = target;
      break;
    case QEvent::MouseButtonRelease:
      target = pressed_;
      // While another button is still down the control keeps the mouse.
      if (event->buttons() == Qt::NoButton) pressed_ = nullptr;
      break;
    case QEvent::MouseMove:
      target = event->buttons() != Qt::NoButton && pressed_ ? pressed_ : DrawnControlAt(at);
      // The cursor is touched only when the pointer passes to another control or off one, not on
      // each move.
      if (target != hovered_) {
        hovered_ = target;
        if (target && target->MousePointer() == vbCustom) {
          setCursor(Qt::PointingHandCursor);
        } else {
          SetMousePointer(MousePointer());
        }
      }
      break;
    default: break;
  }
  if (!target) return false;
  Dispatch(target, event, at);
  return true;
}

void DrawnPictureBox::Dispatch(DrawnControl* control, QMouseEvent* event, const QPoint& at) {
  DrawnEvents* events = control->events_;
  if (!events) return;
  // Index and place are read before any signal goes out, because a handler may move or destroy the
  // control; it is not used after that.
  const int index = control->Index();
  const QRect place = control->PixelRect();
  // Positions are relative to the control's place and turn negative when a drag goes left of it or
  // above it.
  const float x = static_cast<float>(PixelsToTwips(at.x() - place.x()));
  const float y = static_cast<float>(PixelsToTwips(at.y() - place.y()));
  const int shift = ShiftState(event->modifiers());
  // A handler may also destroy the DrawnEvents object, so the release case tests this before its
  // second signal.
  QPointer<DrawnEvents> alive(events);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      emit events->MouseDown(index, MouseButtonCode(event->button()), shift, x, y);
      break;
    case QEvent::MouseButtonDblClick:
      // The second press of a double click is the double click itself.
      if (event->button() == Qt::LeftButton) {
        emit events->DblClick(index);
      } else {
        emit events->MouseDown(index, MouseButtonCode(event->button()), shift, x, y);
      }
      break;
    case QEvent::MouseButtonRelease: {
      const int button = MouseButtonCode(event->button());
      emit events->MouseUp(index, button, shift, x, y);
      // Click follows MouseUp, for the left button only, and only if the release falls inside the
      // place the control had before the handlers ran. Dragging off the control thus cancels the
      // click.
      if (alive && button == vbLeftButton && place.contains(at)) emit events->Click(index);
      break;
    }
    case QEvent::MouseMove:
      emit events->MouseMove(index, MouseButtonsCode(event->buttons()), shift, x, y);
      break;
    default: break;
  }
}

}  // namespace sundrel
