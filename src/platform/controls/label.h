#pragma once
// A label: a caption drawn in the control's font and fore colour, on its back colour when opaque.
// The text wraps at word boundaries inside the label's width. With AutoSize on the label takes the
// size of its caption: on one line per line break (the width of the longest line) when WordWrap is
// off, or keeping its width and growing downwards when WordWrap is on.

#include <QSize>
#include <cstdint>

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
// one (drawn_controls.h) keep one each, so that a copy of a label takes all of it at once; the
// caption's first character is kept by the control itself (LabelAccessors).
struct LabelProperties {
  QString caption;
  bool autoSize = false;
  bool wordWrap = false;
  std::int8_t alignment = 0;    // 0 left, 1 right, 2 centre
  std::int8_t backStyle = 1;    // 0 transparent, 1 opaque
  std::int8_t borderStyle = 0;  // 0 none, 1 a thin single line
};

// Paints a label's back (when opaque) and border (when set) into `area` and gives the area left
// for its caption.
QRect PaintLabelFrame(QPainter& painter, QRect area, const LabelProperties& label, const QColor& back);

// A label's own properties over the control `Base` (the windowed Control or the drawn
// DrawnControl): each set takes the value or refuses it, keeps it in `label_`, and has the label
// show it through LabelSet.
template <typename Base>
class LabelAccessors : public Base {
 public:
  const QString& Caption() const { return label_.caption; }
  void SetCaption(const QString& caption) {
    // The program sets many captions again to what they hold: those show nothing new.
    const bool changed = caption != label_.caption;
    label_.caption = caption;
    this->captionFirst_ = caption.isEmpty() ? 0 : caption.front().unicode();
    LabelSet(/*refit=*/true, changed);
  }
  // The caption's first character (null for an empty caption), kept by the control (the base's
  // captionFirst_) beside its place and flags: a pass over a long lesson's tokens tests it for
  // each without reading their texts, nor the label's own fields.
  QChar CaptionFirst() const { return QChar(this->captionFirst_); }

  bool AutoSize() const { return label_.autoSize; }
  void SetAutoSize(bool on) {
    if (this->Skips(label_.autoSize == on)) return;
    // A label that stops sizing itself keeps the size its caption gave it.
    if (!on) this->SettleSize();
    const bool changed = label_.autoSize != on;
    label_.autoSize = on;
    LabelSet(/*refit=*/true, changed);
  }
  bool WordWrap() const { return label_.wordWrap; }
  void SetWordWrap(bool on) {
    if (this->Skips(label_.wordWrap == on)) return;
    const bool changed = label_.wordWrap != on;
    label_.wordWrap = on;
    LabelSet(/*refit=*/true, changed);
  }
  int Alignment() const { return label_.alignment; }
  void SetAlignment(int alignment) {
    if (!this->Accepts(alignment >= 0 && alignment <= 2, "Alignment", alignment) || label_.alignment == alignment)
      return;
    label_.alignment = alignment;
    LabelSet(/*refit=*/false, /*changed=*/true);
  }
  int BackStyle() const { return label_.backStyle; }
  void SetBackStyle(int style) {
    if (!this->Accepts(style == 0 || style == 1, "BackStyle", style) || label_.backStyle == style) return;
    label_.backStyle = style;
    LabelSet(/*refit=*/false, /*changed=*/true);
  }
  int BorderStyle() const { return label_.borderStyle; }
  void SetBorderStyle(int style) {
    if (!this->Accepts(style == 0 || style == 1, "BorderStyle", style)) return;
    const bool changed = label_.borderStyle != style;
    label_.borderStyle = style;
    LabelSet(/*refit=*/true, changed);
  }

 protected:
  using Base::Base;

  // Shows a set property; with `refit` the caption's size may have changed, and an auto-sized
  // label takes it first. A value set again to what it was (not `changed`) shows nothing new:
  // the label is not painted again, though a refit may still size it (after a width set
  // meanwhile).
  virtual void LabelSet(bool refit, bool changed) = 0;
  // The label's own properties and caption taken from `source`'s.
  void CopyLabelFrom(const LabelAccessors& source) {
    label_ = source.label_;
    this->captionFirst_ = source.captionFirst_;
  }

  LabelProperties label_;
};

class Label : public LabelAccessors<Control> {
  Q_OBJECT

 public:
  Label(QWidget* container, const QString& name, int index = -1);

  void CopyFrom(const Label& source);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void ApplyFont() override;
  void ApplyColors() override { update(); }
  void SizeChanged() override;
  void SettleDeferredSize() override;
  void showEvent(QShowEvent* event) override;
  void LabelSet(bool refit, bool changed) override;

 private:
  // Sizes an auto-sized label to its caption: at once when it is on screen, else when its size
  // is next needed.
  void FitToCaption();
  void FitNow();

  bool fitting_ = false;
};

// A dialog's plain caption: a transparent label at `left`, `top` (twips) that sizes itself to
// `caption`.
Label* CaptionLabelAt(QWidget* container, const char* name, float left, float top, const QString& caption);

}  // namespace sundrel
