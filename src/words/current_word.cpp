// The current word of the current sentence: parsing a token, choosing the word, showing it in the
// fill-in and word-by-word panels, and the i / n counter of the lesson's new words.

#include "app/app.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "presentation/elements_by_index.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using enum elements::Hint;
// The width given to most hint labels when their caption is emptied.
constexpr float kClosedHint = 15;

// A missing menu item counts as unticked, so menu pointers can be passed without a null check.
bool Ticked(const MenuItem* item) { return item && item->Checked(); }

// The letter is lowered before the range test, so "Apple" and "apple" both pass, while "42", an
// opening quote or an empty caption fails.
bool BeginsWithLowerLetter(const QString& caption) {
  if (caption.isEmpty()) return false;
  const QChar c = caption.front().toLower();
  return c >= u'a' && c <= u'z';
}

}  // namespace

// Finds token number ParseTokenIndex in the record of sentence s.f. The results are cleared first,
// so a failed parse leaves zeros and empty strings instead of the previous word. With the record
// "^the$the$^cats$cat$^" and index 2, the token is "cats$cat$", the base form "cat", TokenStart 10
// and TokenEnd 20.
void WordLookup::ParseSenWord() {
  auto& s = app.state;
  auto* form = app.Form1.IfLoaded();
  s.TokenStart = 0;
  s.TokenEnd = 0;
  s.TokenText.clear();
  s.ParsedBaseForm.clear();
  if (!form || s.f < 1 || s.ParseTokenIndex < 1) return;
  const QString record = LessonView(*form).record(s.f);
  // 1, 2. The N-th "^" and the next one; a record with fewer ends the parse with nothing.
  qsizetype at = -1;
  // Each search starts one past the last "^", otherwise it would find the same one again.
  for (int n = 0; n < s.ParseTokenIndex; ++n) {
    at = record.indexOf(u'^', at + 1);
    if (at < 0) return;
  }
  const qsizetype end = record.indexOf(u'^', at + 1);
  if (end < 0) return;
  // 3, 4. The base form lies between the token's first two "$"; a token without them is no word.
  const QString token = record.mid(at + 1, end - at - 1);
  const qsizetype first = token.indexOf(u'$');
  const qsizetype second = first < 0 ? -1 : token.indexOf(u'$', first + 1);
  if (second < 0) return;
  // Adding one turns the zero-based finds into one-based positions of the opening and closing "^".
  // The four results are set together, after the last test that can fail.
  s.TokenStart = static_cast<int>(at + 1);
  s.TokenEnd = static_cast<int>(end + 1);
  s.TokenText = token;
  s.ParsedBaseForm = token.mid(first + 1, second - first - 1);
}

// Settles which word is current, shows it, then refreshes the counters and buttons that depend on
// it. PickedWordIndex is read but not reset, so a later call with the same value picks the same
// word while it is within the sentence.
void WordLookup::GetWord() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  auto& s = app.state;
  const int count = s.SenWordCount;
  const auto words = ElementsByIndex(form.SenWordLabel, count);
  // Label 0 serves as the colour sample: a word is new when its colour differs from this one, so
  // recolouring label 0 changes what counts as new.
  const qint32 plain = form.SenWordLabel(0).ForeColor();
  auto isNew = [&](int k) { return words[k] && words[k]->ForeColor() != plain; };

  // 1. The clicked word, else the first new word.
  if (s.PickedWordIndex > 0 && s.PickedWordIndex <= count) {
    s.CurrentWriteIndex = s.PickedWordIndex;
  } else {
    // With no new word the loop stops at count + 1, and the range test below then takes the branch
    // for that case.
    s.CurrentWriteIndex = 1;
    while (s.CurrentWriteIndex <= count && !isNew(s.CurrentWriteIndex)) ++s.CurrentWriteIndex;
  }
  if (s.CurrentWriteIndex <= count) {
    // 2.
    form.Picture7(elements::kFillInWordDoneBubble).SetVisible(false);
    // ShowCurrentWord parses the token at ParseTokenIndex but opens the gap at CurrentWriteIndex,
    // so both must name the same word before the call.
    s.ParseTokenIndex = s.CurrentWriteIndex;
    ShowCurrentWord();
    form.Command9->SetEnabled(true);
  } else {
    // 3. The program picks the widest word of the sentence itself.
    form.CurrentWordWriteText->SetVisible(false);
    for (int k = kWholeWord; k <= kReading; ++k) {
      form.CurrentWordTextLabel(k).SetCaption(QString());
      if (k != kReading) form.CurrentWordTextLabel(k).SetWidth(kClosedHint);
    }
    for (int k = 1; k <= count; ++k) {
      if (DrawnLabel* label = form.CurrentWordSenLabel[k]) label->SetVisible(true);
      if (DrawnLine* line = form.CurrentWordSenLine[k]) line->SetVisible(false);
    }
    form.Command9->SetEnabled(false);
    // Label 0 is the width to beat until a candidate is found, and equal widths keep the earlier
    // word. With label 0 at 200 and eligible words of 300, 500 and 500, best goes 1, then 2, and
    // stays 2.
    int best = 0;
    for (int k = 1; k <= count; ++k) {
      const DrawnLabel* reference = best ? words[best] : &form.SenWordLabel(0);
      if (words[k] && BeginsWithLowerLetter(words[k]->Caption()) && words[k]->Width() > reference->Width()) best = k;
    }
    // No word qualified, so the first one is taken. In an empty sentence the index is still 1, but
    // nothing is shown.
    if (best == 0) best = 1;
    s.CurrentWriteIndex = best;
    s.ParseTokenIndex = s.CurrentWriteIndex;
    if (count > 0) ShowCurrentWord();
    form.Command9->SetEnabled(count > 0);
    // Comes after ShowCurrentWord, whose hint captions decide the height of the bubble.
    PlaceWordDoneBubble();
  }
  // 4 to 9.
  s.AllWordIndex = s.PrevEndToken + s.CurrentWriteIndex;
  // AllWordIndex counts through the whole lesson: with PrevEndToken 20, word 3 of the sentence is
  // 23, and i is the number of new words among the first 23.
  form.CurrentWordIndex->SetCaption(QString::number(CountNewWords(s.AllWordIndex)));
  form.WordCountLabel->SetCaption(QString::number(CountNewWords(s.AllWordCount)));
  Label& counter = form.Label1(elements::kFillInWordCounter);
  counter.SetCaption(form.CurrentWordIndex->Caption() + " / " + form.WordCountLabel->Caption());
  // Keeps the counter's right edge at a fixed margin, so the caption must be set before its width
  // is read. A panel of 9000 and a counter of 600 at ratio 1 give a left of 8130.
  counter.SetLeft(form.CurrentWordModePicture->Width() - counter.Width() - 270 * s.DpiRatio);
  form.Label1(elements::kWordBrowsingCounter).SetCaption(counter.Caption());
  // SetSteps compares the two captions, so it has to follow their update.
  SetSteps();
  // 10 to 12.
  SetWordNavEnabled();
  form.Command7(2).SetEnabled(!form.CurrentWordWriteText->Text().isEmpty());
  form.Picture7(elements::kWordBrowseFirstNotice).SetVisible(false);
  form.Picture7(elements::kFillInFirstNotice).SetVisible(false);
  // 13.
  if (s.ModeIndex == StudyMode::WordBrowsing) FitDictionaryBox();
}

// The word-done bubble under the hint row, or over the Chinese line when no hint shows; the
// return tip stands at the same height.
void WordLookup::PlaceWordDoneBubble() {
  Form1& form = *app.Form1;
  const float r = app.state.DpiRatio;
  PictureBox& bubble = form.Picture7(elements::kFillInWordDoneBubble);
  // The width follows the message, so a new message must be in its label before this method is
  // called.
  bubble.SetWidth(180 * r + form.Label1(elements::kFillInWordDoneText).Width());
  form.ModeShape(elements::kFillInWordDoneFrame).SetWidth(bubble.Width());
  bool anyHint = false;
  for (int k = kWholeWord; k <= kLetters; ++k) anyHint = anyHint || !form.CurrentWordTextLabel(k).Caption().isEmpty();
  const Label& meaning = form.CurrentWordTextLabel(kMeaning);
  // The meaning label gives the row's lower edge even when a different hint is the one showing. A
  // top of 3000 and a height of 240 at ratio 1 put the bubble at 3405.
  bubble.SetTop(anyHint ? meaning.Top() + meaning.Height() + 165 * r : form.SenChineseLabel->Top());
  form.Picture7(elements::kFillInReturnTip).SetTop(bubble.Top());
}

void WordLookup::FitDictionaryBox() {
  Form1& form = *app.Form1;
  // Down to the panel's button row, so that the row does not cover the entry's last line.
  const float height =
      form.VoiceModePicture->Height() - form.RichTextBox5->Top() - design::kAboveButtonRowRise * app.state.DpiRatio;
  // When the panel is too low for the box, the old height stays in place of a negative one.
  if (height >= 0) form.RichTextBox5->SetHeight(height);
}

// Counts the coloured words from the lesson's first up to and including last, which is capped at
// AllWordCount. With new words at 2, 5 and 9, a last of 5 gives 2; zero or less gives 0.
int WordLookup::CountNewWords(int last) {
  Form1& form = *app.Form1;
  const auto tokens = ElementsByIndex(form.AllWordTextLabel, app.state.AllWordCount);
  const qint32 plain = form.AllWordTextLabel(0).ForeColor();
  int n = 0;
  for (int k = 1; k <= std::min(last, app.state.AllWordCount); ++k) {
    if (tokens[k] && tokens[k]->ForeColor() != plain) ++n;
  }
  return n;
}

// Next is on while i differs from n; previous while i is 2 or more.
void WordLookup::SetSteps() {
  Form1& form = *app.Form1;
  // At 1 / 3 next is on and previous off; at 3 / 3 it is the reverse. WordDoneMessage later reads
  // Command1's state to tell whether another new word follows.
  const bool next = form.CurrentWordIndex->Caption() != form.WordCountLabel->Caption();
  const int i = form.CurrentWordIndex->Caption().toInt();
  form.Command1->SetEnabled(next);
  form.VoiceModeCommand(2).SetEnabled(next);
  form.Command5->SetEnabled(i >= 2);
  form.VoiceModeCommand(1).SetEnabled(i >= 2);
}

void WordLookup::SetWordNavEnabled() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  const bool any = form.WordCountLabel->Caption() != QStringLiteral("0");
  // Next and previous are left out here, since SetSteps decides them from i and n.
  if (any) {
    for (CommandButton* button : {form.Command6, &form.VoiceModeCommand(0), form.Command8, &form.Command7(3),
                                  &form.Command7(4)}) {
      button->SetEnabled(true);
    }
    return;
  }
  for (CommandButton* button : {form.Command1, &form.VoiceModeCommand(2), form.Command5, &form.VoiceModeCommand(1),
                                form.Command6, &form.VoiceModeCommand(0), &form.Command7(3), &form.Command7(4)}) {
    button->SetEnabled(false);
  }
}

// Expects GetWord to have set both word indexes. The lookup must precede the hints, because their
// meaning and phonetic are read from the card's labels.
void WordLookup::ShowCurrentWord() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  Form2& menus = *app.Form2;
  WordPictureForm& card = *app.wordCard().Window;
  // 1.
  ParseSenWord();
  s.CurrentWord = s.ParsedBaseForm;
  FindCurrentWord();
  // 2. The hints the menu ticks ask for with every word.
  auto fill = [&](int hint, bool on, const QString& text) {
    Label& label = form.CurrentWordTextLabel(hint);
    label.SetCaption(on ? text : QString());
    if (!on && hint != kWholeWord && hint != kReading) label.SetWidth(kClosedHint);
  };
  fill(kMeaning, Ticked(menus.CurrentWordChinese), card.WordChineseTextLabel->Caption() + "  ");
  fill(kPhonetic, Ticked(menus.CurrentWordPron), card.WordPronTextLabel->Caption() + "   ");
  fill(kLetters, Ticked(menus.CurrentWordFrist), s.ParsedBaseForm.left(1) + "   ");
  // wnp starts at 1 when the first letter is given as a hint; the typing check later stores the
  // count of leading right letters in it.
  s.wnp = Ticked(menus.CurrentWordFrist) ? 1 : 0;
  fill(kWholeWord, Ticked(menus.CurrentWordEnglish), s.ParsedBaseForm + "  ");
  fill(kReading, Ticked(menus.CurrentWordRead), QStringLiteral("复读"));
  // 3, 4.
  SetCue();
  if (Ticked(menus.CurrentWordRead) && s.ModeIndex == StudyMode::SentenceFillIn) ReadWord();
  // 5, 6. The current word shows as an underlined gap.
  for (int k = 1; k <= s.SenWordCount; ++k) {
    // All gaps are closed before the current one is opened, so the previous word's index need not
    // be known.
    if (DrawnLabel* label = form.CurrentWordSenLabel[k]) label->SetVisible(true);
    if (DrawnLine* line = form.CurrentWordSenLine[k]) line->SetVisible(false);
    if (DrawnLabel* record = form.RecordWordLabel[k]) record->SetForeColor(RGB(0, 0, 0));
  }
  if (DrawnLabel* label = form.CurrentWordSenLabel[s.CurrentWriteIndex]) label->SetVisible(false);
  if (DrawnLine* line = form.CurrentWordSenLine[s.CurrentWriteIndex]) line->SetVisible(true);
  // 7, 8. The typing box over the gap, never narrower than one "A".
  TextBox& box = *form.CurrentWordWriteText;
  // The box is fitted to the label in SenWordLabel, not to the hidden copy. Without such a label
  // it keeps its last place and size.
  if (const DrawnLabel* word = form.SenWordLabel[s.CurrentWriteIndex]) {
    box.SetLeft(word->Left());
    box.SetTop(word->Top());
    box.SetWidth(std::max(word->Width(), form.Label1(elements::kOneLetterMeasure).Width()));
    box.SetHeight(word->Height());
  }
  box.SetVisible(true);
  box.SetText(QString());
  // Reset together with the text, so the reveal count does not carry over from the previous word.
  s.RevealedLetterCount = 0;
  // 9.
  app.library().SetCurrentNext();
  WordView();
}

}  // namespace sundrel
