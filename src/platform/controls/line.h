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

// A line's own properties over the control `Base` (the windowed Control or the drawn
// DrawnControl): each set takes the value or refuses it, keeps it in `line_`, and has the line
// show it through LineSet.
template <typename Base>
class LineAccessors : public Base {
 public:
  float X1() const { return line_.x1; }
  float Y1() const { return line_.y1; }
  float X2() const { return line_.x2; }
  float Y2() const { return line_.y2; }
  void SetX1(float twips) { SetEnd(line_.x1, twips); }
  void SetY1(float twips) { SetEnd(line_.y1, twips); }
  void SetX2(float twips) { SetEnd(line_.x2, twips); }
  void SetY2(float twips) { SetEnd(line_.y2, twips); }
  // Both ends at once, shown once: as the four sets one after another.
  void SetEnds(float x1, float y1, float x2, float y2) {
    if (this->Skips(line_.x1 == x1 && line_.y1 == y1 && line_.x2 == x2 && line_.y2 == y2)) return;
    line_.x1 = x1;
    line_.y1 = y1;
    line_.x2 = x2;
    line_.y2 = y2;
    LineSet(/*moved=*/true);
  }

  qint32 BorderColor() const { return line_.borderColor; }
  // False, and the colour kept, for a number that is no colour.
  bool SetBorderColor(qint64 number) {
    if (!this->AcceptsColor(number)) return false;
    if (this->Skips(line_.borderColor == number)) return true;
    line_.borderColor = static_cast<qint32>(number);
    LineSet(/*moved=*/false);
    return true;
  }
  int BorderWidth() const { return line_.borderWidth; }
  void SetBorderWidth(int pixels) {
    if (!this->Accepts(pixels >= 1, "BorderWidth", pixels) || this->Skips(line_.borderWidth == pixels)) return;
    line_.borderWidth = pixels;
    LineSet(/*moved=*/true);
  }
  int BorderStyle() const { return line_.borderStyle; }
  void SetBorderStyle(int style) {
    if (!this->Accepts(style >= 0 && style <= 6, "BorderStyle", style) || this->Skips(line_.borderStyle == style)) return;
    line_.borderStyle = style;
    LineSet(/*moved=*/false);
  }

 protected:
  using Base::Base;

  bool HasPlaceAndSize() const override { return false; }
  // Shows a set property; `moved` when the pixels the line covers may have changed.
  virtual void LineSet(bool moved) = 0;

  LineProperties line_;

 private:
  void SetEnd(float& end, float twips) {
    if (this->Skips(end == twips)) return;
    end = twips;
    LineSet(/*moved=*/true);
  }
};

class Line : public LineAccessors<Control> {
  Q_OBJECT

 public:
  Line(QWidget* container, const QString& name, int index = -1);

  void CopyFrom(const Line& source);

 protected:
  void LineSet(bool moved) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Place();
};

}  // namespace sundrel
