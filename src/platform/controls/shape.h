#pragma once
// A shape: a light, mouse-transparent drawing of a rectangle, square, oval, circle or rounded
// rectangle or square, with a border and an optional fill. Clicks on it reach its container.
//
// In a drawn picture box (drawn_controls.h) the shape's inside, its back and its fill, is painted by
// the box, right after the box's own back colour and under its drawn labels: there a filled shape
// is the text area behind the words, as it stands behind the original's windowless labels; the
// shape paints its border itself. Elsewhere the shape paints all of itself.

#include <QPainterPath>

#include "platform/controls/control.h"

namespace sundrel {

inline constexpr int vbShapeRectangle = 0;
inline constexpr int vbShapeSquare = 1;
inline constexpr int vbShapeOval = 2;
inline constexpr int vbShapeCircle = 3;
inline constexpr int vbShapeRoundedRectangle = 4;
inline constexpr int vbShapeRoundedSquare = 5;

// Fill styles: 0 solid, 1 transparent, 2 to 7 hatches (horizontal, vertical, upward diagonal,
// downward diagonal, cross, diagonal cross). Border styles: 0 transparent, 1 solid, 2 dash, 3 dot,
// 4 dash-dot, 5 dash-dot-dot, 6 inside solid.

class Shape : public Control {
  Q_OBJECT

 public:
  Shape(QWidget* container, const QString& name, int index = -1);

  int ShapeKind() const { return shape_; }
  void SetShape(int shape);
  qint32 FillColor() const { return fillColor_; }
  bool SetFillColor(qint64 number);
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int style);
  qint32 BorderColor() const { return borderColor_; }
  bool SetBorderColor(qint64 number);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int pixels);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  // 0 transparent, 1 opaque (filled with the back colour under the fill).
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int style);

  void CopyFrom(const Shape& source);

  // Paints the back (when opaque) and the fill, not the border, in `bounds` (pixels of `painter`).
  void PaintInside(QPainter& painter, const QRectF& bounds) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void ApplyColors() override { update(); }

 private:
  // The outline inside `bounds`, the border's width inside their edges.
  QPainterPath Outline(const QRectF& bounds) const;
  bool InsidePaintedByContainer() const;

  int shape_ = vbShapeRectangle;
  qint32 fillColor_ = RGB(0, 0, 0);
  int fillStyle_ = 1;
  qint32 borderColor_ = RGB(0, 0, 0);
  int borderWidth_ = 1;
  int borderStyle_ = 1;
  int backStyle_ = 0;
};

// The pen of a border style and width in pixels, shared with Line.
QPen BorderPen(qint32 color, int width, int style);

}  // namespace sundrel
