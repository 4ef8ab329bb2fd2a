#pragma once
// How far a text reaches when a label draws it, for the tests that a control shows its text whole:
// the text drawn black on white, from the top, in a label with room to spare below it.

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/controls/label.h"

namespace sundrel::testing {

// The lowest pixel row of `area` of `widget` as it draws now that holds ink (darker than light
// grey), counted from the widget's top; -1 for none.
inline int LowestInkRowIn(QWidget& widget, const QRect& area) {
  const QImage image = widget.grab().toImage();
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.bottom(); y >= inside.top(); --y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (qGray(image.pixel(x, y)) < 200) return y;
  return -1;
}

// The lowest pixel row of `widget` as it draws now that holds ink; -1 for none.
inline int LowestInkRow(QWidget& widget) { return LowestInkRowIn(widget, widget.rect()); }

// Makes `label` an auto-sized one showing `caption` in `font`, black on white.
inline void ShowBlackOnWhite(Label& label, const FontSpec& font, const QString& caption) {
  label.SetFont(font);
  label.SetBackStyle(1);
  label.SetBackColor(RGB(255, 255, 255));
  label.SetForeColor(RGB(0, 0, 0));
  label.SetAutoSize(true);
  label.SetCaption(caption);
}

// How low `caption` reaches, in pixels from the top, when `font` draws it in a label of
// `container` three times as tall as the label would size itself; -1 when it draws no ink.
inline int DrawnInkBottom(QWidget* container, const FontSpec& font, const QString& caption) {
  Label probe(container, QStringLiteral("InkProbe"));
  ShowBlackOnWhite(probe, font, caption);
  const float width = probe.Width(), height = probe.Height();
  probe.SetAutoSize(false);
  probe.Move(0, 0, width + 600, height * 3);
  return LowestInkRow(probe);
}

}  // namespace sundrel::testing
