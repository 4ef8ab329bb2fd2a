#pragma once
// A line: a light, mouse-transparent segment from (X1, Y1) to (X2, Y2), twips in its container. It has
// no Left, Top, Width or Height of its own.

#include "platform/controls/control.h"

namespace sundrel {

class Line : public Control {
  Q_OBJECT

 public:
  Line(QWidget* container, const QString& name, int index = -1);

  float X1() const { return x1_; }
  float Y1() const { return y1_; }
  float X2() const { return x2_; }
  float Y2() const { return y2_; }
  void SetX1(float twips);
  void SetY1(float twips);
  void SetX2(float twips);
  void SetY2(float twips);

  qint32 BorderColor() const { return borderColor_; }
  bool SetBorderColor(qint64 number);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int pixels);
  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);

  void CopyFrom(const Line& source);

 protected:
  bool HasPlaceAndSize() const override { return false; }
  void paintEvent(QPaintEvent* event) override;

 private:
  void Place();
  int Margin() const { return borderWidth_ / 2 + 1; }

  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  qint32 borderColor_ = RGB(0, 0, 0);
  int borderWidth_ = 1;
  int borderStyle_ = 1;
};

}  // namespace sundrel
