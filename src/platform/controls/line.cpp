/*
 * Keeps a widget's geometry fitted around a segment whose ends are stored in container twips.
 * Changes arrive through LineSet, and those that can alter the covered pixels go on to Place.
 */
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

QRect LinePixelRect(float x1, float y1, float x2, float y2, int borderWidth) {
  // Half the pen's width falls on either side, plus a spare pixel: width 4 gives 3.
  const int m = borderWidth / 2 + 1;
  const int left = std::min(TwipsToPixels(x1), TwipsToPixels(x2));
  const int top = std::min(TwipsToPixels(y1), TwipsToPixels(y2));
  const int right = std::max(TwipsToPixels(x1), TwipsToPixels(x2));
  const int bottom = std::max(TwipsToPixels(y1), TwipsToPixels(y2));
  return QRect(left - m, top - m, right - left + 2 * m + 1, bottom - top + 2 * m + 1);
}

// The widget covers the pixels of the line.
void Line::Place() {
  setGeometry(CoveredPixels());
  // Needed even when the rectangle stays the same, as when a line flips to the other diagonal.
  update();
}

void Line::CopyFrom(const Line& source) {
  CopyControlFrom(source);
  line_ = source.line_;
  // Comes last, since the rectangle depends on both the copied ends and the border width.
  Place();
}

void Line::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(BorderPen(line_.borderColor, line_.borderWidth, line_.borderStyle));
  // The ends are in container coordinates, the painter's in the widget's own.
  const QPoint origin = geometry().topLeft();
  painter.drawLine(QPoint(TwipsToPixels(X1()), TwipsToPixels(Y1())) - origin,
                   QPoint(TwipsToPixels(X2()), TwipsToPixels(Y2())) - origin);
}

}  // namespace sundrel
