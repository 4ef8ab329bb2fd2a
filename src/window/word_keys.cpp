// The word panels' keys in the main window's key preview, and the modifier flags.

#include "window/word_keys.h"

#include "app/app.h"
#include "modes/dictation.h"
#include "modes/study_mode.h"
#include "platform/controls/input_codes.h"
#include "window/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using namespace keys;

// kWholeWord, kPhonetic and kReading are indexes into the CurrentWordTextLabel array, so they must
// match the form's elements.
enum Hint { kWholeWord = 0, kMeaning = 1, kPhonetic = 2, kReading = 4 };
constexpr int kFillInChinese = 118, kFillInChineseMask = 119, kWordDone = 0;

struct KeyRow {
  int key;
  void (*action)(App& app);
};

void PreviousWord(App& app) {
  if (app.Form1->Command5->Enabled()) app.words().Command5_Click();
}

// Command1 goes first; Command6 is tried only while Command1 is disabled, and with both disabled
// the key does nothing.
void NextWord(App& app) {
  Form1& form = *app.Form1;
  if (form.Command1->Enabled()) {
    app.words().Command1_Click();
  } else if (form.Command6->Enabled()) {
    app.words().Command6_Click();
  }
}

void FirstWord(App& app) {
  if (app.Form1->Command6->Enabled()) app.words().WordFrist();
}

// The text and the count of revealed letters are reset together, so that no letters count as
// revealed in an empty box.
void ClearBox(App& app) {
  app.Form1->CurrentWordWriteText->SetText(QString());
  app.state.RevealedLetterCount = 0;
}

// Backspace empties the whole box only while element 0 of Picture7 is visible; otherwise this
// action leaves the text alone.
void ClearDoneWord(App& app) {
  if (app.Form1->Picture7(kWordDone).Visible()) ClearBox(app);
}

void MeaningHint(App& app) {
  WordLookup& words = app.words();
  words.ParseWordAgain();
  words.GiveHint(0);
  words.SetCue();
}

void LettersHint(App& app) {
  app.state.pmk = 1;
  app.words().TextWordMenu();
}

void ReadingHint(App& app) {
  app.words().ReadWord();
  app.Form1->CurrentWordTextLabel(kReading).SetCaption(QStringLiteral("复读"));
}

void PhoneticHint(App& app) {
  app.Form1->CurrentWordTextLabel(kPhonetic).SetCaption(app.wordCard().Window->WordPronTextLabel->Caption() + "   ");
  app.words().SetCue();
}

// Works in two stages: with the caption empty, F5 writes the word there; pressed again while the
// caption still stands, it calls hmk, as FillWord does.
void WholeWordHint(App& app) {
  Label& whole = app.Form1->CurrentWordTextLabel(kWholeWord);
  if (!whole.Caption().isEmpty()) {
    app.words().hmk();
  } else {
    whole.SetCaption(app.wordCard().WordEnglishText() + "  ");
  }
}

void FillWord(App& app) { app.words().hmk(); }
void SequentialHint(App& app) { app.words().TextCueOrder(); }
void ReadSentence(App& app) { app.words().Command8_Click(); }

void ShowChinese(App& app) {
  app.Form1->Label1(kFillInChinese).SetVisible(true);
  app.Form1->Label1(kFillInChineseMask).SetVisible(false);
}

// Word by word (6): stepping through the new words.
constexpr KeyRow kWordBrowsingKeys[] = {
    {kPageUp, PreviousWord}, {kUp, PreviousWord}, {kPageDown, NextWord}, {kDown, NextWord}, {kHome, FirstWord},
};

// Fill-in (9).
constexpr KeyRow kFillInKeys[] = {
    {kBackspace, ClearDoneWord}, {kPageUp, PreviousWord}, {kUp, PreviousWord},  {kPageDown, NextWord},
    {kDown, NextWord},           {kHome, FirstWord},      {kLeft, ClearBox},    {kF7, ClearBox},
    {kF12, ClearBox},            {kRight, FillWord},      {kF1, MeaningHint},   {kF2, LettersHint},
    {kF3, ReadingHint},          {kF4, PhoneticHint},     {kF5, WholeWordHint}, {kF6, SequentialHint},
    {kF8, FillWord},             {kF9, ReadSentence},     {kF10, FillWord},     {kF11, ShowChinese},
};

// The keys that name how a word was finished, in every mode.
int InputCodeOf(int key) {
  // 0 means the key finishes no word, and the caller then keeps the code it had.
  switch (key) {
    case kRight: return 4;
    case kF5: return 8;
    case kF6: return 5;
    case kF8: return 7;
    default: return 0;
  }
}

template <std::size_t N>
void Dispatch(App& app, const KeyRow (&rows)[N], int key) {
  // The first row with the key wins, so a second row for the same key would not run; a key without
  // a row does nothing.
  for (const KeyRow& row : rows) {
    if (row.key != key) continue;
    row.action(app);
    return;
  }
}

}  // namespace

// The order matters: the input code is stored first, then dictation gets the key, then the
// modifier flags or the mode's key table are handled.
void WordKeys_KeyDown(App& app, int keyCode, int shift) {
  SharedState& s = app.state;
  // How a word is finished is known before the keys of fill-in dictation act on it.
  if (const int code = InputCodeOf(keyCode)) s.InputMethodCode = code;
  app.dictation().FillInKeyDown(keyCode, shift);
  switch (keyCode) {
    case kControl:
      s.AllSetWord = -1;
      s.SenSetWord = true;
      s.CtrlKeyFlag = -1;
      return;
    case kShift: s.ShiftDown = true; return;
    case kAlt: s.AltDown = true; return;
    default: break;
  }
  if (s.ModeIndex == StudyMode::WordBrowsing) Dispatch(app, kWordBrowsingKeys, keyCode);
  if (s.ModeIndex == StudyMode::SentenceFillIn) {
    s.NoteReadSen = false;
    // Set before the dispatch, so that FillWord runs with the code in place. Right, F8 and F10
    // share that action and differ only by code: 4, 7 and 9.
    if (keyCode == kF10) s.InputMethodCode = 9;
    Dispatch(app, kFillInKeys, keyCode);
  }
}

// Dictation handles the release while the modifier flags still stand; they are cleared only
// afterwards.
void WordKeys_KeyUp(App& app, int keyCode, int shift) {
  app.dictation().FillInKeyUp(keyCode, shift);
  ModifierKeys_KeyUp(app);
}

// Takes no key, so the release of any key passed to WordKeys_KeyUp clears all five flags, not just
// those of the modifier let go.
void ModifierKeys_KeyUp(App& app) {
  SharedState& s = app.state;
  s.AllSetWord = 0;
  s.SenSetWord = false;
  s.CtrlKeyFlag = 0;
  s.ShiftDown = false;
  s.AltDown = false;
}

}  // namespace sundrel
