#include "platform/controls/label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/controls/caption_sizes.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

QRect PaintLabelFrame(QPainter& painter, QRect area, const LabelProperties& label, const QColor& back) {
  if (label.backStyle == 1) painter.fillRect(area, back);
  if (label.borderStyle == 1) {
    painter.setPen(Qt::black);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    area.adjust(1, 1, -1, -1);
  }
  return area;
}

int LabelTextFlags(int alignment, bool autoSize, bool wordWrap) {
  int flags = Qt::AlignTop;
  if (!autoSize || wordWrap) flags |= Qt::TextWordWrap;
  return flags | (alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}

QString CaptionDisplayText(const QString& caption) {
  if (!caption.contains(u'\r')) return caption;
  QString text = caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

int OneLineWidth(const QFontMetricsF& exact, const QString& text) {
  return static_cast<int>(std::ceil(exact.horizontalAdvance(text)));
}

namespace {

// A font's measures and the one-line advances of the texts measured in it. A lesson's page and
// its lists hold a few hundred words thousands of times, and every new element of a label array
// first measures its template's caption: shaping a text costs far more than a lookup.
struct FontMeasures {
  QFont font;
  QFontMetrics metrics;
  QFontMetricsF exact;
  QHash<QString, int> advances;
  QHash<QString, qreal> standInDrops;  // of the texts drawn partly in the fonts that stand in
  QString key;  // the font's key, made when a size is remembered
  std::optional<QRawFont> own;  // the font itself, without the fonts that stand in for it
};

// The most texts a font keeps; past them its texts are measured again from none. A page holds at
// most 32,768 tokens (the elements an array takes), a lesson's lists and rows as many texts again:
// with room for all of them a layout of the longest lesson never empties the table half way and
// shapes every text again (with 20,000, a 2,000-sentence lesson of distinct words did at every
// layout of its page). Some ten megabytes at the most.
constexpr qsizetype kMostAdvances = 4 * 32768;

FontMeasures& MeasuresOf(const QFont& font) {
  // Kept for the life of the process (fonts must not outlive the application at exit); emptied
  // when the font database changes, since a text may then be drawn in another font.
  static auto* cache = new std::vector<std::unique_ptr<FontMeasures>>;
  static FontMeasures* last = nullptr;
  static bool watching = false;
  if (!watching && qGuiApp) {
    watching = true;
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] {
      last = nullptr;
      cache->clear();
    });
  }
  if (last && last->font == font) return *last;
  for (const auto& entry : *cache) {
    if (entry->font == font) return *(last = entry.get());
  }
  cache->push_back(std::make_unique<FontMeasures>(FontMeasures{font, QFontMetrics(font), QFontMetricsF(font), {}, {}, {}, {}}));
  return *(last = cache->back().get());
}

int Advance(FontMeasures& measures, const QString& text) {
  if (const auto it = measures.advances.constFind(text); it != measures.advances.constEnd()) return *it;
  if (measures.advances.size() >= kMostAdvances) measures.advances.clear();
  const int advance = OneLineWidth(measures.exact, text);
  measures.advances.insert(text, advance);
  return advance;
}

// Whether every character of `text` is drawn in the font itself (the metrics answer for the fonts
// that stand in as well).
bool AllInFont(FontMeasures& measures, const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    if (c < 0x80) continue;
    if (!measures.own) measures.own = QRawFont::fromFont(measures.font);
    if (!measures.own->supportsCharacter(c)) return false;
  }
  return true;
}

// How much lower than the font's own baseline a one-line `text` is laid out: a line takes the
// greatest rise above the baseline of the fonts it is drawn in, and a font that stands in for
// characters the font lacks (a Chinese font under Arial) may rise higher. 0 for a text in the
// font itself.
qreal StandInDrop(FontMeasures& measures, const QString& text) {
  if (AllInFont(measures, text)) return 0;
  if (const auto it = measures.standInDrops.constFind(text); it != measures.standInDrops.constEnd()) return *it;
  if (measures.standInDrops.size() >= kMostAdvances) measures.standInDrops.clear();
  QTextLayout layout(text, measures.font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const qreal drop = line.isValid() ? std::max<qreal>(0, line.ascent() - measures.exact.ascent()) : 0;
  measures.standInDrops.insert(text, drop);
  return drop;
}

QSize MeasuredCaptionSize(FontMeasures& measures, const QString& text, bool wordWrap, int widthPx, int border) {
  const QFontMetrics& metrics = measures.metrics;
  if (wordWrap) {
    const int width = std::max(1, widthPx - border);
    const int height =
        text.isEmpty()
            ? metrics.height()
            : metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text).height();
    return {widthPx, height + border};
  }
  if (!text.contains(u'\n')) return {Advance(measures, text) + border, metrics.height() + border};
  const QStringList lines = text.split(u'\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, Advance(measures, line));
  const int height = metrics.height() + static_cast<int>(lines.size() - 1) * metrics.lineSpacing();
  return {width + border, height + border};
}

}  // namespace

QSize CaptionSizeInPixels(const QFont& font, const QString& text, bool wordWrap, int widthPx, int border) {
  FontMeasures& measures = MeasuresOf(font);
  if (!RememberingCaptionSizes()) return MeasuredCaptionSize(measures, text, wordWrap, widthPx, border);
  if (measures.key.isEmpty()) measures.key = measures.font.key();
  const QString measure = CaptionMeasure(measures.key, text, wordWrap, widthPx, border);
  if (const std::optional<QSize> size = RememberedCaptionSize(measure)) return *size;
  const QSize size = MeasuredCaptionSize(measures, text, wordWrap, widthPx, border);
  NoteCaptionSize(measure, size);
  return size;
}

Label::Label(QWidget* container, const QString& name, int index)
    : LabelAccessors(container, name, index, Layer::Light) {
  Move(0, 0, 1215, 255);
}

void Label::LabelSet(bool refit, bool changed) {
  if (refit) FitToCaption();
  if (changed) update();
}

void Label::ApplyFont() {
  Control::ApplyFont();
  FitToCaption();
}

void Label::SizeChanged() {
  // A wrapping auto-sized label keeps the width it is given and follows with its height.
  if (label_.autoSize && label_.wordWrap) FitToCaption();
}

void Label::FitToCaption() {
  if (!label_.autoSize || fitting_) return;
  // Measuring a caption loads its font: a label that is not on screen takes its size when it is
  // shown or its size is read (most of a window's labels are on panels that are not shown yet).
  if (!isVisible()) {
    DeferSize();
    return;
  }
  FitNow();
}

void Label::SettleDeferredSize() {
  if (label_.autoSize) FitNow();
}

void Label::showEvent(QShowEvent* event) {
  SettleSize();
  Control::showEvent(event);
}

void Label::FitNow() {
  fitting_ = true;
  const QSize size = CaptionSizeInPixels(font(), CaptionDisplayText(label_.caption), label_.wordWrap, TwipsToPixels(Width()),
                                         label_.borderStyle == 1 ? 2 : 0);
  SetSizeInPixels(size.width(), size.height());
  fitting_ = false;
}

void Label::CopyFrom(const Label& source) {
  CopyControlFrom(source);
  CopyLabelFrom(source);
  FitToCaption();
  update();
}

void Label::paintEvent(QPaintEvent* /*event*/) {
  QPainter onLabel(this);
  SurfacePixels pixels(onLabel, this, rect());
  QPainter& painter = pixels.painter();
  QRect area = PaintLabelFrame(painter, rect(), label_, *ColorFromNumber(BackColor()));
  const int flags = LabelTextFlags(label_.alignment, label_.autoSize, label_.wordWrap);
  const QString text = CaptionDisplayText(label_.caption);
  painter.setFont(FontForSurface(this, font()));
  painter.setPen(isEnabled() ? *ColorFromNumber(ForeColor()) : QColor(160, 160, 160));
  // One line keeps its baseline where the font's own line has it, the fonts that stand in for
  // characters the font lacks on the same baseline, so that the label's height, the font's,
  // holds the whole line.
  // The text's rectangle is moved up with it and keeps reaching the label's foot: the painter
  // clips a text taller than its rectangle to that rectangle, and the line is taller than the
  // label by the stand-in font's rise.
  FontMeasures& measures = MeasuresOf(font());
  if (!text.contains(u'\n') && Advance(measures, text) <= area.width()) {
    if (const qreal drop = StandInDrop(measures, text); drop > 0) {
      painter.translate(0, -drop);
      area.setBottom(area.bottom() + static_cast<int>(std::ceil(drop)));
    }
  }
  painter.drawText(area, flags, text);
}

Label* CaptionLabelAt(QWidget* container, const char* name, float left, float top, const QString& caption) {
  auto* label = new Label(container, name);
  label->Move(left, top, 2400, 255);
  label->SetBackStyle(0);
  label->SetAutoSize(true);
  label->SetCaption(caption);
  return label;
}

}  // namespace sundrel
