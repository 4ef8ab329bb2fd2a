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
  line_.x1 = twips;
  Place();
}

void Line::SetY1(float twips) {
  line_.y1 = twips;
  Place();
}

void Line::SetX2(float twips) {
  line_.x2 = twips;
  Place();
}

void Line::SetY2(float twips) {
  line_.y2 = twips;
  Place();
}

bool Line::SetBorderColor(qint64 number) {
  if (!ColorFromNumber(number)) return false;
  line_.borderColor = static_cast<qint32>(number);
  update();
  return true;
}

void Line::SetBorderWidth(int pixels) {
  if (pixels < 1) return;
  line_.borderWidth = pixels;
  Place();
}

void Line::SetBorderStyle(int style) {
  if (style < 0 || style > 6) return;
  line_.borderStyle = style;
  update();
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
