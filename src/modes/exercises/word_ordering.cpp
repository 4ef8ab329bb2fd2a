// Word ordering (mode 10): the sentence's words are empty slots, the bank under them holds the
// words sorted; a click on the bank word for the current slot fills it, another click is counted
// as wrong. The last slot ends the try: its score goes into field 13 of the record, the lesson is
// saved and a bubble says whether the sentence is completed.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/exercises/exercises.h"
#include "modes/exercises/ordering_rules.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/input_codes.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using namespace elements;

bool IsWordToken(Form1& form, int token) {
  const DrawnLabel* word = form.SenWordLabel[token];
  return token >= 1 && word && word->MousePointer() == vbCustom;
}

// The first token of the sentence whose caption is `caption`; 0 when none is.
int FirstTokenOf(Form1& form, int tokens, const QString& caption) {
  for (int i = 1; i <= tokens; ++i) {
    if (const DrawnLabel* word = form.SenWordLabel[i]; word && word->Caption() == caption) return i;
  }
  return 0;
}

void HideBeginTipWhenDone(Form1& form) {
  PictureBox& tip = form.Picture7(kLessonEndHint);
  if (tip.Visible() && !form.Timer25[Form1::kHideEndHints]->enabled()) tip.SetVisible(false);
}

}  // namespace

// ---- The bank

void Exercises::ShowClickSet() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  const auto& s = app.state;
  const float r = s.DpiRatio;
  // 1. The order: by letters while "按单词首字母排列" is ticked, else by length.
  QStringList captions;
  for (int i = 1; i <= s.SenBlankCount; ++i) captions << form.ShowClickLabel(i).Caption();
  const bool byLetters = app.Form2->WordOrderTab(0).Checked();
  const QStringList sorted = ordering::SortedBank(captions, byLetters);
  // 2. The layout: one row after another under the slots, from the first slot's left.
  for (int n = 1; n <= static_cast<int>(sorted.size()); ++n) {
    DrawnLabel* entry = form.ShowClickLabel[n];
    if (!entry) break;
    entry->SetFontSize(form.SenWordLabel(1).FontSize());
    entry->SetCaption(sorted[n - 1]);
    entry->SetVisible(true);
    word_flow::PlaceBankEntry(form, n, r);
  }
}

void Exercises::ShowClickLabel_MouseDown(int index) {
  // The pressed look, not scaled: 15 twips right and down, whatever the button.
  if (DrawnLabel* entry = app.Form1->ShowClickLabel[index]) entry->Move(entry->Left() + 15, entry->Top() + 15);
}

void Exercises::ShowClickLabel_MouseUp(int index, int button) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  DrawnLabel* entry = form.ShowClickLabel[index];
  if (!entry || index < 1) return;
  entry->Move(entry->Left() - 15, entry->Top() - 15);
  if (button == vbRightButton) {
    const int token = FirstTokenOf(form, s.SenWordCount, entry->Caption());
    if (token >= 1) LookUpOrderWord(token, true);
    return;
  }
  if (button != vbLeftButton) return;
  // 1.
  OrderClickCount += 1;
  form.Label1(kOrderingClickCount).SetCaption(NumberText(OrderClickCount));
  app.wordCard().HideWordPictureForm();
  // 2. The caption of the current slot, exactly. A slot that is filled already (the try is over)
  // takes no word.
  DrawnLabel* slot = form.OrderLabel[s.OrderSlotIndex];
  const DrawnLine* slotLine = form.OrderLine[s.OrderSlotIndex];
  const bool open = s.OrderSlotIndex >= 1 && slot && slotLine && slotLine->Visible();
  if (open && entry->Caption() == slot->Caption()) {
    // 3. Right: the word goes into its slot and becomes the current word.
    entry->SetVisible(false);
    slot->SetVisible(true);
    slot->SetBackColor(form.AllWordTextPicture->BackColor());
    form.OrderLine(s.OrderSlotIndex).SetVisible(false);
    s.PickedWordIndex = s.OrderSlotIndex;
    app.words().GetWord();
    OrderNextWord();
    PlaySpellingSound("WordRight.wav");
    return;
  }
  // 4. Wrong: counted; the clicked word becomes the current word.
  s.PickedWordIndex = FirstTokenOf(form, s.SenWordCount, entry->Caption());
  app.words().GetWord();
  s.OrderWrongClicks += 1;
  PlaySpellingSound("wrong.wav");
}

void Exercises::ShowClickLabel_MouseMove(int index) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  if (index < 1 || index == s.HoverBankIndex) return;
  const qint32 page = form.AllWordTextPicture->BackColor();
  for (int i = 1; i <= s.SenBlankCount; ++i) form.ShowClickLabel(i).SetBackColor(page);
  s.HoverBankIndex = index;
  form.ShowClickLabel(index).SetBackColor(form.Label1(kEnglishCover).BackColor());
}

// ---- Slots and the end of a try

void Exercises::OrderNextWord() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  auto& s = app.state;
  const float r = s.DpiRatio;
  // 1. The next slot whose underline shows.
  bool found = false;
  for (int k = s.OrderSlotIndex + 1; k <= s.SenWordCount; ++k) {
    if (const DrawnLine* line = form.OrderLine[k]; line && line->Visible()) {
      s.OrderSlotIndex = k;
      found = true;
      break;
    }
  }
  // 2. The marker on the slot (on the slot just filled when none is left); it shows only while a
  // slot waits for its word, so that it never lies over a word placed.
  Label& marker = form.Label1(kSlotMarker);
  if (const DrawnLabel* slot = form.OrderLabel[s.OrderSlotIndex]; slot && s.OrderSlotIndex >= 1) {
    marker.SetLeft(slot->Left() + slot->Width() / 2 - 60 * r);
    marker.SetTop(slot->Top() + slot->Height() / 2 - 60 * r);
  }
  marker.SetVisible(found);
  // 3. A sentence without words has no try to end: nothing is scored or stored.
  if (found || s.SenBlankCount <= 0) return;
  FinishOrderTry();
}

void Exercises::FinishOrderTry() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  const float r = s.DpiRatio;
  const std::optional<int> score = ordering::TryScore(s.SenBlankCount, s.OrderWrongClicks);
  if (!score) return;
  // 4, 5.
  PictureBox& bubble = form.Picture7(kOrderingBubble);
  bubble.SetVisible(true);
  s.OrderSenScore = *score;
  form.Label1(kOrderingScore).SetCaption(NumberText(*score) + QStringLiteral("%"));
  // 6 - 8.
  const bool stored = StoreOrderScore(*score);
  OrderRes();
  // 9. A score the lesson file does not hold is not reported as done.
  const double standard = ordering::CompletionStandard(s.OrderRightRes);
  const QString head = QStringLiteral("本句正确率：") + NumberText(*score) + QStringLiteral("%，");
  QString text;
  if (!stored) {
    text = head + QStringLiteral("但本句成绩未能保存到课程文件，请检查文件是否可以写入");
  } else if (*score >= standard) {
    const bool allDone = form.Label1(kOrderingDoneCount).Caption() == form.Label1(kOrderingSentenceCount).Caption();
    text = head + (allDone ? QStringLiteral("恭喜您已完成本句和本课全部句子的排序")
                           : QStringLiteral("您已完成本句排序，请点击页面空白处进入下一句"));
  } else {
    text = head + QStringLiteral("低于句子完成标准（正确率") + NumberText(standard) +
           QStringLiteral("%），您未能完成本句排序，请点击页面空白处重做。");
  }
  Label& message = form.Label1(kOrderingBubbleText);
  message.SetCaption(text);
  // 10.
  bubble.SetWidth(message.Width() + 260 * r);
  form.ModeShape(kOrderingBubbleFrame).SetWidth(bubble.Width());
  const Label& chinese = *form.SenChineseLabel;
  form.Label1(kOrderingChinese).SetTop(chinese.Top());
  form.Label1(kOrderingMask).SetTop(chinese.Top());
  bubble.SetTop(chinese.Top() + chinese.Height() + 138 * r);
  form.Picture7(kOrderingResults).SetTop(bubble.Top() + bubble.Height() + 60 * r);
}

// The score into field 13 of the current record and of exactly its own copy while the view is
// filtered, every other field unchanged; then the lesson is saved, or, when it cannot be written,
// the record keeps what the file holds. False only for that failed save.
bool Exercises::StoreOrderScore(int score) {
  Form1& form = *app.Form1;
  const auto& s = app.state;
  const LessonView view(form);
  if (s.f < 1 || !view.hasRecord(s.f)) return true;
  const QString before = view.record(s.f);
  // A record without a field 13 has no place for the score.
  if (lesson::SeparatorPositions(before, 13).back() == 0) return true;
  return app.library().SaveRecordOrPutBack(s.f, lesson::ReplaceField(before, 13, NumberText(score)), QString());
}

void Exercises::RestOrder() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  auto& s = app.state;
  const float r = s.DpiRatio;
  // 1. Words are empty slots again, the rest stands in place.
  for (int k = 1; k <= s.SenWordCount; ++k) {
    DrawnLabel* slot = form.OrderLabel[k];
    DrawnLine* line = form.OrderLine[k];
    if (!slot || !line) continue;
    const bool word = word_flow::IsWord(slot->Caption());
    line->SetVisible(word);
    slot->SetVisible(!word);
  }
  // 2. The bank, in its order and place.
  for (int i = 1; i <= s.SenBlankCount; ++i) form.ShowClickLabel(i).SetVisible(true);
  // 3.
  s.OrderSlotIndex = 0;
  OrderNextWord();
  s.OrderWrongClicks = 0;
  form.Picture7(kOrderingBubble).SetVisible(false);
  // 4.
  const qint32 page = form.AllWordTextPicture->BackColor();
  for (int i = 1; i <= s.SenBlankCount; ++i) form.ShowClickLabel(i).SetBackColor(page);
  s.HoverBankIndex = 0;
  // 5. The Chinese line under the bank again, the results under it.
  const DrawnLabel& last = form.ShowClickLabel(s.SenBlankCount);
  Label& chinese = form.Label1(kOrderingChinese);
  chinese.SetTop(last.Top() + last.Height() + 150 * r);
  form.Label1(kOrderingMask).SetTop(chinese.Top());
  form.Picture7(kOrderingResults).SetTop(chinese.Top() + chinese.Height() + 135 * r);
}

// ---- Lookups, hovers and the page

void Exercises::LookUpOrderWord(int token, bool bankWord) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  WordLookup& words = app.words();
  s.SenCurrentWord = token;
  if (!IsWordToken(form, token)) return;
  s.ParseTokenIndex = token;
  words.ParseSenWord();
  if (bankWord) {
    app.fullText().SetSenKeyWord();
  } else {
    app.fullText().SetAllKeySen();
    if (s.CurrentBook != kNoteBook && s.ShiftDown) app.library().SetNote();
  }
  words.PickSentenceWord(token);
  words.ShowWordCardOfCurrentWord();
}

void Exercises::OrderLabel_Click(int index) {
  Form1& form = *app.Form1;
  if (index >= 1) LookUpOrderWord(index, false);
  form.Timer25[Form1::kHideWordCard]->setEnabled(false);
  app.state.WordEditMode = false;
}

void Exercises::OrderLabel_MouseMove(int index) {
  Form1& form = *app.Form1;
  const auto& s = app.state;
  HideBeginTipWhenDone(form);
  if (s.WordEditMode) return;
  const DrawnLabel* slot = form.OrderLabel[index];
  if (index != HoverSlotIndex && slot && word_flow::IsWord(slot->Caption()))
    form.Timer25[Form1::kHideWordCard]->setEnabled(true);
  HoverSlotIndex = index;
}

void Exercises::OrderModePicture_MouseDown(int button) {
  // The right button's menu is the window's (it pops up "句子排序设置").
  if (button == vbLeftButton) app.media().VoicePause();
}

void Exercises::OrderModePicture_MouseMove() {
  Form1& form = *app.Form1;
  const auto& s = app.state;
  HideBeginTipWhenDone(form);
  if (DrawnLabel* hovered = form.ShowClickLabel[s.HoverBankIndex]; hovered && s.HoverBankIndex >= 1)
    hovered->SetBackColor(form.AllWordTextPicture->BackColor());
  if (!s.WordEditMode) form.Timer25[Form1::kHideWordCard]->setEnabled(true);
}

bool Exercises::WordCardShows() const {
  return app.wordCard().Window.IsLoaded() && app.wordCard().Window->isVisible();
}

void Exercises::OrderPageClick() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  ModeControl& modes = app.modes();
  s.WordEditMode = false;
  if (!WordCardShows() && form.Picture7(kOrderingBubble).Visible()) {
    if (!ordering::Completes(s.OrderSenScore, s.OrderRightRes)) {
      RestOrder();
    } else if (form.SenNextCommand->Enabled()) {
      modes.SenNextCommand_Click();
    } else {
      modes.SenBegainCommand_Click();
    }
  }
  app.wordCard().HideWordPictureForm();
  s.WordEditMode = false;
}

// ---- The buttons

void Exercises::OrderModeCommand_Click(int index) {
  Form1& form = *app.Form1;
  ModeControl& modes = app.modes();
  switch (index) {
    case 0:
      if (form.SenBegainCommand->Enabled()) modes.SenBegainCommand_Click();
      break;
    case 1:
      if (form.SenBackCommand->Enabled()) modes.SenBackCommand_Click();
      break;
    case 2:
      if (form.SenNextCommand->Enabled()) modes.SenNextCommand_Click();
      break;
    case 3: modes.SenPlayCommand_Click(); break;
    case 4: RestOrder(); break;
    case 5: app.library().SetFristCue(); break;
    default: break;
  }
}

void Exercises::OrderModeCommand_MouseMove(int index) {
  if (index != 0) return;
  Form1& form = *app.Form1;
  form.Picture7(kLessonEndHint).SetVisible(true);
  form.Timer25[Form1::kHideEndHints]->setEnabled(true);
}

// ---- The menu items

void Exercises::WordOrderTab_Click(int index) {
  Form2& menus = *app.Form2;
  if (index < 0 || index > 1) return;
  RestOrder();
  menus.MarkAlone(menus.WordOrderTab, index);
  ShowClickSet();
  menus.KeepChoice(menus.WordOrderTab, index);
}


}  // namespace sundrel
