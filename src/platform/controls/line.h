#pragma once
// A line: a light, mouse-transparent segment from (X1, Y1) to (X2, Y2), twips in its container. It has
// no Left, Top, Width or Height of its own.

#include "platform/controls/control.h"

namespace sundrel {

// What a line holds besides its ends and the properties every control has. The windowed line and
// the drawn one (drawn_controls.h) keep one each, so that a copy of a line takes all of it at once;
// the ends (twips in the container) are kept where other controls keep their place and size, which
// a line has not (LineAccessors), and the copy of those properties takes them.
struct LineProperties {
  qint32 borderColor = RGB(0, 0, 0);
  int borderWidth = 1;  // pixels
  int borderStyle = 1;  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid
};

// The pixels a line from (x1, y1) to (x2, y2) (twips) covers in its container: its segment's
// bounding box and a margin for a pen `borderWidth` pixels wide.
QRect LinePixelRect(float x1, float y1, float x2, float y2, int borderWidth);

// A line's own properties over the control `Base` (the windowed Control or the drawn
// DrawnControl): each set takes the value or refuses it, keeps it in `line_`, and has the line
// show it through LineSet. The ends are kept in the fields of the place and size, which a line
// has not: X1 and Y1 in Left's and Top's, X2 and Y2 in Width's and Height's.
template <typename Base>
class LineAccessors : public Base {
 public:
  float X1() const { return this->left_; }
  float Y1() const { return this->top_; }
  float X2() const { return this->width_; }
  float Y2() const { return this->height_; }
  void SetX1(float twips) { SetEnd(this->left_, twips); }
  void SetY1(float twips) { SetEnd(this->top_, twips); }
  void SetX2(float twips) { SetEnd(this->width_, twips); }
  void SetY2(float twips) { SetEnd(this->height_, twips); }
  // Both ends at once, shown once: as the four sets one after another.
  void SetEnds(float x1, float y1, float x2, float y2) {
    if (this->Skips(X1() == x1 && Y1() == y1 && X2() == x2 && Y2() == y2)) return;
    this->left_ = x1;
    this->top_ = y1;
    this->width_ = x2;
    this->height_ = y2;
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
  // The pixels the line covers in its container.
  QRect CoveredPixels() const { return LinePixelRect(X1(), Y1(), X2(), Y2(), line_.borderWidth); }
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
