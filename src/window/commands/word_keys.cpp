// The main window's keyboard: it sees every key before the focused control (key preview) and
// never consumes it, so a typed key still reaches the box that has the focus.
//
// One table holds every key's rows. A press runs, in table order, each row of its key whose modes
// and practice/test condition hold when the row's turn comes; a row's own further tests (a bubble
// shown, a button enabled) are in its action. An earlier row may change what a later one sees:
// the go-on step of one row may already have moved to the next sentence. Then the steps that
// follow every key run. Modifier flags are set by the modifier's own press and cleared by any
// release, so a combination is "the modifier was the last key pressed".

#include "window/commands/word_keys.h"

#include "app/app.h"
#include "app/platform.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/media/interface_sound.h"
#include "platform/media/media_player.h"
#include "platform/controls/control_properties.h"
#include "platform/controls/drawn_controls.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using namespace keys;
using enum elements::Hint;

// One bit for each mode, so a row can name several modes in one number: mode number 9 gives 1 << 9
// = 512. The shift is only defined for 0 to 31, which is why RowHolds tests the number before it
// calls this.
constexpr unsigned Mode(StudyMode mode) { return 1u << ModeNumber(mode); }
// Every bit set, so the row holds in each mode that RowHolds accepts; ~kWordModes in the table
// likewise means every mode except those two.
constexpr unsigned kAnyMode = ~0u;
constexpr unsigned kWordModes = Mode(StudyMode::WordBrowsing) | Mode(StudyMode::SentenceFillIn);
constexpr unsigned kStepModes =
    Mode(StudyMode::DictationTest) | Mode(StudyMode::FreeSpelling) | Mode(StudyMode::ReverseDictation);

// Practice is WriteTestMode 0 and Test is WriteTestMode 1. Any other value satisfies only the
// Either rows.
enum class Need { Either, Practice, Test };

// One line of the key table. The action is a plain function pointer and carries no data of its
// own, so everything it needs comes through app. Several rows may share a key, and their order in
// the table is the order in which they act.
struct KeyRow {
  int key;
  unsigned modes;
  Need need;
  void (*action)(App& app);
};

// The bubbles and panels the rows look at.
constexpr auto kFillInWordDone = elements::kFillInWordDoneBubble;  // 0, mode 9
constexpr auto kReverseDone = elements::kCompletionBubble;         // 2, mode 11
constexpr auto kDictationDone = elements::kDictationDoneBubble;    // 5, mode 4
constexpr auto kReverseWordRight = elements::kWordRightBubble;     // 6, mode 11
constexpr auto kSpellingRight = elements::kSpellingRightBubble;    // 10, mode 6
constexpr auto kPointerMark = elements::kReversePointerMark;       // 24, mode 11
constexpr auto kSentenceRight = elements::kSentenceRightBubble;    // 31, mode 7
constexpr auto kDictationWordRight = elements::kWordSpelledBubble; // 38, mode 4
constexpr auto kReverseDoneBefore = elements::kReverseDoneBanner;  // 42, mode 11
using elements::kDictationMask, elements::kDictionaryFrame, elements::kFillInChinese, elements::kFillInMask,
    elements::kReverseChinese, elements::kReverseMask, elements::kWordBrowsingChineseCover, elements::kWordBrowsingMeaning;
constexpr int kClearBox = 2;  // Command7(2), the fill-in box's clear button
constexpr int kFillButton = 5, kDeleteButton = 6;
constexpr qint32 kBlack = 0;

Form1& F(App& app) { return *app.Form1; }
bool Shows(App& app, ElementIndex<elements::Picture7> bubble) { return F(app).Picture7(bubble).Visible(); }

// ---- Steps shared by several rows

void GoOn(App& app) { app.commands().GoOn(); }

void FocusSpellingBox(App& app) {
  F(app).WriteModePicture->SetFocus();
  F(app).WriteText->SetFocus();
}

// The fill-in box emptied (its change handling runs at once), its clear button following it.
void ClearFillInBox(App& app) {
  // The count is reset after the text, so it ends at 0 whatever the change handling did with it.
  // The button's state is read back from the box instead of being set to false, so it stays right
  // if that handling puts text in.
  Form1& form = F(app);
  form.CurrentWordWriteText->SetText(QString());
  app.state.RevealedLetterCount = 0;
  form.Command7(kClearBox).SetEnabled(!form.CurrentWordWriteText->Text().isEmpty());
}

// The pointer mark goes with the answer; PointedLookUp brings it back when the next hint is asked
// for.
void ClearAnswerBox(App& app) {
  F(app).BackText->SetText(QString());
  app.state.BackFillCount = 0;
  F(app).Picture7(kPointerMark).SetVisible(false);
}

// A key press does not pass through the button, so a disabled button has to be tested for here.
// The other key steps that stand in for a button do the same.
void PreviousNewWord(App& app) {
  if (F(app).Command5->Enabled()) app.words().Command5_Click();
}

// Command6 is tried only when Command1 is disabled, so one press makes at most one step. With both
// disabled the key does nothing.
void NextNewWord(App& app) {
  Form1& form = F(app);
  if (form.Command1->Enabled()) {
    app.words().Command1_Click();
  } else if (form.Command6->Enabled()) {
    app.words().Command6_Click();
  }
}

void NotReadingOnRequest(App& app) { app.state.NoteReadSen = false; }

// The word the hints are about, looked up on the card, for each panel.
void FillInLookUp(App& app) { app.words().ParseWordAgain(); }

// The lookup for the dictation hints. The hint index is set after GetWord, so the card ends on the
// current blank's word whatever GetWord looked up. It also places the hint panel, which is why the
// callers have only its width and the window's edges left to settle.
void BlankLookUp(App& app) {
  auto& s = app.state;
  app.words().GetWord();
  s.HintWordIndex = s.CurrentBlankIndex;
  app.words().LookUpToken(s.HintWordIndex);
  app.dictation().PlaceCuePanel();
}

// The lookup for the reverse dictation hints. Its callers first make sure that PointedWord finds a
// word, since after the sentence is complete there is none to look up.
void PointedLookUp(App& app) {
  auto& s = app.state;
  F(app).Picture7(kPointerMark).SetVisible(true);
  app.words().GetWord();
  s.HintWordIndex = s.BackPointIndex;
  app.words().LookUpToken(s.HintWordIndex);
}

// The lookup for the by-ear hints. It sets no index: the hint is about the word that HintWordIndex
// already holds.
void HiddenLookUp(App& app) {
  app.words().GetWord();
  app.words().LookUpToken(app.state.HintWordIndex);
}

// The hint panel under reverse dictation's typing box, inside the window.
void PlaceAtAnswerBox(App& app) { app.dictation().PlaceCuePanelAtBackText(); }

void KeepInside(App& app) { app.dictation().KeepCuePanelInside(); }

void ShowCuePanel(App& app) {
  F(app).WordCuePicture->SetVisible(true);
  app.dictation().PlaceTipBubbles();
}

// Steps the number of letters shown, from 1 up to the word's length and round again: for a
// three-letter word 1, 2, 3, then 4 is past the end and becomes 1. An empty word also gives 1. The
// length is that of the word on the card, so the lookup must have run before this.
void StepLetters(App& app) {
  auto& s = app.state;
  s.wnt += 1;
  if (s.wnt > app.wordCard().WordEnglishText().size()) s.wnt = 1;
}

void SmallCharge(App& app) { app.dictation().ChargeCuePenalty(); }

void PlayInterfaceSound(App& app, const QString& file) {
  app.platform.sounds().play(app.Path(QStringLiteral("SETTING\\Sound\\") + file));
}


// ---- Backspace

void ClearDoneFillInWord(App& app) {
  // The box is emptied only once the word is done. At any other time the press is left to the box
  // itself, which still receives the key and deletes one character as usual.
  if (Shows(app, kFillInWordDone)) ClearFillInBox(app);
}
void ClearRightAnswer(App& app) {
  if (Shows(app, kReverseWordRight)) ClearAnswerBox(app);
}
void ClearRightBlank(App& app) {
  if (Shows(app, kDictationWordRight)) app.dictation().RewriteBlank();
}
void HideSentenceRight(App& app) { F(app).Picture7(kSentenceRight).SetVisible(false); }
void ClearRightSpelling(App& app) {
  if (!Shows(app, kSpellingRight)) return;
  F(app).Text1(elements::kSpellingBox).SetText(QString());
  app.state.SpellRevealCount = 0;
}

// ---- The modifiers, Pause

void CtrlPressed(App& app) {
  // -1 is the set value of AllSetWord and CtrlDown, and SpeedIfCtrl tests for exactly that.
  // Form_KeyUp clears all three flags on the release of any key, not just of Ctrl.
  auto& s = app.state;
  s.SenSetWord = true;
  s.AllSetWord = -1;
  s.CtrlDown = -1;
}
void ShiftPressed(App& app) { app.state.ShiftDown = true; }
void AbStep(App& app) {
  if (F(app).ABReadCommand->Enabled()) app.exercises().hms();
}
void Pause(App& app) { app.media().VoicePause(); }

// ---- Space

void SpaceOnReverseDone(App& app) {
  // In practice the learner moves on. In a test a score under SetFraction starts the sentence
  // again, unless the done-before banner is up. With SetFraction at 80, a score of 75 repeats the
  // sentence and 80 goes on, as the comparison is strict. The answer box is emptied last, after
  // whichever step was taken.
  auto& s = app.state;
  Form1& form = F(app);
  if (!Shows(app, kReverseDone)) return;
  const bool practice = s.WriteTestMode == 0;
  if (practice) {
    GoOn(app);
  } else if (!Shows(app, kReverseDoneBefore) && LessonView(form).score() < s.SetFraction.number()) {
    app.dictation().BackToRest();
  } else {
    GoOn(app);
  }
  ClearAnswerBox(app);
}
void SpaceOnDictationDonePractice(App& app) {
  if (!Shows(app, kDictationDone)) return;
  GoOn(app);
  F(app).Timer18->setEnabled(true);
}
// The same comparison as in SpaceOnReverseDone, but with no exemption for a sentence done before.
// Timer18 is started only when the learner goes on, not when the sentence is repeated.
void SpaceOnDictationDoneTest(App& app) {
  if (!Shows(app, kDictationDone)) return;
  if (LessonView(F(app)).score() < app.state.SetFraction.number()) {
    app.dictation().WriteToRest();
  } else {
    GoOn(app);
    F(app).Timer18->setEnabled(true);
  }
}

// ---- Page Up, Page Down, Home, Up, Down

void PreviousSentence(App& app) {
  // Read before the step, so the clearing and the focus below follow the mode in which the key was
  // pressed.
  const bool spelling = app.state.ModeIndex == StudyMode::FreeSpelling;
  if (F(app).SenBackCommand->Enabled()) {
    app.modes().SenBackCommand_Click();
    // The typed text is dropped only when the sentence really changes. With the back button
    // disabled the text stays, and just the focus returns to the box.
    if (spelling) F(app).WriteText->SetText(QString());
  }
  if (spelling) FocusSpellingBox(app);
}
void NextSentence(App& app) {
  const bool spelling = app.state.ModeIndex == StudyMode::FreeSpelling;
  if (F(app).SenNextCommand->Enabled()) {
    app.modes().SenNextCommand_Click();
    if (spelling) F(app).WriteText->SetText(QString());
  } else {
    // With no next sentence to step to, the key uses the begin command, the same choice that GoOn
    // makes.
    app.modes().SenBegainCommand_Click();
  }
  if (spelling) FocusSpellingBox(app);
}
void FirstNewWord(App& app) {
  NotReadingOnRequest(app);
  if (F(app).Command6->Enabled()) app.words().WordFrist();
}
void FirstSentence(App& app) { app.modes().SenFrist(); }
// Unlike PreviousSentence, this leaves the typed text of free spelling for the sentence change to
// deal with.
void UpInStepModes(App& app) {
  if (F(app).SenBackCommand->Enabled()) app.modes().SenBackCommand_Click();
  if (app.state.ModeIndex == StudyMode::FreeSpelling) FocusSpellingBox(app);
}
void DownInStepModes(App& app) {
  GoOn(app);
  if (app.state.ModeIndex == StudyMode::FreeSpelling) FocusSpellingBox(app);
}

// ---- Left, Right, F7, F8

void TakeBackWord(App& app) {
  if (!F(app).WriteCommand(kDeleteButton).Enabled()) return;
  F(app).WriteWordModePicture->SetFocus();
  app.dictation().WritWordBack();
}
// While the fill button is enabled, a held key goes on filling blanks with each repeat. Going on
// to the next sentence needs a fresh press: the HeldKeyNoted row after this one sets KeyReleased
// to 0, and only Form_KeyUp sets it back to 1. That row must stay below this one in the table, or
// KeyReleased would already be 0 here and the step would never be made.
void FillBlankOrGoOn(App& app) {
  Form1& form = F(app);
  if (form.WriteCommand(kFillButton).Enabled()) {
    form.WriteWordModePicture->SetFocus();
    app.dictation().WritWordNext();
  } else if (form.KeyReleased == 1) {
    GoOn(app);
  }
}
void PointerBack(App& app) { app.dictation().OrderPointBack(); }
void PointerNext(App& app) { app.dictation().OrderPointNext(); }
void FillWord(App& app) { app.words().hmk(); }
void RightFinishes(App& app) { app.state.InputMethodCode = 4; }
void HeldKeyNoted(App& app) { F(app).KeyReleased = 0; }
void ClearFillInBoxOnRequest(App& app) {
  NotReadingOnRequest(app);
  ClearFillInBox(app);
}
void DeleteSpellingBack(App& app) { app.dictation().WriteBackText(); }
// These codes are set by a row that stands above the key's filling rows, so the code is in place
// when they run: 4 for Right, 7 for F8, 8 for F5 and 5 for F6. FillInGiveWord sets 9 for F10
// itself.
void F8Finishes(App& app) { app.state.InputMethodCode = 7; }
void FillWordOnRequest(App& app) {
  NotReadingOnRequest(app);
  app.words().hmk();
}
void SpellNextLetter(App& app) { app.dictation().WriteNextText(); }

// ---- F9, F12, backslash

void SpeedIfCtrl(App& app) {
  // This row stands above PlaySentence, so Ctrl+F9 changes the speed first and the sentence is
  // then played by the same press.
  if (app.state.CtrlDown == -1) app.commands().SpeedToggle();
}
void PlaySentence(App& app) {
  if (app.state.ModeIndex == StudyMode::SentenceFillIn) {
    app.words().Command8_Click();
  } else {
    app.modes().SenPlayCommand_Click();
  }
}
void PlaySentenceOnRequest(App& app) {
  // Both flags have to be set before the play call, so that they are in force while it runs.
  app.state.PickReadSen = true;
  app.state.NoteReadSen = true;
  app.modes().SenPlayCommand_Click();
}
void RedoDictation(App& app) { app.dictation().WriteToRest(); }
void RedoByEar(App& app) { app.exercises().ClickModeRest(); }
void RedoReverse(App& app) { app.dictation().BackToRest(); }
void RedoFillInWord(App& app) {
  NotReadingOnRequest(app);
  F(app).CurrentWordWriteText->SetText(QString());
  app.state.RevealedLetterCount = 0;
}
void RedoSpelling(App& app) {
  F(app).WriteText->SetText(QString());
  HideSentenceRight(app);
}
// Unlike Space, this key goes on without comparing the score and without starting Timer18.
void GoOnFromDictationDone(App& app) {
  if (Shows(app, kDictationDone)) GoOn(app);
}

// ---- F1: meaning

void CopyChinese(App& app) { app.fullText().CopyChinese(); }
// The pattern of the fill-in hints: look the word up, give the hint by its number, then lay the
// cue out with SetCue. The numbers in use are 0 for the meaning, 1 for the letters, 3 for the
// phonetic symbol and 4 for the whole word. The sound has no number here, as it goes through
// ReadWord.
void FillInMeaning(App& app) {
  NotReadingOnRequest(app);
  FillInLookUp(app);
  app.words().GiveHint(0);
  app.words().SetCue();
}
// No lookup is made: the meaning shown is that of the word the card already holds.
void WordBrowsingMeaning(App& app) {
  Form1& form = F(app);
  Label& meaning = form.Label1(kWordBrowsingMeaning);
  meaning.SetForeColor(kBlack);
  meaning.SetCaption(app.wordCard().WordChineseText());
  form.RichTextBox5->SetVisible(true);
  form.Picture7(kDictionaryFrame).SetVisible(true);
}
// The order matters. The early return comes before the charge, so a press with no pointed word
// costs nothing. KeepInside follows the width and the place, because it would otherwise correct
// bounds that are about to change. The panel is shown last, already filled and in position.
void ReverseMeaning(App& app) {
  if (!app.dictation().PointedWord()) return;  // none after the sentence is complete
  PointedLookUp(app);
  app.dictation().SetCueChineseLabel();
  SmallCharge(app);
  app.dictation().SetCueWidth();
  PlaceAtAnswerBox(app);
  KeepInside(app);
  ShowCuePanel(app);
}
void DictationMeaning(App& app) {
  BlankLookUp(app);
  app.dictation().SetCueChineseLabel();
  ShowCuePanel(app);
  SmallCharge(app);
  app.dictation().SetCueWidth();
  KeepInside(app);
}
// The by-ear hints make no charge, unlike those of the two dictation modes.
void ByEarMeaning(App& app) {
  HiddenLookUp(app);
  app.dictation().SetCueChineseLabel();
  app.dictation().SetCueWidth();
  KeepInside(app);
}

// ---- F2: letters

void FillInLetters(App& app) {
  auto& s = app.state;
  NotReadingOnRequest(app);
  FillInLookUp(app);
  MenuItem* first = app.Form2->CurrentWordFrist;
  // With the menu item checked, a wnp still at 0 becomes 1 before the hint is given. A value
  // already above 0 is kept, so later presses do not start over.
  if (s.wnp == 0 && first && first->Checked()) s.wnp = 1;
  app.words().GiveHint(1);
  app.words().SetCue();
}
void ReverseLetters(App& app) {
  if (!app.dictation().PointedWord()) return;  // none after the sentence is complete
  PointedLookUp(app);
  // Must follow the lookup, since the wrap is measured against the word now on the card, and must
  // come before the label is set, so that the label is built from the new number.
  StepLetters(app);
  app.dictation().SetCueFristLabel();
  SmallCharge(app);
  app.dictation().SetCueWidth();
  PlaceAtAnswerBox(app);
  KeepInside(app);
  ShowCuePanel(app);
}
void DictationLetters(App& app) {
  BlankLookUp(app);
  ShowCuePanel(app);
  StepLetters(app);
  app.dictation().SetCueFristLabel();
  SmallCharge(app);
  app.dictation().SetCueWidth();
  KeepInside(app);
}
void ByEarLetters(App& app) {
  HiddenLookUp(app);
  ShowCuePanel(app);
  StepLetters(app);
  app.dictation().SetCueFristLabel();
  app.dictation().SetCueWidth();
  KeepInside(app);
}

// ---- F3: sound

void FillInReading(App& app) {
  NotReadingOnRequest(app);
  FillInLookUp(app);
  app.words().ReadWord();
  // After the first reading the label offers to read the word again.
  F(app).CurrentWordTextLabel(kReading).SetCaption(QStringLiteral("复读"));
}
void WordBrowsingReading(App& app) {
  app.media().VoicePause();
  app.words().ReadWord();
}
void ReverseReading(App& app) {
  if (!app.dictation().PointedWord()) return;  // none after the sentence is complete
  PointedLookUp(app);
  app.dictation().SetWordReadLabel();
  app.words().ReadWord();
  PlaceAtAnswerBox(app);
  ShowCuePanel(app);
  SmallCharge(app);
}
void DictationReading(App& app) {
  BlankLookUp(app);
  app.dictation().SetWordReadLabel();
  app.words().ReadWord();
  ShowCuePanel(app);
  SmallCharge(app);
}
void ByEarReading(App& app) {
  HiddenLookUp(app);
  ShowCuePanel(app);
  app.dictation().SetWordReadLabel();
  app.words().ReadWord();
}

// ---- F4: phonetic symbol

void FillInPhonetic(App& app) {
  NotReadingOnRequest(app);
  FillInLookUp(app);
  app.words().GiveHint(3);
  app.words().SetCue();
}
void ReversePhonetic(App& app) {
  if (!app.dictation().PointedWord()) return;  // none after the sentence is complete
  PointedLookUp(app);
  app.dictation().SetCuePronLabel();
  SmallCharge(app);
  app.dictation().SetCueWidth();
  PlaceAtAnswerBox(app);
  KeepInside(app);
  ShowCuePanel(app);
}
void DictationPhonetic(App& app) {
  BlankLookUp(app);
  app.dictation().SetCuePronLabel();
  SmallCharge(app);
  app.dictation().SetCueWidth();
  KeepInside(app);
}
void ByEarPhonetic(App& app) {
  // The focus request fails quietly while the panel is hidden.
  F(app).WordCuePicture->SetFocus();
  HiddenLookUp(app);
  ShowCuePanel(app);
  app.dictation().SetCuePronLabel();
  app.dictation().SetCueWidth();
  KeepInside(app);
}

// ---- F5: whole word

void F5Finishes(App& app) { app.state.InputMethodCode = 8; }
// The caption of the whole-word hint decides. While it is empty the press looks the word up and
// gives the hint; once it holds text the press goes to hmk instead.
void FillInWholeWord(App& app) {
  NotReadingOnRequest(app);
  Label& whole = F(app).CurrentWordTextLabel(kWholeWord);
  if (!whole.Caption().isEmpty()) {
    app.words().hmk();
  } else {
    FillInLookUp(app);
    app.words().GiveHint(4);
  }
}
// The table enters this row in every mode, so the mode is tested here. It runs before
// WholeWordShownOrGiven, which then makes its own tests on whatever state this step has left.
void GoOnFromDictationDonePractice(App& app) {
  if (Shows(app, kDictationDone) && app.state.ModeIndex == StudyMode::DictationTest && app.state.WriteTestMode == 0)
    GoOn(app);
}
// Rows 4 to 10: one comparison decides between showing the whole word and giving it.
void WholeWordShownOrGiven(App& app) {
  auto& s = app.state;
  Form1& form = F(app);
  // Taken once, before any branch acts. Showing the word makes the two texts equal, and a fresh
  // comparison further down would then give the word in the same press that showed it. For "cat",
  // the first press finds the label different and shows the word; a second press finds "cat" in
  // both places and, in dictation practice, fills it in.
  const bool shown = form.CueWordTextLabel->Caption() == app.wordCard().WordEnglishText();
  const bool practice = s.WriteTestMode == 0;
  const StudyMode mode = s.ModeIndex;
  if (!shown && mode == StudyMode::DictationTest) {
    BlankLookUp(app);
    app.dictation().SetCueWordTextLabel();
    ShowCuePanel(app);
    app.dictation().SetCueWidth();
    KeepInside(app);
    app.dictation().ChargeWordCue();
  }
  if (!shown && mode == StudyMode::ByEar) {
    HiddenLookUp(app);
    ShowCuePanel(app);
    app.dictation().SetCueWordTextLabel();
    app.dictation().SetCueWidth();
    KeepInside(app);
  }
  if (!shown && mode == StudyMode::ReverseDictation) {
    // Tested before the pointed word, because a completed sentence has none and the press would
    // otherwise end at the return below instead of going on.
    if (Shows(app, kReverseDone)) {
      GoOn(app);
    } else {
      DrawnLabel* word = app.dictation().PointedWord();
      // Nothing further down is lost by leaving here, as the remaining branches all need the word
      // to be shown already.
      if (!word) return;
      // The word is uncovered in the sentence itself as well as in the hint panel.
      word->SetForeColor(kBlack);
      word->SetMousePointer(vbArrow);
      PointedLookUp(app);
      app.dictation().SetCueWordTextLabel();
      app.dictation().SetCueWidth();
      PlaceAtAnswerBox(app);
      KeepInside(app);
      app.dictation().ChargeWordCue();
      ShowCuePanel(app);
    }
  }
  // In the two dictation modes a shown word is given only in practice. In a test, a further press
  // while the word is shown does nothing.
  if (shown && mode == StudyMode::DictationTest && practice) {
    if (Shows(app, kDictationDone)) {
      GoOn(app);
    } else {
      app.dictation().WritWordNext();
    }
  }
  if (shown && mode == StudyMode::ReverseDictation && practice) {
    if (Shows(app, kReverseDone)) {
      GoOn(app);
    } else {
      app.dictation().RevealPointedWord();
    }
  }
  // The second press by ear closes the hint and uncovers the word in the sentence: black text on
  // the page's own background, with its line hidden. The label and the line are each tested first,
  // so an index that has neither changes nothing in the sentence.
  if (shown && mode == StudyMode::ByEar) {
    PlayInterfaceSound(app, QStringLiteral("MouUp.wav"));
    form.WordCuePicture->SetVisible(false);
    if (DrawnLabel* word = form.ClickWordLabel[s.HintWordIndex]) {
      word->SetForeColor(kBlack);
      word->SetBackColor(form.AllWordTextPicture->BackColor());
    }
    if (DrawnLine* line = form.ClickWordLine[s.HintWordIndex]) line->SetVisible(false);
  }
}

// ---- F6: sequential hint

void F6Finishes(App& app) { app.state.InputMethodCode = 5; }
// With the sentence done, practice goes on and a test stays where it is. Either way the function
// returns, so no hint is stepped for a finished sentence.
void DictationSequentialHint(App& app) {
  auto& s = app.state;
  if (Shows(app, kDictationDone)) {
    if (s.WriteTestMode == 0) GoOn(app);
    return;
  }
  s.HintWordIndex = s.CurrentBlankIndex;
  app.dictation().StepWordCue();
}
// A completed sentence goes on here in practice and test alike, unlike in DictationSequentialHint.
void ReverseSequentialHint(App& app) {
  auto& s = app.state;
  if (Shows(app, kReverseDone)) return GoOn(app);
  s.HintWordIndex = s.BackPointIndex;
  app.dictation().SetBackLabel();
}
void FillInSequentialHint(App& app) {
  NotReadingOnRequest(app);
  app.words().TextCueOrder();
}

// ---- F10: whole sentence

void ReverseWholeSentence(App& app) {
  app.dictation().ColourCoveredWords(kBlack);
  app.dictation().SetShowEnglish();
}
void SpellingEnglishHint(App& app) { app.dictation().CueEnglishCommand_Click(); }
void FillInGiveWord(App& app) {
  app.state.InputMethodCode = 9;
  FillWordOnRequest(app);
}
void DictationWholeSentence(App& app) { app.dictation().WriteCueMode(); }

// ---- F11: the Chinese translation

void SpellingChineseHint(App& app) { app.dictation().CueChineseCommand_Click(); }
// Not a toggle: a second press leaves the line showing. The parameters are plain controls so that
// the fixed labels and the array labels can share it.
void Reveal(App& app, Control& mask, Control& line) {
  (void)app;
  mask.SetVisible(false);
  line.SetVisible(true);
}
void ReverseChinese(App& app) { Reveal(app, F(app).Label1(kReverseMask), F(app).Label1(kReverseChinese)); }
void DictationChinese(App& app) { Reveal(app, F(app).Label1(kDictationMask), *F(app).WriteWordChineseLabel); }
void FillInChinese(App& app) {
  NotReadingOnRequest(app);
  Reveal(app, F(app).Label1(kFillInMask), F(app).Label1(kFillInChinese));
}
void WordBrowsingChinese(App& app) {
  F(app).VoiceChineseTextLabel->SetMousePointer(vbArrow);
  Reveal(app, F(app).Label1(kWordBrowsingChineseCover), *F(app).VoiceChineseTextLabel);
}

constexpr StudyMode M1 = StudyMode::FullText, M4 = StudyMode::DictationTest, M6 = StudyMode::WordBrowsing,
              M7 = StudyMode::FreeSpelling, M8 = StudyMode::ByEar, M9 = StudyMode::SentenceFillIn,
              M11 = StudyMode::ReverseDictation;
constexpr Need E = Need::Either, P = Need::Practice, T = Need::Test;

// Every key's rows, in the order they run.
constexpr KeyRow kKeyRows[] = {
    {kBackspace, Mode(M9), E, ClearDoneFillInWord},
    {kBackspace, Mode(M11), E, ClearRightAnswer},
    {kBackspace, Mode(M4), E, ClearRightBlank},
    {kBackspace, Mode(M7), E, HideSentenceRight},
    {kBackspace, Mode(M6), E, ClearRightSpelling},

    {kShift, kAnyMode, E, ShiftPressed},
    {kControl, kAnyMode, E, CtrlPressed},
    {kAlt, kAnyMode, E, AbStep},
    {kPause, kAnyMode, E, Pause},

    {kSpace, Mode(M11), E, SpaceOnReverseDone},
    {kSpace, Mode(M4), P, SpaceOnDictationDonePractice},
    {kSpace, Mode(M4), T, SpaceOnDictationDoneTest},

    {kPageUp, kWordModes, E, PreviousNewWord},
    {kPageUp, ~kWordModes, E, PreviousSentence},
    {kPageDown, kWordModes, E, NextNewWord},
    {kPageDown, ~kWordModes, E, NextSentence},
    {kHome, Mode(M9), E, FirstNewWord},
    {kHome, ~Mode(M9), E, FirstSentence},

    {kLeft, Mode(M4), P, TakeBackWord},
    {kLeft, Mode(M11), E, PointerBack},
    {kLeft, Mode(M9), E, ClearFillInBox},
    {kUp, kStepModes, E, UpInStepModes},
    {kUp, kWordModes, E, PreviousNewWord},
    {kRight, kAnyMode, E, RightFinishes},
    {kRight, Mode(M4), P, FillBlankOrGoOn},
    {kRight, Mode(M11), E, PointerNext},
    {kRight, Mode(M9), E, FillWord},
    {kRight, kAnyMode, E, HeldKeyNoted},
    {kDown, kStepModes, E, DownInStepModes},
    {kDown, kWordModes, E, NextNewWord},

    {kF7, Mode(M4), P, TakeBackWord},
    {kF7, Mode(M9), E, ClearFillInBoxOnRequest},
    {kF7, Mode(M11), E, PointerBack},
    {kF7, Mode(M7), E, DeleteSpellingBack},
    {kF8, kAnyMode, E, F8Finishes},
    {kF8, Mode(M9), E, FillWordOnRequest},
    {kF8, Mode(M7), E, SpellNextLetter},
    {kF8, Mode(M4), P, FillBlankOrGoOn},
    {kF8, kAnyMode, E, HeldKeyNoted},
    {kF8, Mode(M11), E, PointerNext},

    {kF9, kAnyMode, E, SpeedIfCtrl},
    {kF9, kAnyMode, E, PlaySentence},
    {kF9, Mode(M6), E, PlaySentenceOnRequest},

    {kF12, Mode(M4), E, RedoDictation},
    {kF12, Mode(M8), E, RedoByEar},
    {kF12, Mode(M11), E, RedoReverse},
    {kF12, Mode(M9), E, RedoFillInWord},
    {kF12, Mode(M7), E, RedoSpelling},
    {kBackslash, Mode(M4), E, GoOnFromDictationDone},
    {kBackslash, Mode(M7), E, SpellNextLetter},

    // The hint keys.
    {kF1, Mode(M1), E, CopyChinese},
    {kF1, Mode(M9), E, FillInMeaning},
    {kF1, Mode(M6), E, WordBrowsingMeaning},
    {kF1, Mode(M11), E, ReverseMeaning},
    {kF1, Mode(M4), E, DictationMeaning},
    {kF1, Mode(M8), E, ByEarMeaning},
    {kF2, Mode(M9), E, FillInLetters},
    {kF2, Mode(M11), E, ReverseLetters},
    {kF2, Mode(M4), E, DictationLetters},
    {kF2, Mode(M8), E, ByEarLetters},
    {kF3, Mode(M9), E, FillInReading},
    {kF3, Mode(M6), E, WordBrowsingReading},
    {kF3, Mode(M11), E, ReverseReading},
    {kF3, Mode(M4), E, DictationReading},
    {kF3, Mode(M8), E, ByEarReading},
    {kF4, Mode(M9), E, FillInPhonetic},
    {kF4, Mode(M11), E, ReversePhonetic},
    {kF4, Mode(M4), E, DictationPhonetic},
    {kF4, Mode(M8), E, ByEarPhonetic},
    {kF5, kAnyMode, E, F5Finishes},
    {kF5, Mode(M9), E, FillInWholeWord},
    {kF5, kAnyMode, E, GoOnFromDictationDonePractice},
    {kF5, kAnyMode, E, WholeWordShownOrGiven},
    {kF6, kAnyMode, E, F6Finishes},
    {kF6, Mode(M4), E, DictationSequentialHint},
    {kF6, Mode(M11), E, ReverseSequentialHint},
    {kF6, Mode(M9), E, FillInSequentialHint},
    {kF10, Mode(M11), E, ReverseWholeSentence},
    {kF10, Mode(M7), E, SpellingEnglishHint},
    {kF10, Mode(M9), E, FillInGiveWord},
    {kF10, Mode(M4), E, DictationWholeSentence},
    {kF11, Mode(M7), E, SpellingChineseHint},
    {kF11, Mode(M11), E, ReverseChinese},
    {kF11, Mode(M4), E, DictationChinese},
    {kF11, Mode(M9), E, FillInChinese},
    {kF11, Mode(M6), E, WordBrowsingChinese},
};

// Called afresh at each row's turn, so it sees the mode and the practice setting as the rows above
// have left them. A mode number outside 0 to 31 matches no row, not even a kAnyMode one.
bool RowHolds(const KeyRow& row, const SharedState& s) {
  const int mode = ModeNumber(s.ModeIndex);
  if (mode < 0 || mode > 31 || !(row.modes & Mode(s.ModeIndex))) return false;
  if (row.need == Need::Practice) return s.WriteTestMode == 0;
  if (row.need == Need::Test) return s.WriteTestMode == 1;
  return true;
}

// The keys that fill a blank or take one back in dictation practice. The press and the release
// both use this test, so that WordStepHeld is set and cleared for the same keys.
bool IsWordStepKey(int key) { return key == kLeft || key == kRight || key == kF7 || key == kF8; }

}  // namespace

// The modifier argument is ignored: combinations rest on the flags that the modifier rows set. The
// steps after the table read the mode again, so they follow any change that a row has made.
void Commands::Form_KeyDown(int keyCode, int /*shift*/) {
  if (!app.Form1.IsLoaded()) return;
  auto& s = app.state;
  Form1& form = *app.Form1;
  // 1.
  form.BackCueAnchor = 1;
  // 2.
  for (const KeyRow& row : kKeyRows) {
    // Right in dictation practice, for example, runs RightFinishes, then FillBlankOrGoOn, then
    // HeldKeyNoted; the reverse dictation and fill-in rows between them are passed over.
    if (row.key == keyCode && RowHolds(row, s)) row.action(app);
  }
  // 3.
  const bool dictation = s.ModeIndex == StudyMode::DictationTest;
  if (dictation && s.WriteTestMode == 0 && IsWordStepKey(keyCode) && !form.WordStepHeld) form.WordStepHeld = true;
  // While the sentence box is up, any key but F9, F10 and F11 returns to the writing. Those three
  // play the sentence, show it whole or show its Chinese, so they leave the box alone.
  if (form.Text1(elements::kDictationSentenceBox).Visible() && dictation && keyCode != kF9 && keyCode != kF10 && keyCode != kF11)
    app.dictation().ReturnWrite();
  // The card is hidden only after the rows have run, since the hints read their word from it. In
  // reverse dictation a press of Ctrl leaves the card up.
  if (dictation || (s.ModeIndex == StudyMode::ReverseDictation && keyCode != kControl))
    app.wordCard().HideWordPictureForm();
  // Set after the table, so the AbStep row of this same press still runs with AltDown as it was.
  if (keyCode == kAlt) s.AltDown = -1;
}

void Commands::Form_KeyUp(int keyCode, int /*shift*/) {
  auto& s = app.state;
  // 1.
  s.SenSetWord = false;
  // The flags are cleared before the test for a loaded form, so a release that arrives without one
  // cannot leave a modifier set.
  s.AllSetWord = 0;
  s.CtrlDown = 0;
  s.ShiftDown = false;
  s.AltDown = 0;
  if (!app.Form1.IsLoaded()) return;
  Form1& form = *app.Form1;
  form.KeyReleased = 1;
  // 2.
  if (s.ModeIndex == StudyMode::DictationTest && s.WriteTestMode == 0 && IsWordStepKey(keyCode)) {
    // Timer20 starts only for a release whose press was noted in dictation practice, and only
    // while the hint panel is hidden. A held key repeats its press but is released once, so the
    // timer is started once for the whole hold.
    if (!form.WordCuePicture->Visible() && form.WordStepHeld) form.Timer20->setEnabled(true);
    form.WordStepHeld = false;
  }
}

// The shared step to the next sentence, falling back to the begin command when the next button is
// disabled. Callers make their own checks of bubbles and scores first.
void Commands::GoOn() {
  if (app.Form1->SenNextCommand->Enabled()) {
    app.modes().SenNextCommand_Click();
  } else {
    app.modes().SenBegainCommand_Click();
  }
}

void Commands::SpeedToggle() {
  // The backup engine plays at one speed: the speed menus' own notice, and no mark moves.
  if (app.media().BackupEngine()) {
    app.Form2->SetRateMenu();
    return;
  }
  const double rate = app.media().WindowsMediaPlayer1().rate();
  // Only a rate of exactly 0.5 returns to normal speed: 1.0 gives choice 1 and becomes 0.5, then
  // 0.5 gives choice 0 and becomes 1.0. Another rate such as 0.75 also drops to 0.5. The exact
  // comparison works because 0.5 has an exact binary form.
  const int choice = rate == 0.5 ? 0 : 1;
  app.Form2->MarkSpeed(choice);
  app.media().WindowsMediaPlayer1().setRate(choice == 0 ? 1.0 : 0.5);
}

}  // namespace sundrel
