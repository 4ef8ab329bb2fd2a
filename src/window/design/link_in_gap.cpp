#include "window/design/link_in_gap.h"

#include <QEvent>
#include <QPointer>

namespace sundrel {

namespace {

// The width of `caption` in `label`'s font, in twips, as the label sizes itself to it.
float CaptionWidth(Label& label, const QString& caption) {
  label.SetCaption(caption);
  return label.Width();
}

// Places the link again whenever the font of the line or of the link changes.
class LinkKeeper : public QObject {
 public:
  LinkKeeper(Label& text, Label& link) : QObject(&text), text_(&text), link_(&link) {
    text.installEventFilter(this);
    link.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FontChange && !placing_ && text_ && link_) {
      placing_ = true;
      PlaceLinkInGap(*text_, *link_);
      placing_ = false;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<Label> text_;
  QPointer<Label> link_;
  bool placing_ = false;
};

}  // namespace

void PlaceLinkInGap(Label& text, Label& link) {
  const QString caption = text.Caption();
  const qsizetype start = caption.indexOf(QStringLiteral("  "));
  if (start < 0) return;
  qsizetype end = start;
  while (end < caption.size() && caption[end] == u' ') ++end;
  const QString before = caption.left(start);
  const QString after = caption.mid(end);
  QString blank = caption.mid(start, end - start);
  const float beforeWidth = CaptionWidth(text, before);
  float gap = CaptionWidth(text, before + blank) - beforeWidth;
  // However narrow a space of the font, the blank ends up wider than the link; the limit only
  // guards against a font whose spaces measure nothing.
  // The link measured afresh: a change of its font reaches here before the link has taken its
  // new size.
  const float linkWidth = CaptionWidth(link, link.Caption());
  for (int added = 0; gap < linkWidth && added < 64; ++added) {
    blank += u' ';
    gap = CaptionWidth(text, before + blank) - beforeWidth;
  }
  text.SetCaption(before + blank + after);
  link.SetLeft(text.Left() + beforeWidth + (gap - linkWidth) / 2);
}

void KeepLinkInGap(Label& text, Label& link) {
  PlaceLinkInGap(text, link);
  new LinkKeeper(text, link);
}

}  // namespace sundrel
