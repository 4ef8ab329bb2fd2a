#pragma once
// A line: a light, mouse-transparent segment from (X1, Y1) to (X2, Y2), twips in its container. It has
// no Left, Top, Width or Height of its own.

#include "platform/controls/control.h"

namespace sundrel {

// What a line holds besides the properties every control has. The windowed line and the drawn one
// (drawn_controls.h) keep one each, so that a copy of a line takes all of it at once.
struct LineProperties {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips in the container
  qint32 borderColor = RGB(0, 0, 0);
  int borderWidth = 1;  // pixels
  int borderStyle = 1;  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid
};

// The pixels a line covers in its container: its segment's bounding box and a margin for the pen.
QRect LinePixelRect(const LineProperties& line);

class Line : public Control {
  Q_OBJECT

 public:
  Line(QWidget* container, const QString& name, int index = -1);

  float X1() const { return line_.x1; }
  float Y1() const { return line_.y1; }
  float X2() const { return line_.x2; }
  float Y2() const { return line_.y2; }
  void SetX1(float twips);
  void SetY1(float twips);
  void SetX2(float twips);
  void SetY2(float twips);

  qint32 BorderColor() const { return line_.borderColor; }
  bool SetBorderColor(qint64 number);
  int BorderWidth() const { return line_.borderWidth; }
  void SetBorderWidth(int pixels);
  int BorderStyle() const { return line_.borderStyle; }
  void SetBorderStyle(int style);

  void CopyFrom(const Line& source);

 protected:
  bool HasPlaceAndSize() const override { return false; }
  void paintEvent(QPaintEvent* event) override;

 private:
  void Place();

  LineProperties line_;
};

}  // namespace sundrel
