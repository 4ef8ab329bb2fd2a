#include "platform/controls/line.h"

#include <QPainter>

#include "platform/controls/shape.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

Line::Line(QWidget* container, const QString& name, int index)
    : Control(container, name, index, Layer::Light) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Place();
}

void Line::SetX1(float twips) {
  x1_ = twips;
  Place();
}

void Line::SetY1(float twips) {
  y1_ = twips;
  Place();
}

void Line::SetX2(float twips) {
  x2_ = twips;
  Place();
}

void Line::SetY2(float twips) {
  y2_ = twips;
  Place();
}

bool Line::SetBorderColor(qint64 number) {
  if (!ColorFromNumber(number)) return false;
  borderColor_ = static_cast<qint32>(number);
  update();
  return true;
}

void Line::SetBorderWidth(int pixels) {
  if (pixels < 1) return;
  borderWidth_ = pixels;
  Place();
}

void Line::SetBorderStyle(int style) {
  if (style < 0 || style > 6) return;
  borderStyle_ = style;
  update();
}

// The widget covers the segment's bounding box and a margin for the pen.
void Line::Place() {
  const int m = Margin();
  const int left = std::min(TwipsToPixels(x1_), TwipsToPixels(x2_));
  const int top = std::min(TwipsToPixels(y1_), TwipsToPixels(y2_));
  const int right = std::max(TwipsToPixels(x1_), TwipsToPixels(x2_));
  const int bottom = std::max(TwipsToPixels(y1_), TwipsToPixels(y2_));
  setGeometry(left - m, top - m, right - left + 2 * m + 1, bottom - top + 2 * m + 1);
  update();
}

void Line::CopyFrom(const Line& source) {
  CopyControlFrom(source);
  x1_ = source.x1_;
  y1_ = source.y1_;
  x2_ = source.x2_;
  y2_ = source.y2_;
  borderColor_ = source.borderColor_;
  borderWidth_ = source.borderWidth_;
  borderStyle_ = source.borderStyle_;
  Place();
}

void Line::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(BorderPen(borderColor_, borderWidth_, borderStyle_));
  const QPoint origin = geometry().topLeft();
  painter.drawLine(QPoint(TwipsToPixels(x1_), TwipsToPixels(y1_)) - origin,
                   QPoint(TwipsToPixels(x2_), TwipsToPixels(y2_)) - origin);
}

}  // namespace sundrel
