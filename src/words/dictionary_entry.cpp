// The dictionary box RichTextBox5 of the word-browsing panel: the entry file Dic\<c>\<word>.txt of
// CurrentDic cut to the word's block and rendered, or a short entry from what the panel shows.

#include <QFileInfo>
#include <optional>

#include "app/app.h"
#include "menus/form2.h"
#include "platform/controls/rich_text_box.h"
#include "platform/text_files.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

constexpr int kLineLimit = 101;  // an entry of more lines ends on a whole word item

const QString kBlockEnd = QStringLiteral("</单词块>");
const QString kWordEnd = QStringLiteral("]]></单词>");
const QString kHeadOpen = QStringLiteral("<单词原型><![CDATA[");
const QString kItemEnd = QStringLiteral("</单词项>");

// The format a renderer step gives a range; unset parts keep the box's default.
struct EntryStyle {
  std::optional<QString> font;
  float size = 0;  // points at ratio 1; 0 = unset
  bool bold = false;
  bool italic = false;
  std::optional<qint32> color;
  bool bullet = false;
};

// The CDATA elements in the order the renderer styles them (the examples and their translations
// first, walked together).
struct ElementStyle {
  const char16_t* open;
  const char16_t* close;
  EntryStyle style;
};

const QString kExampleOpen = QStringLiteral("<例句原型><![CDATA[");
const QString kExampleClose = QStringLiteral("]]></例句原型>");
const QString kTranslationOpen = QStringLiteral("<例句解释><![CDATA[");
const QString kTranslationClose = QStringLiteral("]]></例句解释>");
const EntryStyle kExampleStyle{QStringLiteral("Arial"), 10.5f, false, false, RGB(99, 99, 99), false};
const EntryStyle kTranslationStyle{std::nullopt, 10.5f, false, false, RGB(99, 99, 99), false};
const EntryStyle kHeadingStyle{QStringLiteral("仿宋"), 9, true, true, RGB(60, 60, 60), false};
// The phonetic symbols of the entries: a font with IPA glyphs.
const QString kDictionaryPhoneticFont = QStringLiteral("DejaVu Sans");

const ElementStyle kElements[] = {
    {u"<解释项><![CDATA[", u"]]></解释项>", {std::nullopt, 9, true, false, std::nullopt, false}},
    {u"<单词原型><![CDATA[", u"]]></单词原型>", {QStringLiteral("Arial"), 10.5f, true, false, std::nullopt, true}},
    {u"<词典音标><![CDATA[", u"]]></词典音标>", {kDictionaryPhoneticFont, 9, false, false, std::nullopt, false}},
    {u"<单词词性><![CDATA[", u"]]></单词词性>", {std::nullopt, 9, false, true, std::nullopt, false}},
    {u"<预解释><![CDATA[", u"]]></预解释>", {std::nullopt, 9, true, false, std::nullopt, false}},
};

const char16_t* const kHeadings[] = {u"<词性变化>", u"<习惯用语>", u"<常用词组>"};

const char16_t* const kStructuralTags[] = {
    u"</例句>", u"<例句>", u"<单词项>", u"<基本词义>", u"</单词项>", u"</基本词义>", u"</习惯用语>", u"</词性变化>",
    u"<单词音标>", u"</单词音标>", u"<单词块>", u"</单词块>", u"<单词解释块>", u"</单词解释块>", u"</常用词组>",
};

// The markers deleted after styling, in order. The phonetic's lose one bracket less at each end,
// so the phonetic shows between square brackets.
const char16_t* const kDeletedMarkers[] = {
    u"<单词原型><![CDATA[", u"]]></单词原型>", u"<单词词性><![CDATA[", u"]]></单词词性>", u"<解释项><![CDATA[",
    u"]]></解释项>",       u"<词典音标><![CDATA",  u"]></词典音标>",       u"<例句原型><![CDATA[", u"]]></例句原型>",
    u"<例句解释><![CDATA[", u"]]></例句解释>",     u"<预解释><![CDATA[",   u"]]></预解释>",
};
const QString kMeaningOpen = QStringLiteral("<解释项><![CDATA[");

void Apply(RichTextBox& box, qsizetype from, qsizetype length, const EntryStyle& style, float ratio) {
  box.SetSelStart(static_cast<int>(from));
  box.SetSelLength(static_cast<int>(length));
  if (style.font) box.SetSelFontName(*style.font);
  if (style.size > 0) box.SetSelFontSize(style.size * ratio);
  if (style.bold) box.SetSelBold(true);
  if (style.italic) box.SetSelItalic(true);
  if (style.color) box.SetSelColor(*style.color);
  if (style.bullet) box.SetSelBullet(true);
}

// Steps 1 to 6 of the rendering: the text cut to its length and head, without its structural tags,
// its inline marks rewritten and its blank lines closed up.
QString EntryPlainText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // 1. P: the 101st line feed, when there are at least 102.
  qsizetype cut = -1;
  if (text.count(u'\n') >= kLineLimit + 1) {
    qsizetype at = -1;
    for (int n = 0; n < kLineLimit; ++n) at = text.indexOf(u'\n', at + 1);
    cut = at + 1;  // P as a count of characters
  }
  // 2.
  const qsizetype head = text.indexOf(kHeadOpen);
  if (head >= 1) text.remove(0, head - 1);
  // 3.
  if (cut >= 0) {
    text.truncate(cut);
    const qsizetype last = text.lastIndexOf(kItemEnd);
    if (last >= 0) text.truncate(last);
  }
  // 4.
  for (const char16_t* tag : kStructuralTags) text.remove(QString::fromUtf16(tag));
  // 5.
  text.replace(QStringLiteral("(&I{"), QStringLiteral("（"));
  text.replace(QStringLiteral("})"), QStringLiteral("）"));
  text.remove(QStringLiteral("&D"));
  text.remove(QStringLiteral("&B"));
  text.replace(QStringLiteral("[&X{"), QStringLiteral("["));
  text.replace(QStringLiteral("}]"), QStringLiteral("]"));
  // 6.
  qsizetype run = text.indexOf(QStringLiteral("\n\n\n"));
  while (run >= 0) {
    qsizetype end = run;
    while (end < text.size() && text[end] == u'\n') ++end;
    text.replace(run, end - run, QStringLiteral("\n\n"));
    run = text.indexOf(QStringLiteral("\n\n\n"), run + 2);
  }
  return text;
}

}  // namespace

void WordLookup::hts() {
  Form1& form = *app.Form1;
  RichTextBox& box = *form.RichTextBox5;
  const float r = app.state.DpiRatio;
  // 1 to 6, and the whole text anew in the box's default format.
  box.SetText(EntryPlainText(box.Text()));
  const QString text = box.Text();
  // The styling below changes the entry part by part: the box lays it out once, at the end.
  const RichTextBox::EditBlock styling(box);

  // 7 (a). Each example sentence with the first translation at or after the walk position.
  qsizetype walk = 0;
  for (;;) {
    const qsizetype open = text.indexOf(kExampleOpen, walk);
    if (open < 0) break;
    const qsizetype close = text.indexOf(kExampleClose, open + 1);
    if (close >= 0) Apply(box, open + kExampleOpen.size(), close - open - kExampleOpen.size(), kExampleStyle, r);
    const qsizetype t = text.indexOf(kTranslationOpen, walk);
    const qsizetype tClose = t < 0 ? -1 : text.indexOf(kTranslationClose, t + 1);
    if (tClose >= 0) {
      Apply(box, t + kTranslationOpen.size(), tClose - t - kTranslationOpen.size(), kTranslationStyle, r);
      walk = tClose;
    } else if (close >= 0 && t < 0) {
      walk = close;
    } else {
      break;
    }
  }
  // 7 (b) to (f).
  for (const ElementStyle& element : kElements) {
    const QString open = QString::fromUtf16(element.open), close = QString::fromUtf16(element.close);
    qsizetype at = 0;
    for (;;) {
      const qsizetype o = text.indexOf(open, at);
      if (o < 0) break;
      const qsizetype c = text.indexOf(close, o + 1);
      if (c < 0) break;
      Apply(box, o + open.size(), c - o - open.size(), element.style, r);
      at = c;
    }
  }
  // 7 (g).
  for (const char16_t* heading : kHeadings) {
    const QString tag = QString::fromUtf16(heading);
    for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + tag.size()))
      Apply(box, at, tag.size(), kHeadingStyle, r);
  }
  // 8. Deleting keeps the format of the rest.
  for (const char16_t* marker : kDeletedMarkers) {
    const QString m = QString::fromUtf16(marker);
    const bool meaning = m == kMeaningOpen;
    for (qsizetype at = box.Text().indexOf(m); at >= 0; at = box.Text().indexOf(m, at)) {
      box.SetSelStart(static_cast<int>(at));
      box.SetSelLength(static_cast<int>(m.size()));
      box.SetSelText(QString());
      if (meaning) box.SetSelBullet(true);
    }
  }
}

std::optional<QString> WordLookup::DictionaryEntryPath(const QString& word) const {
  if (!DataRoot::IsSafeName(word)) return std::nullopt;
  return app.data.Under({QStringLiteral("Dic"), word.left(1), word + QStringLiteral(".txt")});
}

void WordLookup::ShowCurrentWordEntry() {
  const QString& headword = app.Form1->Label1(elements::kWordBrowsingHeadword).Caption();
  if (headword.contains(u' ') || headword.contains(u'-')) app.wordCard().WordPictureSet();
  app.state.CurrentDic = app.state.CurrentWord;
  FindDic();
}

void WordLookup::FindDic() {
  auto& s = app.state;
  Form1& form = *app.Form1;
  RichTextBox& box = *form.RichTextBox5;
  PictureBox& frame = form.Picture7(elements::kDictionaryFrame);
  const bool late = app.Form2->WordLate && app.Form2->WordLate->Checked();
  // 2, 3. An entry that cannot be loaded gives the short entry, never the entry shown before.
  const std::optional<QString> path = DictionaryEntryPath(s.CurrentDic);
  const std::optional<QString> file =
      path && QFileInfo(*path).isFile() ? ReadDocumentText(*path) : std::optional<QString>();
  const QString w = form.Label1(elements::kWordBrowsingHeadword).Caption();
  const QString p = form.Label1(elements::kWordBrowsingPhonetic).Caption();
  const QString m = app.wordCard().WordChineseText();
  const QString shortEntry = p.isEmpty() ? QStringLiteral("\n%1\n\n \n%2").arg(w, m)
                                         : QStringLiteral("\n%1\n\n %2\n\n%3").arg(w, p, m);
  DictionarySource source{s.CurrentDic, file.has_value(), file ? *file : shortEntry + QChar(0) + w + QChar(0) + p,
                          box.Font(), box.ForeColor(), s.DpiRatio};
  // The entry the box shows already, untouched since: made again, it would be the same text in the
  // same formats, and the box hidden and shown around it is drawn again for nothing (the panel's
  // lower part, a frame after the panel, at each switch to word browsing).
  if (shownDic_ == source && box.Text() == shownDicText_) {
    // 10, where it changes anything: the caret put again where it stands repaints its place.
    const bool atTop = box.SelStart() == 0 && box.SelLength() == 0 && box.CharFromPos(0, 0) == 0;
    if (!atTop) box.SetSelStart(0);
    box.SetVisible(!late);
    frame.SetVisible(!late);
    return;
  }
  // 1.
  box.SetVisible(false);
  frame.SetVisible(false);
  if (file) {
    box.SetText(*file);
    // 4 to 6.
    QString text = box.Text();
    const qsizetype k = text.indexOf(u'[' + s.CurrentDic + kWordEnd);
    const qsizetype e = text.indexOf(kBlockEnd, k + 1);
    if (e >= 0) box.SetText(text.mid(k + 1, e - k - 1));
    // 7.
    hts();
  } else {
    // 8.
    const QString& text = shortEntry;
    box.SetText(text);
    // 9. In one edit, laid out once at its end: each part styled apart laid the whole entry out
    // again (some five milliseconds before the panel showed it).
    const RichTextBox::EditBlock styling(box);
    const float r = 1;
    auto styleFirst = [&](const QString& part, const EntryStyle& style) {
      const qsizetype at = part.isEmpty() ? -1 : text.indexOf(part);
      if (at >= 0) Apply(box, at, part.size(), style, r);
    };
    styleFirst(w, {QStringLiteral("Arial"), 0, true, false, std::nullopt, true});
    styleFirst(p, {QStringLiteral("pron"), 0, false, false, RGB(128, 128, 128), false});
    styleFirst(m, {std::nullopt, 0, true, false, std::nullopt, true});
  }
  shownDic_ = std::move(source);
  shownDicText_ = box.Text();
  // 10.
  box.SetSelStart(0);
  // 11.
  if (late) return;
  box.SetVisible(true);
  frame.SetVisible(true);
}

}  // namespace sundrel
