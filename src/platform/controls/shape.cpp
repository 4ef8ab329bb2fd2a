/*
 * Draws one of six outlines with an optional back, fill and border. The setters drop values
 * outside their range or with no colour, so the painting code uses the stored fields without
 * checking them again. Outline turns the bounds into one path, which PaintInside fills and
 * paintEvent strokes, so fill and border follow the same edge. PaintInside can also run with a
 * painter and bounds other than the shape's own, so it puts the painter's state back when done.
 */
#include "platform/controls/shape.h"

#include <QPainter>

#include "platform/controls/drawn_controls.h"
#include "platform/values.h"

namespace sundrel {

// Styles 1 and 6 both end in the default solid line. The colour must be one ColorFromNumber
// accepts, since its result is used unchecked.
QPen BorderPen(qint32 color, int width, int style) {
  if (style == 0) return QPen(Qt::NoPen);
  QPen pen(*ColorFromNumber(color));
  pen.setWidth(std::max(1, width));
  switch (style) {
    case 2: pen.setStyle(Qt::DashLine); break;
    case 3: pen.setStyle(Qt::DotLine); break;
    case 4: pen.setStyle(Qt::DashDotLine); break;
    case 5: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
  }
  return pen;
}

Shape::Shape(QWidget* container, const QString& name, int index)
    : Control(container, name, index, Layer::Light) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // With the initial back style 0 this white is not painted until SetBackStyle(1).
  SetBackColor(RGB(255, 255, 255));
  Move(0, 0, 1215, 1215);
}

void Shape::SetShape(int shape) {
  if (shape < vbShapeRectangle || shape > vbShapeRoundedSquare) return;
  shape_ = shape;
  update();
}

bool Shape::SetFillColor(qint64 number) {
  if (!ColorFromNumber(number)) return false;
  fillColor_ = static_cast<qint32>(number);
  update();
  return true;
}

void Shape::SetFillStyle(int style) {
  // PaintInside indexes its eight-entry brush table with this value, so the two ranges must change
  // together.
  if (style < 0 || style > 7) return;
  fillStyle_ = style;
  update();
}

bool Shape::SetBorderColor(qint64 number) {
  if (!ColorFromNumber(number)) return false;
  borderColor_ = static_cast<qint32>(number);
  update();
  return true;
}

void Shape::SetBorderWidth(int pixels) {
  if (pixels < 1) return;
  borderWidth_ = pixels;
  update();
}

void Shape::SetBorderStyle(int style) {
  if (style < 0 || style > 6) return;
  borderStyle_ = style;
  update();
}

void Shape::SetBackStyle(int style) {
  if (style != 0 && style != 1) return;
  backStyle_ = style;
  update();
}

void Shape::CopyFrom(const Shape& source) {
  CopyControlFrom(source);
  shape_ = source.shape_;
  fillColor_ = source.fillColor_;
  fillStyle_ = source.fillStyle_;
  borderColor_ = source.borderColor_;
  borderWidth_ = source.borderWidth_;
  borderStyle_ = source.borderStyle_;
  backStyle_ = source.backStyle_;
  update();
}

// A square in 100 by 60 pixels gets side 60, centred from x 20 to 80. A border 4 wide then insets
// it by 2, to 56 by 56. The stroke reaches 2 pixels either side of that path, ending exactly at
// the 60-pixel square.
QPainterPath Shape::Outline(const QRectF& bounds) const {
  QRectF area = bounds;
  if (shape_ == vbShapeSquare || shape_ == vbShapeCircle || shape_ == vbShapeRoundedSquare) {
    const qreal side = std::min(area.width(), area.height());
    area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
  }
  // The border lies inside the control's bounds.
  const qreal inset = borderStyle_ == 0 ? 0 : borderWidth_ / 2.0;
  area.adjust(inset, inset, -inset, -inset);
  QPainterPath path;
  if (shape_ == vbShapeOval || shape_ == vbShapeCircle) {
    path.addEllipse(area);
  } else if (shape_ == vbShapeRoundedRectangle || shape_ == vbShapeRoundedSquare) {
    const qreal radius = std::min(area.width(), area.height()) / 6;
    path.addRoundedRect(area, radius, radius);
  } else {
    path.addRect(area);
  }
  return path;
}

void Shape::PaintInside(QPainter& painter, const QRectF& bounds) const {
  const QPainterPath path = Outline(bounds);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, shape_ != vbShapeRectangle && shape_ != vbShapeSquare);
  if (backStyle_ == 1) painter.fillPath(path, *ColorFromNumber(BackColor()));
  static const Qt::BrushStyle kFills[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                          Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                          Qt::CrossPattern, Qt::DiagCrossPattern};
  // Hatches leave their gaps unpainted, so the back colour laid down before shows through them.
  if (fillStyle_ != 1) painter.fillPath(path, QBrush(*ColorFromNumber(fillColor_), kFills[fillStyle_]));
  painter.restore();
}

bool Shape::InsidePaintedByContainer() const { return qobject_cast<DrawnPictureBox*>(parentWidget()) != nullptr; }

void Shape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!InsidePaintedByContainer()) PaintInside(painter, rect());
  // Set again because PaintInside's restore undoes its own hint, and it may not have run at all.
  painter.setRenderHint(QPainter::Antialiasing, shape_ != vbShapeRectangle && shape_ != vbShapeSquare);
  // Stroked last, so the border covers the fill under its inner half.
  painter.strokePath(Outline(rect()), BorderPen(borderColor_, borderWidth_, borderStyle_));
}

}  // namespace sundrel
