#include "platform/controls/line.h"

#include <QPainter>

#include "platform/controls/shape.h"
#include "platform/units.h"

namespace sundrel {

Line::Line(QWidget* container, const QString& name, int index)
    : LineAccessors(container, name, index, Layer::Light) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Place();
}

void Line::LineSet(bool moved) {
  if (moved) {
    Place();
  } else {
    update();
  }
}

QRect LinePixelRect(const LineProperties& line) {
  const int m = line.borderWidth / 2 + 1;
  const int left = std::min(TwipsToPixels(line.x1), TwipsToPixels(line.x2));
  const int top = std::min(TwipsToPixels(line.y1), TwipsToPixels(line.y2));
  const int right = std::max(TwipsToPixels(line.x1), TwipsToPixels(line.x2));
  const int bottom = std::max(TwipsToPixels(line.y1), TwipsToPixels(line.y2));
  return QRect(left - m, top - m, right - left + 2 * m + 1, bottom - top + 2 * m + 1);
}

// The widget covers the pixels of the line.
void Line::Place() {
  setGeometry(LinePixelRect(line_));
  update();
}

void Line::CopyFrom(const Line& source) {
  CopyControlFrom(source);
  line_ = source.line_;
  Place();
}

void Line::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(BorderPen(line_.borderColor, line_.borderWidth, line_.borderStyle));
  const QPoint origin = geometry().topLeft();
  painter.drawLine(QPoint(TwipsToPixels(line_.x1), TwipsToPixels(line_.y1)) - origin,
                   QPoint(TwipsToPixels(line_.x2), TwipsToPixels(line_.y2)) - origin);
}

}  // namespace sundrel
