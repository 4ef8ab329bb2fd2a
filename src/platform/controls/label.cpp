#include "platform/controls/label.h"

#include <QPainter>

#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

int LabelTextFlags(int alignment, bool autoSize, bool wordWrap) {
  int flags = Qt::AlignTop;
  if (!autoSize || wordWrap) flags |= Qt::TextWordWrap;
  return flags | (alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}

Label::Label(QWidget* container, const QString& name, int index)
    : Control(container, name, index, Layer::Light) {
  Move(0, 0, 1215, 255);
}

QString Label::DisplayText() const {
  QString text = caption_;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

void Label::SetCaption(const QString& caption) {
  caption_ = caption;
  FitToCaption();
  update();
}

void Label::SetAutoSize(bool on) {
  autoSize_ = on;
  FitToCaption();
}

void Label::SetWordWrap(bool on) {
  wordWrap_ = on;
  FitToCaption();
  update();
}

void Label::SetAlignment(int alignment) {
  if (alignment < 0 || alignment > 2) return;
  alignment_ = alignment;
  update();
}

void Label::SetBackStyle(int style) {
  if (style != 0 && style != 1) return;
  backStyle_ = style;
  update();
}

void Label::SetBorderStyle(int style) {
  if (style != 0 && style != 1) return;
  borderStyle_ = style;
  FitToCaption();
  update();
}

void Label::ApplyFont() {
  Control::ApplyFont();
  FitToCaption();
}

void Label::SizeChanged() {
  // A wrapping auto-sized label keeps the width it is given and follows with its height.
  if (autoSize_ && wordWrap_) FitToCaption();
}

void Label::FitToCaption() {
  if (!autoSize_ || fitting_) return;
  fitting_ = true;
  const QFontMetrics metrics(font());
  const QString text = DisplayText();
  const int border = borderStyle_ == 1 ? 2 : 0;
  if (wordWrap_) {
    const int width = std::max(1, TwipsToPixels(Width()) - border);
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text);
    const int height = text.isEmpty() ? metrics.height() : needed.height();
    SetSizeInPixels(TwipsToPixels(Width()), height + border);
  } else {
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const int height = metrics.height() + static_cast<int>(lines.size() - 1) * metrics.lineSpacing();
    SetSizeInPixels(width + border, height + border);
  }
  fitting_ = false;
}

void Label::CopyFrom(const Label& source) {
  CopyControlFrom(source);
  caption_ = source.caption_;
  autoSize_ = source.autoSize_;
  wordWrap_ = source.wordWrap_;
  alignment_ = source.alignment_;
  backStyle_ = source.backStyle_;
  borderStyle_ = source.borderStyle_;
  FitToCaption();
  update();
}

void Label::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QRect area = rect();
  if (backStyle_ == 1) painter.fillRect(area, *ColorFromNumber(BackColor()));
  if (borderStyle_ == 1) {
    painter.setPen(Qt::black);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    area.adjust(1, 1, -1, -1);
  }
  const int flags = LabelTextFlags(alignment_, autoSize_, wordWrap_);
  painter.setFont(font());
  painter.setPen(isEnabled() ? *ColorFromNumber(ForeColor()) : QColor(160, 160, 160));
  painter.drawText(area, flags, DisplayText());
}

}  // namespace sundrel
