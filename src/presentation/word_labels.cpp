// The current sentence's English as one label per token in every single-sentence panel and on
// the caption bar.
//
// The English field (the record before its first "#") begins and ends with "^"; the text
// between two consecutive "^" is a token: a word token (surface form "$" base form "$" mark
// ...) or the separator (spaces, punctuation) between two words. Element i of every per-token
// array shows token i. The sentence panel's labels flow in lines inside the panel and are the
// geometry the other panels copy: dictation draws its words as blanks on underlines,
// identification by ear and reverse dictation as blocks in the cover colour, word ordering as
// empty slots with the words in a bank below.

#include <QStringList>
#include <algorithm>

#include "app/app.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "presentation/logging.h"
#include "presentation/word_flow.h"
#include "media/caption_bar.h"
#include "modes/exercises/exercises.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

using word_flow::IsWord;

namespace {

struct Token {
  QString caption;  // what the label shows
  bool newWord = false;
};

// The tokens between consecutive "^" of the English field. A field that does not begin and
// end with "^" is read from its first to its last "^".
QList<Token> Tokens(const QString& record) {
  const qsizetype hash = record.indexOf(u'#');
  const QString english = hash < 0 ? record : record.left(hash);
  QList<Token> tokens;
  qsizetype from = english.indexOf(u'^');
  while (from >= 0) {
    const qsizetype to = english.indexOf(u'^', from + 1);
    if (to < 0) break;
    const QString text = english.mid(from + 1, to - from - 1);
    const qsizetype dollar = text.indexOf(u'$');
    Token token;
    token.caption = dollar < 0 ? text : text.left(dollar);
    token.newWord = dollar >= 0 && text.contains(QStringLiteral("◆"));
    tokens.append(token);
    from = to;
  }
  return tokens;
}

}  // namespace

void CurrentSentence::BuildSenWords() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  auto& bar = app.Form15.Get();
  const float r = s.DpiRatio;
  const qint32 cover = form.Label1(elements::kEnglishCover).BackColor();
  const qint32 theme = form.AllWordTextPicture->BackColor();
  constexpr qint32 kBlack = RGB(0, 0, 0);
  // Elements are taken as pointers: an element the loader has not made (an array shorter
  // than the sentence) only loses the statements that touch it.
  auto hide = [](DrawnControl* control) {
    if (control) control->SetVisible(false);
  };

  // 2. The token scan (first: step 1 needs its length).
  const QList<Token> tokens = Tokens(s.f >= 1 ? LessonView(form).record(s.f) : QString());
  const int n = static_cast<int>(tokens.size());

  // 1. Reset every loaded element; the loader grows the arrays to the longest sentence. Those
  // above both this sentence's and the last one's are as a reset leaves them already: after a
  // lesson with a long sentence the arrays hold thousands, and each sentence reset them all.
  const DrawnLabel& senTemplate = form.SenWordLabel(0);
  const int taken = std::min(std::max(n, wordLabelsTaken_), form.SenWordLabel.UBound());
  for (int j = 1; j <= taken; ++j) {
    if (DrawnLabel* word = form.SenWordLabel[j]) {
      word->SetForeColor(senTemplate.ForeColor());
      word->SetFontSize(senTemplate.FontSize());
      word->SetMousePointer(vbArrow);
      word->SetVisible(false);
    }
    for (auto* array : {&form.RecordWordLabel, &form.ClickWordLabel, &form.WriteWordLabel, &form.CurrentWordSenLabel,
                        &form.OrderLabel, &form.BackLabel, &form.ShowClickLabel, &bar.Label1})
      hide((*array)[j]);
    for (auto* array : {&form.ClickWordLine, &form.WriteWordLine, &form.CurrentWordSenLine, &form.OrderLine,
                        &form.BackLine})
      hide((*array)[j]);
  }
  int k = 0;

  for (int i = 1; i <= n; ++i) {
    const Token& token = tokens[i - 1];
    const bool isWord = IsWord(token.caption);
    const int pointer = isWord ? vbCustom : vbArrow;

    // 3. The sentence panel: the tokens flow in lines from the word left margin.
    DrawnLabel* word = form.SenWordLabel[i];
    if (word) {
      word->SetCaption(token.caption);
      if (token.newWord) word->SetForeColor(s.WordColor);
      if (const DrawnLabel* before = form.SenWordLabel[i - 1])
        word_flow::FlowAfter(*word, *before, form.SenWordLabel[1], form.SenModePicture->Width() - 300 * r, 60 * r);
      word->SetVisible(true);
      word->ZOrder(0);
      word->SetMousePointer(pointer);
    }

    // 4. The other single-sentence panels copy its geometry.
    for (auto* array : {&form.ClickWordLabel, &form.CurrentWordSenLabel, &form.WriteWordLabel, &form.OrderLabel,
                        &form.BackLabel}) {
      DrawnLabel* copy = (*array)[i];
      if (!copy || !word) continue;
      copy->SetCaption(word->Caption());
      copy->Move(word->Left(), word->Top(), word->Width(), word->Height());
      copy->SetVisible(true);
      copy->ZOrder(0);
      copy->SetFontSize(word->FontSize());
      copy->SetMousePointer(pointer);
    }
    if (DrawnLabel* fill = form.CurrentWordSenLabel[i]) fill->SetMousePointer(pointer);

    // 5. The caption bar, on one provisional line; it lays itself out and shows the words.
    if (DrawnLabel* caption = bar.Label1[i]) {
      caption->SetCaption(token.caption);
      if (const DrawnLabel* before = bar.Label1[i - 1]) {
        caption->SetTop(before->Top());
        caption->SetLeft(before->Left() + before->Width());
      }
      caption->ZOrder(0);
    }

    // 6. The word-browsing panel flows on its own, in its own font, new words coloured.
    if (DrawnLabel* record = form.RecordWordLabel[i]) {
      record->SetCaption(token.caption);
      if (word) record->SetForeColor(word->ForeColor());
      if (const DrawnLabel* before = form.RecordWordLabel[i - 1])
        word_flow::FlowAfter(*record, *before, form.RecordWordLabel[1], form.VoiceModePicture->Width() - 500 * r, 0);
      record->SetVisible(true);
      record->ZOrder(0);
      record->SetMousePointer(pointer);
    }

    // 7. Underlines under the words; dictation, identification and ordering show theirs.
    DrawnLine* clickLine = form.ClickWordLine[i];
    DrawnLine* writeLine = form.WriteWordLine[i];
    DrawnLine* orderLine = form.OrderLine[i];
    if (const DrawnLabel* placed = form.ClickWordLabel[i]) {
      for (DrawnLine* line : {clickLine, writeLine, form.CurrentWordSenLine[i], orderLine}) {
        if (!line) continue;
        word_flow::PlaceUnder(*line, *placed);
        line->ZOrder(0);
      }
    }
    if (clickLine) clickLine->SetBorderColor(cover);
    for (DrawnLine* line : {clickLine, writeLine, orderLine})
      if (line) line->SetVisible(true);

    // 8. Words and the text between them.
    DrawnLabel* click = form.ClickWordLabel[i];
    DrawnLabel* write = form.WriteWordLabel[i];
    DrawnLabel* order = form.OrderLabel[i];
    DrawnLabel* back = form.BackLabel[i];
    if (isWord) {
      if (click) {
        click->SetForeColor(cover);
        click->SetBackColor(cover);
      }
      if (write) write->SetForeColor(theme);  // the text is invisible over its blank
      hide(order);
      if (back) {
        back->SetForeColor(cover);
        back->SetBackColor(cover);
      }
      k += 1;
      if (DrawnLabel* bank = form.ShowClickLabel[k]) bank->SetCaption(order ? order->Caption() : token.caption);
    } else {
      if (click) {
        click->SetForeColor(kBlack);
        click->SetBackColor(theme);
      }
      hide(clickLine);
      if (write) write->SetForeColor(kBlack);
      hide(writeLine);
      if (order) order->SetBackColor(theme);
      hide(orderLine);
      if (back) {
        back->SetForeColor(kBlack);
        back->SetBackColor(theme);
      }
    }
  }

  // 9. After the last token: the word bank below the slots, the sentence-finished marks and
  // the key-sentence icon right after the last token, centred on its line.
  s.SenWordCount = n;
  wordLabelsTaken_ = n;
  if (const DrawnLabel* lastSlot = form.OrderLabel[n])
    form.ShowClickLabel(0).SetTop(lastSlot->Top() + lastSlot->Height() + 140 * r);
  if (const DrawnLabel* last = form.SenWordLabel[n]) word_flow::PlaceEndMarks(form, *last, r);
  // The blanks: the underlines shown, none of them past the elements taken.
  int blanks = 0;
  for (int j = 1; j <= std::min(taken, form.OrderLabel.UBound()); ++j) {
    if (const DrawnLine* line = form.WriteWordLine[j]; line && line->Visible()) ++blanks;
  }
  s.SenBlankCount = blanks;
  if (const DrawnLabel* last = bar.Label1[n]; last && bar.Label1[1])
    s.CaptionLineWidth = last->Left() + last->Width() - bar.Label1[1]->Left();
  app.exercises().ShowClickSet();
}

}  // namespace sundrel
