#pragma once
// A label: a caption drawn in the control's font and fore colour, on its back colour when opaque.
// The text wraps at word boundaries inside the label's width. With AutoSize on the label takes the
// size of its caption: on one line per line break (the width of the longest line) when WordWrap is
// off, or keeping its width and growing downwards when WordWrap is on.

#include <QSize>

#include "platform/controls/control.h"

class QFontMetrics;

class QPainter;

namespace sundrel {

// A caption as a label draws it: a carriage return, with or without its line feed, breaks the line.
QString CaptionDisplayText(const QString& caption);

// The whole pixels one line of `text` takes: its exact (fractional) advance rounded up, so that a
// label that stops sizing itself, and then wraps its caption where the exact width passes its
// own, still holds the caption it was sized to on one line.
int OneLineWidth(const QFontMetricsF& exact, const QString& text);

// The size in pixels an auto-sized label takes for `text` (its display text), `border` pixels
// of frame included: with word wrap, the width it has (`widthPx`) and the height of the text
// wrapped inside it; without, the widest line and one line height per line.
QSize CaptionSizeInPixels(const QFont& font, const QString& text, bool wordWrap, int widthPx, int border);

// How a label's caption is drawn in its area: from the top, aligned as set (0 left, 1 right,
// 2 centre). A label that sizes itself to one line per caption line never wraps; any other
// label wraps at word boundaries inside its width.
int LabelTextFlags(int alignment, bool autoSize, bool wordWrap);

// What a label holds besides the properties every control has. The windowed label and the drawn
// one (drawn_controls.h) keep one each, so that a copy of a label takes all of it at once.
struct LabelProperties {
  QString caption;
  bool autoSize = false;
  bool wordWrap = false;
  int alignment = 0;    // 0 left, 1 right, 2 centre
  int backStyle = 1;    // 0 transparent, 1 opaque
  int borderStyle = 0;  // 0 none, 1 a thin single line
};

// Paints a label's back (when opaque) and border (when set) into `area` and gives the area left
// for its caption.
QRect PaintLabelFrame(QPainter& painter, QRect area, const LabelProperties& label, const QColor& back);

class Label : public Control {
  Q_OBJECT

 public:
  Label(QWidget* container, const QString& name, int index = -1);

  const QString& Caption() const { return label_.caption; }
  void SetCaption(const QString& caption);

  bool AutoSize() const { return label_.autoSize; }
  void SetAutoSize(bool on);
  bool WordWrap() const { return label_.wordWrap; }
  void SetWordWrap(bool on);
  int Alignment() const { return label_.alignment; }
  void SetAlignment(int alignment);
  int BackStyle() const { return label_.backStyle; }
  void SetBackStyle(int style);
  int BorderStyle() const { return label_.borderStyle; }
  void SetBorderStyle(int style);

  void CopyFrom(const Label& source);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void ApplyFont() override;
  void ApplyColors() override { update(); }
  void SizeChanged() override;
  void SettleDeferredSize() override;
  void showEvent(QShowEvent* event) override;

 private:
  // Sizes an auto-sized label to its caption: at once when it is on screen, else when its size
  // is next needed.
  void FitToCaption();
  void FitNow();
  void ShowBackStyle();

  LabelProperties label_;
  bool fitting_ = false;
};

// A dialog's plain caption: a transparent label at `left`, `top` (twips) that sizes itself to
// `caption`.
Label* CaptionLabelAt(QWidget* container, const char* name, float left, float top, const QString& caption);

}  // namespace sundrel
