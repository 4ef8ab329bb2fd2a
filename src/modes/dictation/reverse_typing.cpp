// Reverse dictation (mode 11), typing: the change handling of the typing box (the wrong-word test,
// the free-style match and the word-right test), its key press, the letter fill by "\", the
// uncovering of the pointed word and the pointer moves.
//
// A word label is covered while its back colour is the cover colour; only covered words are
// matched, pointed at and counted. BackPointIndex past the last token means no pointed word:
// every step on the pointed word then does nothing.

#include "app/app.h"
#include "app/notice_title.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "presentation/lesson_view.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

constexpr qint32 kBlack = RGB(0, 0, 0);
constexpr int kBackspace = 8, kSpace = 32, kBackslash = 92;
const QString kWrongEnds = QStringLiteral(" ,.?!");

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// ---- Shared by the reverse-dictation Parts

DrawnLabel* Dictation::PointedWord() const {
  const auto& s = app.state;
  if (s.BackPointIndex < 1 || s.BackPointIndex > s.SenWordCount) return nullptr;
  return app.Form1->BackLabel[s.BackPointIndex];
}

bool Dictation::Covered(int index) const {
  const DrawnLabel* word = app.Form1->BackLabel[index];
  return word && word->BackColor() == app.Form1->Label1(elements::kEnglishCover).BackColor();
}

void Dictation::Cover(DrawnLabel& word) {
  const qint32 cover = app.Form1->Label1(elements::kEnglishCover).BackColor();
  word.SetBackColor(cover);
  word.SetForeColor(cover);
  word.SetMousePointer(vbCustom);
}

void Dictation::ColourCoveredWords(qint32 colour) {
  for (int i = 1; i <= app.state.SenWordCount; ++i) {
    if (Covered(i)) app.Form1->BackLabel(i).SetForeColor(colour);
  }
}

void Dictation::PlaceBackPointer(int index) {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  const DrawnLabel* word = form.BackLabel[index];
  if (!word) return;
  PictureBox& pointer = form.Picture7(elements::kReversePointerMark);
  pointer.SetLeft(word->Left() + word->Width() / 2 - 30 * r);
  pointer.SetTop(word->Top() + word->Height() + 15 * r);
}

void Dictation::PointAt(int index) {
  app.state.BackPointIndex = index;
  PlaceBackPointer(index);
}

void Dictation::SetWordRightText(const QString& text) {
  auto& form = app.Form1.Get();
  form.Label1(elements::kWordRightText).SetCaption(text);
  PictureBox& bubble = form.Picture7(elements::kWordRightBubble);
  bubble.SetWidth(145 * app.state.DpiRatio + form.Label1(elements::kWordRightText).Width());
  form.ModeShape(elements::kWordRightFrame).SetWidth(bubble.Width());
}

// ---- The change of the typing box

void Dictation::BackText_Change() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  TextBox& box = *form.BackText;
  PictureBox& pointer = form.Picture7(elements::kReversePointerMark);
  // 1. A leading space goes at once.
  if (box.Text().startsWith(u' ')) {
    box.SetText(QString());
    s.BackFillCount = 0;
    pointer.SetVisible(false);
  }
  // 2. A word ended before it is right: the wrong tail selected, counted and charged.
  if (const DrawnLabel* pointed = PointedWord()) {
    const QString text = box.Text();
    if (!text.isEmpty() && kWrongEnds.contains(text.back()) && text.size() - 1 >= pointed->Caption().size())
      WrongBackWord(pointed->Caption());
  }
  // 3.
  form.Picture7(elements::kWordRightBubble).SetVisible(false);
  form.IconImage(elements::kReverseRewriteIcon).SetVisible(false);
  s.WordEditMode = false;
  // 4. The box as wide as its text, at least 1245.
  Label& measure = form.Label1(elements::kSpellingMeasure);
  measure.SetCaption(box.Text());
  box.SetWidth(std::max(1245 * r, measure.Width()));
  form.Picture7(elements::kReverseBoxBackdrop).SetWidth(box.Width());
  form.IconImage(elements::kReverseRewriteIcon).SetLeft(box.Left() + box.Width() - 15 * r);
  // 5. The free style points at the word typed: the earliest prefix, then the earliest equal word.
  if (s.BackPointMode == 0) MatchTypedWord(box.Text());
  // 6. The word right: the bubble asks for its confirmation.
  const DrawnLabel* pointed = PointedWord();
  if (!pointed || !SameText(pointed->Caption(), box.Text())) return;
  if (app.Form2->BackReadWord->Checked()) ReadRightBackWord();
  form.Picture7(elements::kWordRightBubble).SetVisible(true);
  form.IconImage(elements::kReverseRewriteIcon).SetVisible(true);
  s.WordEditMode = true;
  form.BackLabel(s.BackPointIndex).SetMousePointer(vbCustom);
}

void Dictation::WrongBackWord(const QString& word) {
  auto& s = app.state;
  TextBox& box = *app.Form1->BackText;
  // 2.1 The end mark dropped (its change runs at once).
  QString text = box.Text();
  text.chop(1);
  box.SetText(text);
  text = box.Text();
  box.SetSelStart(static_cast<int>(text.size()));
  // 2.2, 2.3
  int i = 1;
  while (i <= text.size() && i <= word.size() && text[i - 1].toLower() == word[i - 1].toLower()) ++i;
  box.SetSelStart(i - 1);
  box.SetSelLength(static_cast<int>(text.size()) - i + 1);
  // 2.4 - 2.6
  LessonView(*app.Form1).addWrong();
  s.wnt = i - 1;
  PlaySound(u"Wrong.wav");
  if (s.WriteTestMode == 1) TakePoints(10, 5, 3);
}

void Dictation::MatchTypedWord(const QString& text) {
  const int count = app.state.SenWordCount;
  for (int i = 1; i <= count; ++i) {
    const DrawnLabel* word = app.Form1->BackLabel[i];
    if (Covered(i) && word->Caption().size() >= text.size() && SameText(word->Caption().left(text.size()), text)) {
      PointAt(i);
      break;
    }
  }
  for (int i = 1; i <= count; ++i) {
    if (Covered(i) && SameText(app.Form1->BackLabel(i).Caption(), text)) {
      PointAt(i);
      break;
    }
  }
}

void Dictation::ReadRightBackWord() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  WordLookup& words = app.words();
  s.SenCurrentWord = s.BackPointIndex;
  words.PickSentenceWord(s.BackPointIndex);
  words.ReadWord();
  app.wordCard().WordPictureSet();
  const PictureBox& group = form.Picture7(elements::kReverseTypingArea);
  app.wordCard().Window->Move(form.Left() + form.BackModePicture->Left() + group.Left() + form.BackText->Left() - 15,
                              form.Top() + group.Top() + 1515 * s.DpiRatio);
  form.WordCuePicture->SetVisible(false);
  app.wordCard().ShowWordPicture();
  words.SetWordNavEnabled();
}

// ---- A key typed into the box

void Dictation::BackText_KeyPress(int& keyAscii) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  PictureBox& pointer = form.Picture7(elements::kReversePointerMark);
  // 1.
  SetWordRightText(QStringLiteral("拼写正确，请按空格键继续，或按删除键重写"));
  s.InputMethodCode = 2;
  form.BackCueAnchor = 1;
  app.wordCard().HideWordPictureForm();
  pointer.SetVisible(true);
  // 2.
  if (keyAscii == kSpace && form.Picture7(elements::kWordRightBubble).Visible()) {
    RevealPointedWord();
  } else {
    PlaySound(u"type.wav");
  }
  // 3.
  if (keyAscii == kBackspace && form.BackText->Text().isEmpty()) pointer.SetVisible(s.BackPointMode != 0);
  // 4.
  if (form.Picture7(elements::kCompletionBubble).Visible()) pointer.SetTop(-90 * s.DpiRatio);
  // 5.
  if (keyAscii == kBackslash) {
    keyAscii = 0;
    NoteFillInput(10);
    FillBackWord(false);
  }
}

void Dictation::NoteFillInput(int inputMethodCode) {
  SetWordRightText(QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
  app.wordCard().HideWordPictureForm();
  app.state.InputMethodCode = inputMethodCode;
}

void Dictation::FillBackWord(bool wholeWord) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.WriteTestMode == 1) {
    MsgBox(QStringLiteral("测试模式下请使用键盘进行输入"), vbInformation, kNoticeTitle);
    return;
  }
  form.Picture7(elements::kReversePointerMark).SetVisible(true);
  if (form.Picture7(elements::kCompletionBubble).Visible()) {
    app.commands().GoOn();
  } else if (form.Picture7(elements::kWordRightBubble).Visible()) {
    RevealPointedWord();
  } else if (const DrawnLabel* pointed = PointedWord()) {
    const QString word = pointed->Caption();
    TextBox& box = *form.BackText;
    if (!wholeWord) s.BackFillCount += 1;
    box.SetText(wholeWord ? word : word.left(s.BackFillCount));
    box.SetSelStart(static_cast<int>(box.Text().size()));
  }
}

void Dictation::RevealPointedWord() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  DrawnLabel* pointed = PointedWord();
  if (!pointed) return;
  // 1.
  pointed->SetBackColor(form.AllWordTextPicture->BackColor());
  pointed->SetForeColor(kBlack);
  pointed->SetMousePointer(vbArrow);
  // 2.
  app.words().GetWord();
  // 3.
  form.BackText->SetText(QString());
  s.BackFillCount = 0;
  // 4 - 6.
  FindNextBack();
  form.Picture7(elements::kReversePointerMark).SetVisible(false);
  PlaySound(u"WordRight.wav");
  // 7. Letters shown by hints are hidden again.
  ColourCoveredWords(form.Label1(elements::kEnglishCover).BackColor());
}

// ---- The pointer moves

void Dictation::StartPointerMove() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1.
  s.CueStep = 0;
  s.wnt = 0;
  ResetCuePanel();
  // 2.
  s.BackPointMode = 1;
  BackCaption();
  form.WordCuePicture->SetVisible(false);
  form.BackText->SetText(QString());
  s.BackFillCount = 0;
}

void Dictation::OrderPointBack() { MovePointer(-1); }
void Dictation::OrderPointNext() { MovePointer(+1); }

void Dictation::MovePointer(int direction) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  PictureBox& pointer = form.Picture7(elements::kReversePointerMark);
  StartPointerMove();
  const int count = s.SenWordCount;
  // 3. A hidden pointer only shows again where it was.
  if (!pointer.Visible()) {
    if (PointedWord()) PlaceBackPointer(s.BackPointIndex);
  } else {
    // 4. Onwards first, then from the far end back: never round to the other end.
    const bool moves = direction < 0 ? s.BackPointIndex > 1 : s.BackPointIndex < count - 1;
    if (moves) {
      int found = 0;
      if (direction < 0) {
        for (int i = s.BackPointIndex - 1; i >= 1 && !found; --i) found = Covered(i) ? i : 0;
        for (int i = 1; i <= count && !found; ++i) found = Covered(i) ? i : 0;
      } else {
        for (int i = s.BackPointIndex + 1; i <= count && !found; ++i) found = Covered(i) ? i : 0;
        for (int i = count; i >= 1 && !found; --i) found = Covered(i) ? i : 0;
      }
      if (found) PointAt(found);
    }
  }
  // 5.
  pointer.SetVisible(true);
}

}  // namespace sundrel
