// The fill-in panel's hints: the fixed sequence of the hint button and F6, the hint menu, filling
// the whole word, revealing it letter by letter, and the automatic hints' menu items.

#include "app/app.h"
#include "menus/form2.h"
#include "platform/controls/drawn_controls.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using enum elements::Hint;

// The surface form of the current word, as printed in the sentence.
QString SurfaceForm(Form1& form, int index) {
  // A missing label gives an empty string, which clears the box and disables Command7(2) in the
  // callers.
  const DrawnLabel* gap = form.CurrentWordSenLabel[index];
  return gap ? gap->Caption() : QString();
}

}  // namespace

// Picks the first hint whose label is still empty, in the order meaning, letters, reading,
// phonetic, whole word; with all five filled, step 6 writes the word into the box. Steps 1 to 5
// map to GiveHint entries 0 to 4: with only the meaning shown, step is 2 and GiveHint(1) adds a
// letter.
void WordLookup::TextCueOrder() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  auto empty = [&form](int hint) { return form.CurrentWordTextLabel(hint).Caption().isEmpty(); };
  // 1, 2.
  if (s.pmo == 0) s.wnp = 0;
  int step = 6;
  if (empty(kMeaning)) {
    step = 1;
  } else if (empty(kLetters)) {
    step = 2;
  } else if (empty(kReading)) {
    step = 3;
  } else if (empty(kPhonetic)) {
    step = 4;
  } else if (empty(kWholeWord)) {
    step = 5;
  }
  // Tested last because a visible done bubble overrides the step chosen above, even with hints
  // still empty.
  if (form.Picture7(elements::kFillInWordDoneBubble).Visible()) step = 7;
  s.pmo = step;
  // 3, 4.
  ParseWordAgain();
  switch (step) {
    case 6: {
      // Back to 0, so the next call resets wnp before it chooses a step.
      s.pmo = 0;
      form.Command9->SetEnabled(true);
      TextBox& box = *form.CurrentWordWriteText;
      box.SetText(SurfaceForm(form, s.CurrentWriteIndex));
      box.SetSelStart(static_cast<int>(box.Text().size()));
      form.Command7(2).SetEnabled(!box.Text().isEmpty());
      break;
    }
    case 7: GoOnFromDoneWord(); break;
    default: GiveHint(step - 1); break;
  }
  // 5.
  SetCue();
}

void WordLookup::TextWordMenu() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  ParseWordAgain();
  // With the menu's first letter already on display, wnp starts at 1, so GiveHint goes on to two
  // letters instead of repeating one.
  if (s.pmk == 1 && s.wnp == 0 && app.Form2->CurrentWordFrist && app.Form2->CurrentWordFrist->Checked()) s.wnp = 1;
  if (s.pmk == 4 && !form.CurrentWordTextLabel(kWholeWord).Caption().isEmpty()) {
    hmk();
  } else {
    GiveHint(s.pmk);
  }
  SetCue();
}

// For example, AllWordIndex 25 with PrevEndToken 20 looks up token 5.
void WordLookup::ParseWordAgain() { LookUpToken(app.state.AllWordIndex - app.state.PrevEndToken); }

// Captions come from the word card, so callers run ParseWordAgain first. The trailing spaces keep
// a caption non-empty even when the card's text is empty, so TextCueOrder counts that hint as
// given and moves on.
void WordLookup::GiveHint(int entry) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  const WordPictureForm& card = *app.wordCard().Window;
  const QString word = card.WordEnglishTextLabel->Caption();
  switch (entry) {
    case 0: form.CurrentWordTextLabel(kMeaning).SetCaption(card.WordChineseTextLabel->Caption() + "  "); break;
    case 1:
      s.wnp += 1;
      // Past the last letter the count starts over: for a three-letter word, 3 becomes 4 and then
      // 1.
      if (s.wnp > word.size()) s.wnp = 1;
      form.CurrentWordTextLabel(kLetters).SetCaption(word.left(s.wnp) + "   ");
      break;
    case 2:
      ReadWord();
      form.CurrentWordTextLabel(kReading).SetCaption(QStringLiteral("复读"));
      break;
    case 3: form.CurrentWordTextLabel(kPhonetic).SetCaption(card.WordPronTextLabel->Caption() + "   "); break;
    case 4: form.CurrentWordTextLabel(kWholeWord).SetCaption(word + "  "); break;
    default: break;
  }
}

void WordLookup::hmk() {
  Form1& form = *app.Form1;
  TextBox& box = *form.CurrentWordWriteText;
  if (form.Picture7(elements::kFillInWordDoneBubble).Visible()) {
    GoOnFromDoneWord();
  } else {
    form.Command9->SetEnabled(true);
    box.SetText(SurfaceForm(form, app.state.CurrentWriteIndex));
    box.SetSelStart(static_cast<int>(box.Text().size()));
  }
  form.Command7(2).SetEnabled(!box.Text().isEmpty());
  box.SetFocus();
}

void WordLookup::hmc() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  TextBox& box = *form.CurrentWordWriteText;
  if (form.Picture7(elements::kFillInWordDoneBubble).Visible()) {
    GoOnFromDoneWord();
  } else {
    form.Command9->SetEnabled(true);
    s.RevealedLetterCount += 1;
    // Replaces whatever was typed: with "running", count 3 writes "run". Once the count passes the
    // length, left() returns the whole form.
    box.SetText(SurfaceForm(form, s.CurrentWriteIndex).left(s.RevealedLetterCount));
    box.SetSelStart(static_cast<int>(box.Text().size()));
  }
  form.Command7(2).SetEnabled(!box.Text().isEmpty());
  box.SetFocus();
}

void WordLookup::HintItem_Click(int hint) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  Form2& menus = *app.Form2;
  const WordPictureForm& card = *app.wordCard().Window;
  // Indexed by hint, as texts is below, so both must follow the order of the Hint values; texts
  // has no reading entry, hence the early return for kReading.
  MenuItem* items[] = {menus.CurrentWordEnglish, menus.CurrentWordChinese, menus.CurrentWordPron,
                       menus.CurrentWordFrist, menus.CurrentWordRead};
  MenuItem* item = items[hint];
  if (!item) return;
  item->SetChecked(!item->Checked());
  const bool on = item->Checked();
  if (hint == kReading) {
    if (on) ReadWord();
    return;
  }
  const QString texts[] = {card.WordEnglishTextLabel->Caption() + "  ", card.WordChineseTextLabel->Caption() + "  ",
                           card.WordPronTextLabel->Caption() + "   ",
                           card.WordEnglishTextLabel->Caption().left(1) + "   "};
  Label& label = form.CurrentWordTextLabel(hint);
  label.SetCaption(on ? texts[hint] : QString());
  // SetCue places what follows from this label's left plus width, so the emptied label is narrowed
  // to close the gap.
  if (!on) label.SetWidth(15 * s.DpiRatio);
  // The letters hint goes on from the letters the cue shows: one, or none once it is off.
  if (hint == kLetters) s.wnp = on ? 1 : 0;
  SetCue();
}

}  // namespace sundrel
