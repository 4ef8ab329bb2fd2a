// Sentence identification by ear (mode 8): the sentence plays, its words are covered, and the
// learner uncovers each word once it is recognised. The click style TM27 decides what a click, a
// double click, a hold and pointing do: "1" (hint style) clicks words open and shut and gives hints
// on the right button; any other text (hover style) reads a covered word as the pointer enters it.

#include "app/app.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/input_codes.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using namespace elements;
using Slot = Form1::Timer25Slot;

constexpr qint32 kBlack = RGB(0, 0, 0);
const QString kGoOnText = QStringLiteral("点击页面空白处可以进入下一句");
const QString kShowAllGoOnText = QStringLiteral("继续点击“全显”按钮可以进入下一句");

bool HintStyle(const SharedState& s) { return s.TM27.text() == QLatin1String("1"); }

// A word token: its sentence-panel label carries the hand pointer.
bool IsWordToken(Form1& form, int token) {
  // Indexing with square brackets gives a pointer that can be null, so the label is tested before
  // its pointer shape is read. Token 0 stands for the bare panel and is refused.
  const DrawnLabel* word = form.SenWordLabel[token];
  return token >= 1 && word && word->MousePointer() == vbCustom;
}

// A covered word keeps its caption and is merely painted in its own background colour, so code
// that reads the caption still works on it.
bool IsCovered(const DrawnLabel& label) { return label.ForeColor() == label.BackColor(); }

}  // namespace

// ---- The looks of a word

void Exercises::CoverWord(int index, bool covered) {
  // Covering paints text and background in the colour of the English cover; uncovering gives black
  // text on the panel's background. The one shared frame follows the last token handled, so a loop
  // over the sentence has to set the frame itself afterwards. An index below 1, or a token without
  // a label or line, changes nothing.
  Form1& form = *app.Form1;
  DrawnLabel* label = form.ClickWordLabel[index];
  DrawnLine* line = form.ClickWordLine[index];
  if (!label || !line || index < 1) return;
  const qint32 cover = form.Label1(kEnglishCover).BackColor();
  label->SetForeColor(covered ? cover : kBlack);
  label->SetBackColor(covered ? cover : form.AllWordTextPicture->BackColor());
  line->SetVisible(covered);
  form.ModeShape(kByEarWordFrame).SetVisible(covered);
}

void Exercises::FrameWord(int index) {
  // The frame stands 30 units off the word on each side, hence 60 more in width and height. At a
  // ratio of 1 a label at left 1000 and 500 wide gets a frame from 970 to 1530. This moves the
  // frame and brings it to the front; showing it is left to CoverWord and the callers.
  Form1& form = *app.Form1;
  const DrawnLabel* label = form.ClickWordLabel[index];
  if (!label) return;
  const float r = app.state.DpiRatio;
  Shape& frame = form.ModeShape(kByEarWordFrame);
  frame.Move(label->Left() - 30 * r, label->Top() - 30 * r, label->Width() + 60 * r, label->Height() + 60 * r);
  frame.ZOrder(0);
}

void Exercises::PlaceHintInAdvance(int index) {
  // Places the hint panel below the word without showing it. The fixed offsets are scaled by the
  // DPI ratio, and KeepCuePanelInside comes last because it works on the position set here.
  Form1& form = *app.Form1;
  const DrawnLabel* label = form.ClickWordLabel[index];
  if (!label) return;
  const float r = app.state.DpiRatio;
  PictureBox& panel = *form.WordCuePicture;
  panel.SetLeft(label->Left() + 3125 * r);
  panel.SetTop(label->Top() + label->Height() + 1045 * r);
  app.dictation().KeepCuePanelInside();
}

void Exercises::ShowByEarBubble(const QString& text) {
  Form1& form = *app.Form1;
  Label& message = form.Label1(kByEarEndText);
  // The caption goes in before the width is read, since the bubble is sized from the label and the
  // frame from the bubble.
  message.SetCaption(text);
  PictureBox& bubble = form.Picture7(kByEarEndBubble);
  bubble.SetVisible(true);
  bubble.SetWidth(message.Width() + 150 * app.state.DpiRatio);
  form.ModeShape(kByEarEndFrame).SetWidth(bubble.Width());
}

// Besides answering, this sets RecallAllShown, which ToggleWholeSentence reads later, and shows or
// hides the end bubble. A word counts as covered when its background has the cover colour; tokens
// without a label are skipped, and a sentence of no tokens counts as fully shown.
bool Exercises::AllShownCheck(const QString& text) {
  Form1& form = *app.Form1;
  const qint32 cover = form.Label1(kEnglishCover).BackColor();
  for (int i = 1; i <= app.state.SenWordCount; ++i) {
    if (const DrawnLabel* label = form.ClickWordLabel[i]; label && label->BackColor() == cover) {
      form.RecallAllShown = false;
      form.Picture7(kByEarEndBubble).SetVisible(false);
      return false;
    }
  }
  form.RecallAllShown = true;
  ShowByEarBubble(text);
  return true;
}

void Exercises::LookUpByEarWord(int index, bool withCard, bool withMark) {
  auto& s = app.state;
  WordLookup& words = app.words();
  // The indexes are set first because the calls below take the word from the shared state. The
  // mark step needs CurrentWriteIndex in the same way, and the card comes last, once the word has
  // been picked.
  s.SenCurrentWord = index;
  s.ParseTokenIndex = index;
  words.ParseSenWord();
  if (withMark) {
    s.CurrentWriteIndex = index;
    app.fullText().SetSenKeyWord();
  }
  words.PickSentenceWord(index);
  if (withCard) words.ShowWordCardOfCurrentWord();
}

// ---- Redo, the instruction and the whole sentence

void Exercises::ClickModeRest() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  auto& s = app.state;
  form.Picture7(kByEarEndBubble).SetVisible(false);
  // Punctuation and other tokens that are not words are uncovered here, so they never hold back
  // AllShownCheck.
  for (int i = 1; i <= s.SenWordCount; ++i) CoverWord(i, IsWordToken(form, i));
  s.CueStep = 0;
  s.LastWord.clear();
  form.WordCuePicture->SetVisible(false);
  // With no word remembered, the next right click opens the hint panel afresh instead of taking a
  // further step.
  s.LastBackClick = QString();
  // The Chinese line is hidden behind its mask only when the setting is 0; otherwise it stays as
  // it is.
  if (s.ClickChineseCheck == 0) {
    form.ClickWordChineseLabel->SetVisible(false);
    form.Label1(kByEarMask).SetVisible(true);
  }
  // Covering the words above switched the frame on, so it is hidden after the loop.
  form.ModeShape(kByEarWordFrame).SetVisible(false);
}

void Exercises::ClickText() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  loaded->Label1(kByEarInstruction)
      .SetCaption(HintStyle(app.state) ? QStringLiteral("单击显示/隐藏单词，双击显示/隐藏整句，左键单词提示")
                                       : QStringLiteral("鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词"));
}

void Exercises::ToggleWholeSentence() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded || app.state.ModeIndex != StudyMode::ByEar) return;
  Form1& form = *loaded;
  // The flag is whatever AllShownCheck last found; neither branch here writes it. The presses and
  // releases on words run that check and so keep it current for the timers.
  if (form.RecallAllShown) {
    ClickModeRest();
    return;
  }
  for (int i = 1; i <= app.state.SenWordCount; ++i) CoverWord(i, false);
  form.ModeShape(kByEarWordFrame).SetVisible(false);
  ShowByEarBubble(kGoOnText);
}

// ---- The words

void Exercises::ClickWordLabel_MouseDown(int index, int button) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  if (!IsWordToken(form, index)) return;
  // 1, 2.
  ClickWordButton = button;
  FrameWord(index);
  if (!HintStyle(s)) {
    // Holding the button until this timer fires toggles the whole sentence; the release stops it.
    // The check after it brings RecallAllShown up to date, which decides whether the hold uncovers
    // or covers.
    form.Timer25[Slot::kByEarRevealOnHold]->setEnabled(true);
    AllShownCheck(kGoOnText);
  }
  // 3 - 5.
  form.Picture7(kWordHintTip).SetVisible(false);
  form.Picture7(kWordLabelTip).SetVisible(false);
  PlaySpellingSound("MouDown.wav");
  app.wordCard().HideWordPictureForm();
  s.ClickWordRead = false;
  app.media().WordSoundStop();
  form.Timer25[Slot::kByEarWordLoop]->setEnabled(false);
}

void Exercises::ClickWordLabel_MouseUp(int index, int button) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  if (IsWordToken(form, index)) {
    // 1.
    form.Timer25[Slot::kHideWordCard]->setEnabled(false);
    s.WordEditMode = false;
    ClickWordButton = button;
    if (!HintStyle(s)) form.Timer25[Slot::kByEarRevealOnHold]->setEnabled(false);
    // 2.
    PlaySpellingSound("MouUp.wav");
    s.HintWordIndex = index;
    s.PickedWordIndex = index;
    // Read once before anything changes the word, as the branches below both test and alter its
    // look.
    const bool covered = IsCovered(form.ClickWordLabel(index));
    if (button == vbLeftButton && HintStyle(s)) {
      // The panel is hidden but still moved under the word, so it is already in place when it is
      // next shown.
      form.WordCuePicture->SetVisible(false);
      CoverWord(index, !covered);
      PlaceHintInAdvance(index);
      AllShownCheck(kGoOnText);
    } else if (button == vbLeftButton) {
      // In the hover style the first left click uncovers the word, and a further one looks it up
      // and shows the card unless a card is already up.
      if (covered) {
        CoverWord(index, false);
        PlaceHintInAdvance(index);
        AllShownCheck(kGoOnText);
      } else if (!WordCardShows()) {
        LookUpByEarWord(index, true);
      }
    } else if (button == vbRightButton && HintStyle(s)) {
      // A right click cancels a whole-sentence toggle still waiting from a double click.
      form.Timer25[Slot::kByEarRevealOnDouble]->setEnabled(false);
      if (!covered) {
        // LastBackClick still names the word of the previous release here. Right-clicking covered
        // word 4 opens its panel and stores "4"; a second right click on 4 takes the next hint
        // step, while one on word 5 opens the panel for 5.
        LookUpByEarWord(index, true, true);
      } else if (form.WordCuePicture->Visible() && s.LastBackClick.text() == QString::number(index)) {
        app.dictation().StepWordCue();
      } else {
        app.dictation().OpenCuePanel(index);
      }
    } else if (button == vbRightButton) {
      app.wordCard().HideWordPictureForm();
      // ClickWordRead stays false, with the loop timer and the old sound stopped, until the new
      // reading has begun. The lookup has to precede ReadWord so that the clicked word is the one
      // read.
      s.ClickWordRead = false;
      form.Picture7(kByEarEndBubble).SetVisible(false);
      CoverWord(index, true);
      form.Timer25[Slot::kByEarWordLoop]->setEnabled(false);
      app.media().WordSoundStop();
      LookUpByEarWord(index, false);
      app.words().ReadWord();
      s.ClickWordRead = true;
      app.words().SetWordNavEnabled();
    }
    // 3.
    s.LastBackClick = QString::number(index);
  }
  // 4.
  app.words().GetWord();
}

void Exercises::ClickWordLabel_DblClick(int index) {
  Form1& form = *app.Form1;
  const auto& s = app.state;
  if (!IsWordToken(form, index)) return;
  // 1.
  if (HintStyle(s)) form.Timer25[Slot::kByEarRevealOnDouble]->setEnabled(true);
  // 2. In the hover style the second click of a double click shows the meaning.
  if (ClickWordButton != vbLeftButton || HintStyle(s)) return;
  form.WordCuePicture->SetVisible(false);
  if (IsCovered(form.ClickWordLabel(index))) {
    CoverWord(index, true);
    app.wordCard().HideWordPictureForm();
  } else {
    CoverWord(index, false);
    LookUpByEarWord(index, true);
  }
  AllShownCheck(kGoOnText);
}

void Exercises::ClickWordLabel_MouseMove(int index) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  // 1.
  PictureBox& tip = form.Picture7(kLessonEndHint);
  if (tip.Visible() && !form.Timer25[Slot::kHideEndHints]->enabled()) tip.SetVisible(false);
  // 2.
  if (index != ClickHoverIndex) s.ClickWordRead = false;
  // 3. A covered word is read once each time the pointer enters it (hover style).
  const DrawnLabel* label = form.ClickWordLabel[index];
  if (label && IsCovered(*label) && label->MousePointer() == vbCustom) {
    if (index != ClickHoverIndex) {
      app.wordCard().HideWordPictureForm();
      FrameWord(index);
      form.ModeShape(kByEarWordFrame).SetVisible(true);
      if (!HintStyle(s)) {
        form.WordCuePicture->SetVisible(false);
        form.Timer25[Slot::kByEarWordLoop]->setEnabled(false);
        app.media().WordSoundStop();
        LookUpByEarWord(index, false);
        app.media().VoicePause();
        app.words().ReadWord();
        s.ClickWordRead = true;
        app.words().SetWordNavEnabled();
      }
    }
  } else {
    form.ModeShape(kByEarWordFrame).SetVisible(false);
  }
  // 4, 5.
  ClickHoverIndex = index;
  if (s.WordEditMode) return;
  if (index != s.LastHoverIndex && label && word_flow::IsWord(label->Caption()))
    form.Timer25[Slot::kHideWordCard]->setEnabled(true);
  s.LastHoverIndex = index;
}

// ---- The panel

void Exercises::ClickWordModePicture_MouseDown(int button) {
  // The right button's menu is the window's (it pops up "句子回想设置").
  if (button == vbLeftButton) app.media().VoicePause();
}

void Exercises::ClickWordModePicture_MouseMove() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  PictureBox& tip = form.Picture7(kLessonEndHint);
  if (tip.Visible() && !form.Timer25[Slot::kHideEndHints]->enabled()) tip.SetVisible(false);
  form.ModeShape(kByEarWordFrame).SetVisible(false);
  ClickHoverIndex = 0;
  s.ClickWordRead = false;
  form.Timer25[Slot::kByEarWordLoop]->setEnabled(false);
  if (!s.WordEditMode) form.Timer25[Slot::kHideWordCard]->setEnabled(true);
}

void Exercises::GoOnFromLastSentence() {
  ModeControl& modes = app.modes();
  if (app.Form1->SenNextCommand->Enabled()) {
    modes.SenNextCommand_Click();
  } else {
    modes.SenBegainCommand_Click();
  }
}

void Exercises::ClickWordModePicture_Click() {
  Form1& form = *app.Form1;
  form.Picture7(kWordHintTip).SetVisible(false);
  form.Picture7(kWordLabelTip).SetVisible(false);
  const qint32 cover = form.Label1(kEnglishCover).BackColor();
  bool anyCovered = false;
  for (int i = 1; i <= app.state.SenWordCount && !anyCovered; ++i) {
    if (const DrawnLabel* label = form.ClickWordLabel[i]) anyCovered = label->BackColor() == cover;
  }
  if (!WordCardShows() && !form.WordCuePicture->Visible() && !anyCovered) GoOnFromLastSentence();
  form.WordCuePicture->SetVisible(false);
  app.wordCard().HideWordPictureForm();
  app.state.WordEditMode = false;
}

// ---- The buttons

void Exercises::ClickWordModeCommand_Click(int index) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  switch (index) {
    case 0: app.modes().SenPlayCommand_Click(); return;
    case 1: app.library().SetFristCue(); return;
    case 2: {
      // "全显": every word, then the Chinese (when it is hidden), then the next sentence.
      form.ModeShape(kByEarWordFrame).SetVisible(false);
      if (AllShownCheck(kShowAllGoOnText)) {
        if (form.ClickWordChineseLabel->Visible()) {
          GoOnFromLastSentence();
          return;
        }
        form.ClickWordChineseLabel->SetVisible(true);
        form.Label1(kByEarMask).SetVisible(false);
        ShowByEarBubble(kShowAllGoOnText);
        return;
      }
      for (int i = 1; i <= s.SenWordCount; ++i) CoverWord(i, false);
      ShowByEarBubble(s.ClickChineseCheck == 0 ? QStringLiteral("继续点击“全显”按钮可以显示中文") : kShowAllGoOnText);
      return;
    }
    case 3: {
      const bool shown = form.ClickWordChineseLabel->Visible();
      form.ClickWordChineseLabel->SetVisible(!shown);
      form.Label1(kByEarMask).SetVisible(shown);
      return;
    }
    case 4: ClickModeRest(); return;
    default: return;
  }
}

void Exercises::WordBegainCommand_Click() {
  if (app.Form1->SenBegainCommand->Enabled()) app.modes().SenBegainCommand_Click();
}

void Exercises::WordBegainCommand_MouseMove() { OrderModeCommand_MouseMove(0); }

void Exercises::ClickWordChineseLabel_Click() {
  Form1& form = *app.Form1;
  form.ClickWordChineseLabel->SetVisible(false);
  form.Label1(kByEarMask).SetVisible(true);
}

// ---- The menu items

void Exercises::ClickModeNum_Click(int index) {
  if (index < 0 || index > 1) return;
  Form2& menus = *app.Form2;
  ClickModeRest();
  menus.MarkAlone(menus.ClickModeNum, index);
  app.state.TM27 = index == 1 ? QStringLiteral("1") : QStringLiteral("0");
  menus.CueWordPlay->SetVisible(index != 1);
  ClickText();
  menus.KeepChoice(menus.ClickModeNum, index);
}

void Exercises::CueWordPlay_Click() {
  MenuItem& item = *app.Form2->CueWordPlay;
  item.SetChecked(!item.Checked());
  app.state.TM31 = item.Checked() ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace sundrel
