// The sentence layouts of the full-text page: every sentence a block of its word tokens, with its
// Chinese line under it or in English only, the sentence numbers or speaker icons in the margin
// and the note and key icons after the sentence. The same pass lays out the text-recall rows.
// The loader has made the tokens and given them their captions and colours; a layout only moves,
// sizes, shows and hides them.

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/app.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/recall_rows.h"
#include "platform/values.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"

namespace sundrel {

namespace page {

bool IsEndToken(const DrawnLabel& token) { return token.CaptionFirst() == u'#'; }

bool BeginsWithLetter(const QString& caption) {
  return caption.isEmpty() || word_flow::IsLatinLetter(caption.front());
}

const QString& SentenceNumberCaption(int sentence) {
  // Each number's caption is made once and shared: every layout of the page sets every sentence's
  // number again. An array has no element past 32767.
  constexpr int kMostKept = 32768;
  static const QString none;
  if (sentence < 0 || sentence >= kMostKept) return none;
  static std::vector<QString> made;
  if (static_cast<int>(made.size()) <= sentence) made.resize(static_cast<size_t>(sentence) + 1);
  QString& caption = made[static_cast<size_t>(sentence)];
  if (caption.isNull())
    caption = (sentence < 10 ? QStringLiteral("0") : QString()) + QString::number(sentence) + QStringLiteral(".");
  return caption;
}

}  // namespace page

namespace {

constexpr float kNumbersOnMargin = 570;
constexpr float kNumbersOffMargin = 510;
constexpr float kTemplateTop = 140;
// How far ahead of its turn a layout asks for a token's and a sentence's elements (PrefetchToken).
constexpr int kTokensAhead = 16;
constexpr int kSentencesAhead = 2;
const QString kHideNumbers = QStringLiteral("隐藏句子序号");

}  // namespace

float FullText::PageMargin() const {
  return (app.state.SenNumberMode == 0 ? kNumbersOffMargin : kNumbersOnMargin) * app.state.DpiRatio;
}

// Preparation steps 1 to 5 of both sentence layouts. Step 7, no Chinese line until the flow places
// it, is each layout's: the pass sets each line it reaches once, and the lines it does not reach
// are hidden after it (HideChineseLines), so that no sentence's line is read twice.
void FullText::PrepareSentenceLayout() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  // 1. The pictures and speaker labels of a running-text layout hidden.
  for (DrawnImage* picture : form.LessonImage.Elements())
    if (picture->Index() > 0) picture->SetVisible(false);
  for (DrawnLabel* speaker : form.CharLabel.Elements())
    if (speaker->Index() > 0) speaker->SetVisible(false);
  // 2, 3.
  NoTip();
  app.Form2->ShowIndex->SetEnabled(true);
  // 4. The page at its top, as wide as the viewport leaves room for the bar.
  form.AllWordMainPicture->Move(0, 0, form.AllWordTextPicture->Width() - 300 * r, form.AllWordMainPicture->Height());
  form.AllWordMoveImage->SetTop(page::kThumbTop * r);
  // 5. The template token ends at the margin, so the first token starts there.
  DrawnLabel& tokenTemplate = form.AllWordTextLabel(0);
  tokenTemplate.SetTop(kTemplateTop * r);
  tokenTemplate.SetLeft(PageMargin() - tokenTemplate.Width());
}

void FullText::HideChineseLines(int first) {
  auto& form = app.Form1.Get();
  for (int n = std::max(first, 1); n <= app.state.AllSenCount; ++n) form.AllChineseLabel(n).SetVisible(false);
}

bool FullText::NumbersShown() const { return app.Form2->ShowIndex->Caption() == kHideNumbers; }

// The sentence's number or its speaker icon in the margin (as `numbers` says), beside its first
// line at `top`.
void FullText::PlaceNumberAndVoice(int sentence, float top, float lineHeight, bool numbers) {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  DrawnImage& voice = form.AllVoiceImage(sentence);
  voice.SetTop(top + lineHeight / 2 - voice.Height() / 2 - 15 * r);
  DrawnLabel& number = form.SenNumLabel(sentence);
  // Set only when it is another: the same caption would only be measured again. The number's own
  // caption is the one made for it, unless a lesson before set another there.
  const QString& caption = page::SentenceNumberCaption(sentence);
  if (!number.Caption().isSharedWith(caption) && number.Caption() != caption) number.SetCaption(caption);
  number.SetLeft(form.SenNumLabel(0).Left() - (sentence < 100 ? 75 : 165) * r);
  number.SetTop(voice.Top() - 15 * r);
  number.SetVisible(numbers);
  voice.SetVisible(!numbers);
}

// Beside token 1, the first sentence's first word; a first sentence without words has only its end
// token, which the layouts move to where the next sentence starts, so its row is the template's.
void FullText::PlaceFirstRowHead() {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  if (!form.AllWordTextLabel.Exists(1) || !form.AllVoiceImage.Exists(1)) return;
  const DrawnLabel& token = form.AllWordTextLabel(1);
  const float top = page::IsEndToken(token) ? form.AllWordTextLabel(0).Top() : token.Top();
  DrawnImage& voice = form.AllVoiceImage(1);
  voice.SetTop(top + token.Height() / 2 - voice.Height() / 2 - 15 * r);
  if (form.HornImage.Exists(1)) form.HornImage(1).SetTop(voice.Top());
  if (form.SenNumLabel.Exists(1)) {
    form.SenNumLabel(1).SetTop(voice.Top() - 15 * r);
    form.SenNumLabel(1).SetLeft(form.SenNumLabel(0).Left() - 75 * r);
  }
}

// After the sentence's last token, pulled back over the blanks it ends with.
void FullText::PlaceNoteImage(int sentence, int lastToken) {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  const DrawnLabel& last = form.AllWordTextLabel(lastToken);
  const QString& caption = last.Caption();
  float offset = 30 * r;
  if (caption.endsWith(QStringLiteral("  "))) {
    offset = -135 * r;
  } else if (caption.endsWith(u' ')) {
    offset = -45 * r;
  }
  DrawnImage& note = form.NoteImage(sentence);
  note.SetLeft(last.Left() + last.Width() + offset);
  note.SetTop(last.Top());
}

// Text-recall row `row`: as many lines as the sentence takes on the page, its widest line wide,
// with the Chinese under it.
float FullText::LayOutRecallRow(int row, int firstToken, int endToken, float widest) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  // 1.
  DrawnLabel& english = form.EnglishTextLabel(row);
  const DrawnLabel& above = form.ChineseTextLabel(row - 1);
  // Its width and height are set below: the row's caption, wrapped at its old width, would be
  // measured for nothing (at every reload of a lesson, most of the relayout).
  english.SetAutoSizeOffForNewSize();
  english.SetWordWrap(true);
  english.SetBackStyle(0);
  english.SetTop(above.Top() + above.Height() + 60 * r);
  english.SetWidth(widest);
  english.SetHeight(form.AllWordTextLabel(0).Height() + form.AllWordTextLabel(endToken).Top() -
                    form.AllWordTextLabel(firstToken).Top());
  // 2 - 7.
  return recall_rows::StackUnderEnglish(app, row);
}

// Right after the token before it; a word past the limit starts the next line at the margin.
void FullText::PlaceToken(int i, float margin, float limit) {
  auto& form = app.Form1.Get();
  const DrawnLabel& before = form.AllWordTextLabel(i - 1);
  DrawnLabel& token = form.AllWordTextLabel(i);
  token.Move(before.Left() + before.Width(), before.Top());
  token.SetVisible(true);
  if (token.Left() + token.Width() > limit && page::BeginsWithLetter(token.Caption()))
    token.Move(margin, before.Top() + before.Height());
}

// The token's underline and the sentence's widest line; at the end token, which is hidden, the
// sentence's text-recall row, and the next row starts at `nextFirst`.
void FullText::FinishToken(int i, float margin, float& widest, int& row, int& first, int nextFirst,
                           float& rowsBottom) {
  auto& form = app.Form1.Get();
  DrawnLabel& token = form.AllWordTextLabel(i);
  const bool end = page::IsEndToken(token);
  word_flow::PlaceUnder(form.AllWordLine(i), token);
  const float extent = token.Left() + token.Width() - margin;
  if (!end && extent > widest) widest = extent;
  if (!end) return;
  token.SetVisible(false);
  ++row;
  rowsBottom = LayOutRecallRow(row, first, i, widest);
  first = nextFirst;
}

// A layout's pass reads a token, its underline and, at each new sentence, the sentence's own
// elements on both pages, from some twenty arrays at once: a long lesson's are far more than the
// processor's caches hold, and each would be waited for at the speed of memory. They are asked
// for this far ahead of their turn: of a token and its underline only the first cache line, which
// holds all the pass reads of them (drawn_controls.h).
void FullText::PrefetchToken(int i) {
  auto& form = app.Form1.Get();
  form.AllWordTextLabel.PrefetchFirstLine(i);
  form.AllWordLine.PrefetchFirstLine(i);
}

void FullText::PrefetchSentence(int n) {
  auto& form = app.Form1.Get();
  form.AllChineseLabel.Prefetch(n);
  form.SenNumLabel.Prefetch(n);
  form.AllVoiceImage.Prefetch(n);
  form.NoteImage.Prefetch(n);
  form.EnglishTextLabel.Prefetch(n);
  form.ChineseTextLabel.Prefetch(n);
  form.ChinesePointLabel.Prefetch(n);
  form.Text2.Prefetch(n);
  form.SenLine.Prefetch(n);
  form.HornImage.Prefetch(n);
}

void FullText::ShowNumbersOrVoices(int first, bool numbers) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  for (int n = std::max(first, 1); n <= s.AllSenCount; ++n) {
    form.SenNumLabel(n).SetVisible(numbers);
    form.AllVoiceImage(n).SetVisible(!numbers);
  }
}

void FullText::ShowEnglishChinese() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  if (!form.MainPicture) return;
  PrepareSentenceLayout();
  // 6.
  app.library().TextRowWidth = form.MainPicture->Width() - form.EnglishTextLabel(0).Left() - 60 * r;
  const float wrap = app.library().TextRowWidth;
  const float margin = PageMargin();
  const float limit = form.AllWordMainPicture->Width() - 300 * r;
  const float chineseLine = form.AllChineseLabel(0).Height();
  const bool numbers = NumbersShown();
  // 8, 9.
  int c = 0, n = 1, row = 0, first = 1;
  float widest = 0, rowsBottom = 0;
  if (s.AllWordCount >= 1) PlaceNumberAndVoice(1, kTemplateTop * r, form.AllWordTextLabel(1).Height(), numbers);

  for (int i = 1; i <= s.AllWordCount; ++i) {
    PrefetchToken(i + kTokensAhead);
    DrawnLabel& before = form.AllWordTextLabel(i - 1);
    DrawnLabel& token = form.AllWordTextLabel(i);
    // 1. A new sentence starts on the line under the previous one's Chinese, after its end token.
    if (i > 1 && page::IsEndToken(before)) {
      PrefetchSentence(n + kSentencesAhead);
      widest = 0;
      ++n;
      const DrawnLabel& chinese = form.AllChineseLabel(c);
      before.Move(margin + 15 * r, chinese.Top() + chinese.Height() + 60 * r);
      PlaceNumberAndVoice(n, before.Top(), token.Height(), numbers);
    }
    // 2, 3.
    PlaceToken(i, margin, limit);
    const bool end = page::IsEndToken(token);
    // 4. The Chinese line and the note icon after the sentence's last token.
    if (end) {
      ++c;
      const DrawnLabel& last = form.AllWordTextLabel(i - 1);
      DrawnLabel& chinese = form.AllChineseLabel(c);
      chinese.Move(margin, last.Top() + last.Height() + 60 * r);
      page::FitChineseLine(chinese, wrap, chineseLine, r);
      chinese.SetVisible(true);
      PlaceNoteImage(c, i - 1);
    }
    // 5 - 7.
    FinishToken(i, margin, widest, row, first, i, rowsBottom);
  }
  if (row >= 1) recall_rows::FitPageToRows(app, rowsBottom);
  // 7. The lines of sentences without an end token.
  HideChineseLines(c + 1);

  SetWordTop();
  ShowNumbersOrVoices(s.AllWordCount >= 1 ? n + 1 : 1, numbers);
  SetKeyImage();
}

void FullText::OnlyShowEnglish() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  if (!form.MainPicture) return;
  PrepareSentenceLayout();
  // 7.
  HideChineseLines(1);
  const float margin = PageMargin();
  const float limit = form.AllWordMainPicture->Width() - 300 * r;
  const bool numbers = NumbersShown();
  int n = 1, row = 0, first = 1;
  float widest = 0, rowsBottom = 0;
  if (s.AllWordCount >= 1) PlaceNumberAndVoice(1, kTemplateTop * r, form.AllWordTextLabel(1).Height(), numbers);

  for (int i = 1; i <= s.AllWordCount; ++i) {
    PrefetchToken(i + kTokensAhead);
    DrawnLabel& before = form.AllWordTextLabel(i - 1);
    DrawnLabel& token = form.AllWordTextLabel(i);
    PlaceToken(i, margin, limit);
    // A new sentence one line and 165 r under the previous one's end token, at the margin; the
    // previous sentence's note icon after its last token.
    if (i > 1 && page::IsEndToken(before)) {
      PrefetchSentence(n + kSentencesAhead);
      widest = 0;
      ++n;
      token.Move(margin, before.Top() + token.Height() + 165 * r);
      PlaceNumberAndVoice(n, token.Top(), token.Height(), numbers);
      PlaceNoteImage(n - 1, i - 2);
    }
    FinishToken(i, margin, widest, row, first, i + 1, rowsBottom);
  }
  if (row >= 1) recall_rows::FitPageToRows(app, rowsBottom);

  SetWordTop();
  if (s.AllSenCount >= 1 && s.AllWordCount >= 1) PlaceNoteImage(s.AllSenCount, s.AllWordCount - 1);
  ShowNumbersOrVoices(s.AllWordCount >= 1 ? n + 1 : 1, numbers);
  SetKeyImage();
}

void FullText::NoTip() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  DrawnLabel& tokenTemplate = form.AllWordTextLabel(0);
  tokenTemplate.SetLeft(PageMargin() - tokenTemplate.Width());
  const int last = std::min(100, s.AllWordCount);
  for (int k = 1; k <= last; ++k) {
    DrawnLabel& token = form.AllWordTextLabel(k);
    if (!token.FontBold()) break;
    token.SetFontBold(false);
    const DrawnLabel& before = form.AllWordTextLabel(k - 1);
    token.SetLeft(before.Left() + before.Width());
    word_flow::PlaceUnder(form.AllWordLine(k), token);
  }
}

}  // namespace sundrel
