/*
 * Moves the user from a word to word browsing or sentence fill-in through one fixed sequence,
 * whose optional steps a WordJump row switches on or off. The rows here serve the menus, while the
 * timer slots pass rows of their own. No word is passed in, so the caller must make it current
 * first, as SelectPressedWord does for a word held on the page.
 */
#include "modes/word_jumps.h"

#include "app/app.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

// The menu caption doubles as the full-screen flag; timer_slots.cpp compares the same text, so
// change them together.
const QString kExitFullScreen = QStringLiteral("退出全屏");

using R = WordJump::Reading;
using F = WordJump::Focus;

}  // namespace

// Values are matched to WordJump's fields by position, so two swapped bools still compile.
const WordJump kFindThisWord{true,  R::WhenAsked, StudyMode::WordBrowsing, F::WordBrowseBox, false, false,
                             elements::kWordBrowsingReturnTip, false, true, true, false};
const WordJump kWriteThisWord{true,  R::WhenAsked, StudyMode::SentenceFillIn, F::FillInBox, false, false,
                              elements::kFillInReturnTip, false, true, false, false};
const WordJump kToRecordMode{false, R::WhenAsked, StudyMode::WordBrowsing, F::WordBrowseBox, true, false,
                             elements::kWordBrowsingReturnTip, false, false, false, false};
const WordJump kListToWrite{false, R::WhenAsked, StudyMode::SentenceFillIn, F::FillInBox, false, true,
                            elements::kFillInReturnTip, false, false, false, false};

void JumpToWordMode(App& app, const WordJump& jump) {
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  Form2& menus = *app.Form2;
  ModeControl& modes = app.modes();
  if (jump.leaveVideoAndMini) {
    // Both checks need the mode being left, so they must run before ModeIndex is overwritten
    // below.
    if (s.ModeIndex == StudyMode::Video && menus.AllScreen && menus.AllScreen->Caption() == kExitFullScreen) menus.xxcc();
    if (s.ModeIndex == StudyMode::Mini) app.frame().MiniClose();
  }
  // A missing menu item counts as not ticked.
  const bool asked = menus.CurrentWordRead && menus.CurrentWordRead->Checked();
  if (jump.reading == R::Always || (jump.reading == R::WhenAsked && asked)) app.words().ReadWord();
  s.ModeIndex = jump.mode;
  modes.ModeSelect();
  switch (jump.focus) {
    case F::ModeControl: modes.SetFoc(); break;
    case F::WordBrowseBox: form.Text1(elements::kSpellingBox).SetFocus(); break;
    case F::FillInBox: form.CurrentWordWriteText->SetFocus(); break;
  }
  modes.MarkModeTab(s.ModeIndex);
  if (jump.intoRecord) app.words().IntoRecord();
  if (jump.intoWordMode) app.words().IntoWordMode();
  form.Picture7(jump.notice).SetVisible(true);
  form.Picture7(elements::kSentenceTipBox).SetVisible(false);
  if (jump.hideLevelBoxes) {
    form.Picture7(elements::kListLevelStrip).SetVisible(false);
    form.Picture7(elements::kListExamTag).SetVisible(false);
  }
  if (jump.sck) modes.sck();
  // The entry appears on the timer's tick, through ShowCurrentWordEntry. The page-word jump leaves
  // this false because JumpFromHeldWord has already started the slot.
  if (jump.dictionary) form.Timer25[Form1::kWordDictionary]->setEnabled(true);
  if (jump.focusAtEnd) modes.SetFoc();
}

}  // namespace sundrel
