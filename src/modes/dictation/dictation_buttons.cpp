// The fill-in dictation panel's button row (its practice and test layouts and what each button does
// on a press, a hold and a release), deleting back one word, the clicks and hovers on the word
// labels, the Chinese line and the empty panel.
//
// A held "填写" or "删除" repeats every 50 ms from 300 ms on (Timer25 slots 31/32, Timer16/17); the
// repeat stops by itself once its button can no longer be pressed: disabled, hidden, out of its
// mode, or its release taken by a message box shown meanwhile.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "modes/dictation/dictation.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using Slot = Form1::Timer25Slot;

// The practice places of the row (twips x DpiRatio; buttons 1 and 9 stand at 15 twips unscaled),
// measured from the panel's frame: the row stands kButtonRowInset in from the panel's left edge, so
// that its first button does not lie on the frame's corner.
struct ButtonPlace {
  int index;
  float left;
  float width;
};
// Each left is the one before plus its width and a gap of 15: 1230 + 1200 + 15 = 2445, then 2445 +
// 1170 + 15 = 3630. Buttons 0 and 2 share a place, and so do 4 and 5, so their visibility has to
// decide which of the two is seen.
constexpr ButtonPlace kPracticeRow[] = {{0, 1230, 1200}, {2, 1230, 1200}, {3, 2445, 1170}, {6, 3630, 1170},
                                        {4, 4815, 1170}, {5, 4815, 1170}, {7, 6000, 1170}, {8, 7185, 1170}};
constexpr float kFirstButtonLeft = 15;

// Looks only at the first character, so "don't" counts as a word while "1st" or a comma does not.
// The empty test has to come first, because caption[0] needs a character.
bool IsWordToken(const QString& caption) {
  return !caption.isEmpty() && caption[0].toLower() >= u'a' && caption[0].toLower() <= u'z';
}

}  // namespace

// Works from the fixed table on every call and only then applies the test layout, so repeated
// calls or a switch between practice and test never add up shifts.
void Dictation::SetModeCommand() {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  const bool test = app.state.WriteTestMode == 1;
  const float inset = design::kButtonRowInset * r;
  ControlArray<CommandButton>& row = form.WriteCommand;
  // 1, 2.
  for (int index : {1, 9}) {
    // row[i] gives a pointer that is null for a button that does not exist, row(i) the button
    // itself; the parenthesis form is therefore used only after a check.
    if (CommandButton* button = row[index]) {
      button->SetLeft(kFirstButtonLeft + inset);
      button->SetWidth(1200 * r);
    }
  }
  for (const ButtonPlace& place : kPracticeRow) {
    if (CommandButton* button = row[place.index]) {
      button->SetLeft(place.left * r + inset);
      button->SetWidth(place.width * r);
    }
  }
  // 3. A repaint of the disabled look.
  if (CommandButton* remove = row[6]; remove && !remove->Enabled()) {
    remove->SetEnabled(true);
    remove->SetEnabled(false);
  }
  // 4.
  if (row[4] && row[5] && row[6] && row[7] && row[8]) {
    // With DpiRatio 1 and the inset left out, test mode moves button 8 from 7185 to 4815 and
    // button 7 from 6000 to 3630.
    if (test) {
      row(8).SetLeft(row(4).Left());
      row(7).SetLeft(row(6).Left());
      row(4).SetVisible(true);
    } else {
      // Buttons 4 and 5 lie on the same place, so in practice go-on shows exactly while fill is
      // disabled. WritWordBack keeps the same rule when it enables button 5 again.
      row(4).SetVisible(!row(5).Enabled());
    }
  }
  // 5. Reverse dictation's row, where it has its hint, fill and reset buttons.
  ControlArray<CommandButton>& back = form.BackModeCommand;
  if (back[3] && back[4] && back[5] && back[7]) {
    // Each button is placed from the one before it, so the order 3, 7, 4, 5 matters: a button
    // moved later would leave its follower at a stale place.
    auto rightOf = [r](const CommandButton& button) { return button.Left() + button.Width() + 15 * r; };
    back(7).SetLeft(rightOf(back(3)));
    back(4).SetLeft(rightOf(back(7)));
    back(5).SetLeft(rightOf(back(4)));
    // Button 5 must take the place of 4 before 4 moves to that of 7; the other way round both
    // would end up on the place of 7.
    if (test) {
      back(5).SetLeft(back(4).Left());
      back(4).SetLeft(back(7).Left());
    }
  }
}

// ---- The buttons

void Dictation::WriteCommand_MouseDown(int index, int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  app.wordCard().HideWordPictureForm();
  // A press starts as a single step; the held ticks set the flag once the button is really
  // repeating.
  form.WordStepHeld = false;
  switch (index) {
    // The go-on button acts from its press: the timer starts here, and the release has no case for
    // it.
    case 4: form.Timer25[Slot::kFillInNextSentence]->setEnabled(true); break;
    case 5:
      s.InputMethodCode = 1;
      // Remembers how many message boxes are open at the press, so that HoldStillValid can tell
      // when one has opened during the hold.
      heldModalCount_ = ModalBoxesShown();
      form.Timer25[Slot::kFillInFillHold]->setEnabled(true);
      break;
    case 6:
      heldModalCount_ = ModalBoxesShown();
      form.Timer16->setEnabled(true);
      break;
    case 7:
      s.InputMethodCode = 3;
      form.Timer25[Slot::kFillInSentenceHint]->setEnabled(true);
      break;
    default: break;
  }
  (void)button;  // button 3's right button opens the speed menu (the play buttons' own handler)
}

// Only button 0 brings up the hint. While the timer runs the hint stays; afterwards the next move
// over a word label or the empty panel hides it.
void Dictation::WriteCommand_MouseMove(int index) {
  auto& form = app.Form1.Get();
  if (index != 0) return;
  form.Picture7(elements::kLessonEndHint).SetVisible(true);
  form.Timer25[Slot::kHideEndHints]->setEnabled(true);
}

void Dictation::WriteCommand_MouseUp(int index, int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  ModeControl& modes = app.modes();
  // The whole-sentence view is ended before any button acts, so that the steps below find the
  // blanks hidden and the typing box back in place.
  if (form.Text1(elements::kDictationSentenceBox).Visible()) ReturnWrite();
  form.Picture7(elements::kWordHintTip).SetVisible(false);
  form.Picture7(elements::kWordLabelTip).SetVisible(false);
  form.WordStepHeld = false;
  // Asks for the mode again at the time of the call, because the command run before it may have
  // left fill-in dictation or hidden the box.
  auto focusBack = [&] {
    if (form.WriteWordText->Visible() && s.ModeIndex == StudyMode::DictationTest) form.WriteWordText->SetFocus();
  };
  switch (index) {
    case 0:
      modes.SenBegainCommand_Click();
      focusBack();
      return;
    case 1:
      // The handler is called directly, which a disabled button would not prevent, so its state is
      // asked here.
      if (form.SenBackCommand->Enabled()) modes.SenBackCommand_Click();
      focusBack();
      return;
    case 2:
      if (form.SenNextCommand->Enabled()) modes.SenNextCommand_Click();
      focusBack();
      return;
    case 3:
      modes.SenPlayCommand_Click();
      focusBack();
      return;
    case 5:
      // The release always makes one step of its own: a short press makes one, and a hold with
      // four repeats makes five. The value -1 means that no hold is being watched.
      heldModalCount_ = -1;
      form.Picture7(elements::kDictationTip).SetVisible(true);
      WritWordNext();
      form.Timer25[Slot::kFillInFillHold]->setEnabled(false);
      form.Timer25[Slot::kFillInFillRepeat]->setEnabled(false);
      return;
    case 6:
      heldModalCount_ = -1;
      form.Picture7(elements::kDictationTip).SetVisible(true);
      WritWordBack();
      form.Timer16->setEnabled(false);
      form.Timer17->setEnabled(false);
      return;
    case 7:
      // Cancels the timer started by the press, so a short click gets only the step below.
      form.Timer25[Slot::kFillInSentenceHint]->setEnabled(false);
      if (button == vbRightButton) {
        ShowCuePanelUnderHintButton();
      } else if (button == vbLeftButton) {
        HintButtonClick();
        focusBack();
      }
      return;
    case 8: WriteToRest(); return;
    case 9:
      app.library().SetFristCue();
      if (form.WriteWordText->Visible()) form.WriteWordText->SetFocus();
      return;
    default: return;
  }
}

void Dictation::HintButtonClick() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const bool practice = s.WriteTestMode == 0;
  // 1. The beginner tip.
  if (s.StartCount < 5 && CueCycleCount < 3) {
    Label& text = form.Label1(elements::kHintButtonTipText);
    text.SetCaption(practice ? QStringLiteral("连续点击顺序提示，提示完成后进入下一词") : QStringLiteral("连续点击顺序提示"));
    PictureBox& tip = form.Picture7(elements::kHintButtonTip);
    tip.SetWidth(text.Width() + 180 * s.DpiRatio);
    tip.SetLeft(form.WriteCommand(7).Left());
    tip.SetVisible(true);
  }
  // 2, 3.
  if (form.Picture7(elements::kDictationDoneBubble).Visible()) {
    // On a complete sentence there is no blank left to hint at: practice goes on, test mode does
    // nothing, and neither takes points.
    if (practice) GoOnToNextSentence();
    return;
  }
  // StepWordCue works on HintWordIndex, which may still name a word hinted at elsewhere, so it is
  // set to the current blank first.
  s.HintWordIndex = s.CurrentBlankIndex;
  StepWordCue();
  ChargeCuePenalty();
}

void Dictation::ShowCuePanelUnderHintButton() {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  PictureBox& panel = *form.WordCuePicture;
  const CommandButton& hint = form.WriteCommand(7);
  // The button's position counts from WriteModePicture, so the picture's own position is added to
  // get the panel's. KeepCuePanelInside must follow, since it corrects the left edge set here.
  panel.SetLeft(form.WriteModePicture->Left() + hint.Left());
  panel.SetTop(form.WriteModePicture->Top() + hint.Top() + hint.Height() + 30 * r);
  KeepCuePanelInside();
  panel.SetVisible(true);
}

// True while the button could still be pressed by hand. With no box open at the press and one open
// now, 1 differs from 0 and the repeat ends; a count of -1 skips that comparison.
bool Dictation::HoldStillValid(int index) const {
  const auto& s = app.state;
  Form1& form = *app.Form1;
  const CommandButton* button = form.WriteCommand[index];
  if (!button || !button->Enabled() || !button->Visible()) return false;
  if (!form.WriteWordModePicture->Visible() || s.ModeIndex != StudyMode::DictationTest) return false;
  return heldModalCount_ < 0 || heldModalCount_ == ModalBoxesShown();
}

void Dictation::HeldFillTick() {
  auto& form = app.Form1.Get();
  if (HoldStillValid(5)) {
    // Set before the step, so that the step can tell a repeat from a single click.
    form.WordStepHeld = true;
    form.WriteWordModePicture->SetFocus();
    WritWordNext();
    return;
  }
  form.WordStepHeld = false;
  form.Timer25[Slot::kFillInFillRepeat]->setEnabled(false);
}

// WritWordBack disables button 6 on reaching the first word, so the next tick fails the check and
// takes the ending branch.
void Dictation::HeldDeleteTick() {
  auto& form = app.Form1.Get();
  if (HoldStillValid(6)) {
    form.WordStepHeld = true;
    WritWordBack();
    return;
  }
  // Deleted down to the first word: the repeat ends and the automatic hints start afresh.
  form.WordStepHeld = false;
  // The held steps did not start Timer20, so it is started once here. With wnt at 0 the next
  // letters hint begins again at one letter.
  form.Timer17->setEnabled(false);
  form.Timer20->setEnabled(true);
  app.state.wnt = 0;
}

// ---- Delete back one word

void Dictation::WritWordBack() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  PictureBox& completion = form.Picture7(elements::kDictationDoneBubble);
  // The custom mouse pointer is the mark of a letter word, that is of a blank; punctuation tokens
  // lack it and are stepped over.
  auto isWord = [&form](int i) { return form.SenWordLabel[i] && form.SenWordLabel(i).MousePointer() == vbCustom; };
  // 1.
  s.wnt = 0;
  form.WordCuePicture->SetVisible(false);
  // 2.
  int first = 1;
  while (first <= s.SenWordCount && !isWord(first)) ++first;
  // Leaves before any button, label or index is changed.
  if (first > s.SenWordCount) return;  // nothing to delete in a sentence without words
  // 3.
  form.WriteCommand(5).SetEnabled(true);
  // On a complete sentence the last blank itself is to be reopened, so this cancels the step back
  // below. With words at 1, 2 and 4, a complete sentence at 4 reopens 4, an incomplete one goes to
  // 2. The bubble must be asked before it is hidden.
  if (completion.Visible()) s.CurrentBlankIndex += 1;
  completion.SetVisible(false);
  // 4. Never before the first word.
  int index = s.CurrentBlankIndex - 1;
  while (index > first && !isWord(index)) --index;
  // Already at the first word the search starts one below it and the loop does not run; the
  // maximum brings it back, so that word is simply typed again.
  s.CurrentBlankIndex = std::max(index, first);
  DrawnLabel* word = form.WriteWordLabel[s.CurrentBlankIndex];
  if (!word) return;
  // The letters are hidden by drawing them in the background colour. The visible line marks the
  // word as unfilled, which is what WriteWordLabel_MouseUp checks.
  word->SetForeColor(form.AllWordTextPicture->BackColor());
  if (DrawnLine* line = form.WriteWordLine[s.CurrentBlankIndex]) line->SetVisible(true);
  // 5.
  TextBox& box = *form.WriteWordText;
  // Never narrower than one measured letter, so that a very short word still leaves room to type.
  box.Move(word->Left(), word->Top(), std::max(word->Width(), form.Label1(elements::kOneLetterMeasure).Width()),
           word->Height());
  box.SetVisible(true);
  box.SetFocus();
  // The sentence view shows the current blank in this box, so it has to follow the typing box.
  form.Text1(elements::kDictationSentenceBox).Move(box.Left(), box.Top(), box.Width(), box.Height());
  // 6.
  form.WriteCommand(6).SetEnabled(s.CurrentBlankIndex > first);
  // 7.
  box.SetText(QString());
  // Clearing the box has already run WriteWordText_Change, nested; the count is reset after that.
  s.RevealedLetterCount = 0;
  // A repeat would restart the automatic hints at every word passed; HeldDeleteTick or the final
  // release starts them instead.
  if (!form.WordStepHeld) form.Timer20->setEnabled(true);
  // 8.
  PlaySound(u"WordRight.wav");
  // 9.
  if (s.ModeIndex == StudyMode::DictationTest) {
    // Makes the reopened word the current one: ParseSenWord reads ParseTokenIndex and its base
    // form is taken from ParsedBaseForm.
    s.HintWordIndex = s.CurrentBlankIndex;
    s.ParseTokenIndex = s.CurrentBlankIndex;
    app.words().ParseSenWord();
    s.CurrentWord = s.ParsedBaseForm;
  }
  // 10.
  form.WriteCommand(4).SetVisible(s.WriteTestMode == 1 || !form.WriteCommand(5).Enabled());
}

// ---- The word labels, the Chinese line and the empty panel

void Dictation::WriteWordLabel_MouseMove(int index) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  PictureBox& endHint = form.Picture7(elements::kLessonEndHint);
  if (endHint.Visible() && !form.Timer25[Slot::kHideEndHints]->enabled()) endHint.SetVisible(false);
  // Starts the card's hiding only when the pointer enters another word, not on each move within
  // the same one.
  if (!s.WordEditMode && index != HoverLabelIndex && form.WriteWordLabel[index] &&
      IsWordToken(form.WriteWordLabel(index).Caption())) {
    form.Timer25[Slot::kHideWordCard]->setEnabled(true);
  }
  HoverLabelIndex = index;
}

// A word still blank gets no card and no speech, so a click cannot give its answer away. At the
// end the hide timer set by hovering is stopped, or it could close the card just opened.
void Dictation::WriteWordLabel_MouseUp(int index, int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  WordLookup& words = app.words();
  s.SenCurrentWord = index;
  form.WordCuePicture->SetVisible(false);
  app.wordCard().HideWordPictureForm();
  // Filled means an existing letter word whose blank line is hidden, the reverse of what
  // WritWordBack sets.
  const bool filled = form.SenWordLabel[index] && form.SenWordLabel(index).MousePointer() == vbCustom &&
                      form.WriteWordLine[index] && !form.WriteWordLine(index).Visible();
  if (filled) {
    // 1, 2.
    s.ParseTokenIndex = index;
    words.ParseSenWord();
    if (button == vbRightButton) {
      // With Ctrl held the clicked word's new-word mark toggles.
      s.CurrentWriteIndex = index;
      app.fullText().SetSenKeyWord();
    } else if (button == vbLeftButton) {
      app.fullText().SetAllKeySen();
      if (s.CurrentBook != kNoteBook && s.ShiftDown) app.library().SetNote();
    }
    // 3. The word is spoken and its card opens.
    s.PickedWordIndex = index;
    words.GetWord();
    s.ParseTokenIndex = index;
    words.ParseSenWord();
    s.CurrentWord = s.ParsedBaseForm;
    OpenWordCard();
  }
  // 4.
  form.Timer25[Slot::kHideWordCard]->setEnabled(false);
  s.WordEditMode = false;
}

// The click only covers the line with the mask label; it does not toggle back.
void Dictation::WriteWordChineseLabel_Click() {
  auto& form = app.Form1.Get();
  form.WriteWordChineseLabel->SetVisible(false);
  form.Label1(elements::kDictationMask).SetVisible(true);
}

void Dictation::WriteWordModePicture_MouseDown(int button) {
  // The right button's settings menu "听写测试设置" is the panel openers' (window/design/form1_menus.cpp).
  if (button == vbLeftButton) app.media().VoicePause();
  app.modes().SetFoc();
}

void Dictation::WriteWordModePicture_Click() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // Read before the card is hidden below, so with the card open a click merely closes it and the
  // sentence stays. IsLoaded comes first so that the window is not touched while it is not loaded.
  const bool cardShown = app.wordCard().Window.IsLoaded() && app.wordCard().Window->isVisible();
  if (!cardShown && form.Picture7(elements::kDictationDoneBubble).Visible()) GoOnToNextSentence();
  form.WordCuePicture->SetVisible(false);
  form.Picture7(elements::kWordHintTip).SetVisible(false);
  form.Picture7(elements::kWordLabelTip).SetVisible(false);
  if (form.WriteWordText->Visible()) form.WriteWordText->SetFocus();
  app.wordCard().HideWordPictureForm();
  s.WordEditMode = false;
}

void Dictation::WriteWordModePicture_MouseMove() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  s.ski = false;
  form.Picture7(elements::kHintButtonTip).SetVisible(false);
  PictureBox& endHint = form.Picture7(elements::kLessonEndHint);
  if (endHint.Visible() && !form.Timer25[Slot::kHideEndHints]->enabled()) endHint.SetVisible(false);
  if (!s.WordEditMode) form.Timer25[Slot::kHideWordCard]->setEnabled(true);
}

}  // namespace sundrel
