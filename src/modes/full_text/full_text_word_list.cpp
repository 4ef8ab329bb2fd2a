// The new-word list under the full-text page: one row for every marked token of the page, in page
// order, with the word's base form (from the lesson text), its phonetic and its meaning (from the
// previous list, else the word library), a speaker icon and a menu icon. The list study modes hide
// cells by painting them in the page colour.

#include <QHash>
#include <optional>

#include "app/app.h"
#include "library/lesson_library.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

constexpr float kRowGap = 130;
constexpr float kColumnGap = 250;
constexpr float kNoRowsColumn = 1500;
constexpr float kResetOutOfSight = -5888;
const QString kEmptyPhonetic = QStringLiteral("[]");
const QString kEmptyPhoneticShown = QStringLiteral("[]   ");

enum ListStudyMode : int { Browse = 0, HideMeanings = 1, HideEnglish = 2, HideAll = 3 };

// The base form of the lesson's first token with this surface form (case as written).
QString BaseForm(const QString& lessonText, const QString& surface) {
  const qsizetype at = lessonText.indexOf(u'^' + surface + u'$');
  if (at < 0) return surface;
  const qsizetype open = at + 1 + surface.size();
  const qsizetype close = lessonText.indexOf(u'$', open + 1);
  return close < 0 ? surface : lessonText.mid(open + 1, close - open - 1);
}

struct Entry {
  QString phonetic;
  QString meaning;
};

// A marked token's row texts: the base form and its entry, if any.
struct RowWords {
  QString base;
  std::optional<Entry> entry;
};

// "$" word "[" phonetic "]" meaning, searched ignoring case; the earliest entry wins.
std::optional<Entry> FindEntry(const QString& text, const QString& word) {
  const qsizetype at = text.indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive);
  if (at < 0) return std::nullopt;
  qsizetype next = text.indexOf(u'$', at + 1);
  const QString entry = text.mid(at + 1, next < 0 ? -1 : next - at - 1);
  const qsizetype open = entry.indexOf(u'[');
  const qsizetype close = entry.indexOf(u']');
  if (open < 0 || close < open) return std::nullopt;
  Entry found{u'[' + entry.mid(open + 1, close - open - 1) + u']', entry.mid(close + 1)};
  if (found.phonetic == kEmptyPhonetic) found.phonetic = kEmptyPhoneticShown;
  return found;
}

// The row (from 1) whose label is widest; the earlier row on equal widths.
int Widest(DrawnArray<DrawnLabel>& labels, int rows) {
  int widest = 1;
  for (int i = 2; i <= rows; ++i)
    if (labels(i).Width() > labels(widest).Width()) widest = i;
  return widest;
}

}  // namespace

void FullText::LoadWordList() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  const QString& lessonText = app.library().LessonText;

  // 1. The rows of the last build put away.
  auto hideRows = [](auto& array) {
    for (auto* element : array.Elements())
      if (element->Index() > 0) element->SetVisible(false);
  };
  hideRows(form.WordEnglishLabel);
  hideRows(form.WordPronLabel);
  hideRows(form.WordChineseLabel);
  hideRows(form.WordLineLabel);
  hideRows(form.EnglishClickLabel);
  hideRows(form.ChineseClickLabel);
  hideRows(form.WordReadImage);
  hideRows(form.WordAddImage);

  // 2. As wide as the page and a little more.
  PictureBox& list = *form.WordListPicture;
  list.SetWidth(form.AllWordMainPicture->Width() + 30 * r);
  form.WordLineLabel(0).SetWidth(list.Width() - 90 * r);
  form.Label1(elements::kWordListBand).SetWidth(list.Width());

  // 3. One row for each marked token.
  // A new word is known by its colour; a token in the template's colour never is one, whatever
  // the new-word colour (a black one would otherwise list every token of the page).
  const qint32 plain = form.AllWordTextLabel(0).ForeColor();
  QHash<QString, RowWords> rowWords;
  int n = 0;
  for (int i = 1; i <= s.AllWordCount; ++i) {
    const DrawnLabel& token = form.AllWordTextLabel(i);
    if (token.ForeColor() != s.WordColor || token.ForeColor() == plain) continue;
    ++n;
    // A new row's click targets are made after its cells, in the order step 3.9 brings them
    // forward, so that they already stand where it would put them.
    const bool newRow = !form.EnglishClickLabel.Exists(n) && !form.ChineseClickLabel.Exists(n);
    DrawnLabel& english = page::FreshElement(form.WordEnglishLabel, n);
    DrawnLabel& meaning = page::FreshElement(form.WordChineseLabel, n);
    DrawnLabel& phonetic = page::FreshElement(form.WordPronLabel, n);
    DrawnLabel& line = page::FreshElement(form.WordLineLabel, n);
    DrawnLabel& englishClick = page::FreshElement(form.EnglishClickLabel, n);
    DrawnLabel& meaningClick = page::FreshElement(form.ChineseClickLabel, n);
    // 3.2 Stacked under the previous row (the first under the header).
    DrawnLabel& englishTemplate = form.WordEnglishLabel(0);
    englishTemplate.SetTop(form.Label1(elements::kWordListRowReference).Height() - english.Height());
    const DrawnLabel& above = n == 1 ? englishTemplate : form.WordEnglishLabel(n - 1);
    english.SetTop(above.Top() + above.Height() + kRowGap * r);
    // 3.3 - 3.5
    for (DrawnLabel* click : {&englishClick, &meaningClick}) {
      click->SetTop(english.Top() - 60 * r);
      click->SetHeight(english.Height() + 105 * r);
    }
    const float middle = english.Top() + english.Height() / 2;
    meaning.SetTop(middle - meaning.Height() / 2);
    phonetic.SetTop(middle - phonetic.Height() / 2);
    line.SetTop(english.Top() + english.Height() + 60 * r);
    line.SetWidth(list.Width() - 90 * r);
    // 3.6, 3.7 The base form, its phonetic and meaning, looked up once for each word the page
    // marks (a lesson marks the same word many times, and the texts searched stay as they are).
    auto found = rowWords.constFind(token.Caption());
    if (found == rowWords.constEnd()) {
      RowWords words{BaseForm(lessonText, token.Caption()), std::nullopt};
      words.entry = FindEntry(s.WordListCache, words.base);
      if (!words.entry) words.entry = FindEntry(s.WordData, words.base);
      found = rowWords.insert(token.Caption(), std::move(words));
    }
    english.SetCaption(found->base);
    if (found->entry) {
      phonetic.SetCaption(found->entry->phonetic);
      meaning.SetCaption(found->entry->meaning);
    }
    // 3.8, 3.9
    for (DrawnLabel* cell : {&english, &englishClick, &meaning, &meaningClick, &phonetic, &line}) cell->SetVisible(true);
    if (!newRow) {
      englishClick.ZOrder(0);
      meaningClick.ZOrder(0);
    }
    DrawnImage& read = page::FreshElement(form.WordReadImage, n);
    DrawnImage& add = page::FreshElement(form.WordAddImage, n);
    read.SetTop(middle - read.Height() / 2);
    add.SetTop(read.Top());
    read.SetVisible(true);
    add.SetVisible(true);
  }
  s.NewWordRowCount = n;

  // 4, 5. The list's height, then its place under the text.
  const DrawnLabel& lowest = form.WordEnglishLabel(n);
  list.SetHeight(lowest.Top() + lowest.Height() + 135 * r);
  SetWordTop();

  // 6 - 8. Each column as wide as its widest cell.
  Label& wordHeader = form.Label1(elements::kWordListWordHeader);
  Label& phoneticHeader = form.Label1(elements::kWordListPhoneticHeader);
  Label& meaningHeader = form.Label1(elements::kWordListMeaningHeader);
  if (n == 0) {
    phoneticHeader.SetLeft(wordHeader.Left() + kNoRowsColumn * r);
    meaningHeader.SetLeft(phoneticHeader.Left() + kNoRowsColumn * r);
    form.Picture7(elements::kListResetPanel).SetLeft(kResetOutOfSight * r);
  } else {
    const DrawnLabel& widestEnglish = form.WordEnglishLabel(Widest(form.WordEnglishLabel, n));
    const float phoneticLeft = widestEnglish.Left() + widestEnglish.Width() + kColumnGap * r;
    const int p = Widest(form.WordPronLabel, n);
    const float phoneticWidth = form.WordPronLabel(p).Width();
    const float meaningLeft = phoneticLeft + phoneticWidth + kColumnGap * r;
    const int c = Widest(form.WordChineseLabel, n);
    const float meaningWidth = form.WordChineseLabel(c).Width();
    const float iconLeft = meaningLeft + meaningWidth + kColumnGap * r;
    phoneticHeader.SetLeft(phoneticLeft);
    meaningHeader.SetLeft(meaningLeft);
    const float englishClickLeft = form.EnglishClickLabel(0).Left();
    for (int i = 1; i <= n; ++i) {
      DrawnLabel& phonetic = form.WordPronLabel(i);
      phonetic.SetLeft(phoneticLeft);
      phonetic.SetAutoSize(false);
      phonetic.SetWidth(phoneticWidth);
      DrawnLabel& meaning = form.WordChineseLabel(i);
      meaning.SetLeft(meaningLeft);
      meaning.SetAutoSize(false);
      meaning.SetWidth(meaningWidth);
      form.WordAddImage(i).SetLeft(iconLeft);
      form.EnglishClickLabel(i).SetWidth(meaningLeft - englishClickLeft);
      DrawnLabel& meaningClick = form.ChineseClickLabel(i);
      meaningClick.SetLeft(meaningLeft);
      meaningClick.SetWidth(iconLeft - meaningLeft);
    }
    // 9. The reset strip over the menu icons.
    form.Picture7(elements::kListResetPanel).SetLeft(iconLeft - 75 * r);
  }

  // 10. The rows for the next build's lookups, in the word library's shape.
  QString cache = QStringLiteral("$");
  for (int i = 1; i <= n; ++i) {
    QString phonetic = form.WordPronLabel(i).Caption();
    while (phonetic.endsWith(u' ')) phonetic.chop(1);
    cache += form.WordEnglishLabel(i).Caption() + phonetic + form.WordChineseLabel(i).Caption() + u'$';
  }
  s.WordListCache = cache;
}

void FullText::ListMode() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const qint32 shown = form.WordEnglishLabel(0).ForeColor();
  const qint32 hidden = form.AllWordTextPicture->BackColor();
  const int mode = s.WordStudyIndex;
  const bool hideEnglish = mode == HideEnglish || mode == HideAll;
  const bool hideMeaning = mode == HideMeanings || mode == HideAll;
  for (int i = 1; i <= s.NewWordRowCount; ++i) {
    form.WordEnglishLabel(i).SetForeColor(hideEnglish ? hidden : shown);
    form.WordPronLabel(i).SetForeColor(hideEnglish ? hidden : shown);
    form.WordChineseLabel(i).SetForeColor(hideMeaning ? hidden : shown);
  }
  form.Picture7(elements::kListResetPanel).SetVisible(mode == HideMeanings || mode == HideEnglish || mode == HideAll);
  form.ModeShape(elements::kListHoverFrame).SetVisible(false);
}

void FullText::SetListLevel() {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  // 1. The exam tag the word-level lookup found for the current word.
  Label& tag = form.Label1(elements::kListExamTagText);
  tag.SetCaption(form.Label1(elements::kWordBrowsingExamTagText).Caption());
  // 2, 3. As wide as the word-by-word panel's tag strip, right of the level strip when the word
  // has a level, else in its place.
  PictureBox& strip = form.Picture7(elements::kListExamTag);
  strip.SetWidth(form.Picture7(elements::kWordBrowsingExamTag).Width());
  const PictureBox& level = form.Picture7(elements::kListLevelStrip);
  strip.SetLeft(form.Label7(0).Caption().isEmpty() ? level.Left() : level.Left() + level.Width() + 30 * r);
  strip.SetTop(level.Top() - 15 * r);
  // 4.
  strip.SetVisible(!tag.Caption().isEmpty());
}

}  // namespace sundrel
