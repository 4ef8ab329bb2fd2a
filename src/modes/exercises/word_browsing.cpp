// Word browsing (mode 6): the learner's side of the panel. The spelling box checks the word typed
// against the shown word, reveals it letter by letter and moves on to the next new word; a word of
// the sentence becomes the current word when released; what follows the readings of a sentence.

#include "app/app.h"
#include "app/platform.h"
#include "media/playback.h"
#include "modes/exercises/exercises.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/input_codes.h"
#include "platform/media/interface_sound.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

// Text1_Change compares the box with the headword and shows or hides the "spelled right" bubble,
// and that bubble's visibility is the only record of the result. Key presses and mouse releases
// ask SpelledRight and then either move on or reveal a letter, which replaces what was typed. A
// key handled here is set to 0 so that it does not reach the box as a character.
constexpr int kEnter = 13, kSpace = 32, kBackslash = 92;

bool IsWordEnd(QChar c) {
  return c == u' ' || c == u',' || c == u'.' || c == u'?' || c == u'!';
}

}  // namespace

void Exercises::WordNextSen() {
  SharedState& s = app.state;
  // The counts must be equal: with a count of 3 the move comes at the third reading, and not at 2
  // or 4.
  if (s.CurrentReadCount != s.RecordReadCount || !s.WordAutoMode) return;
  Form1& form = *app.Form1;
  if (form.Command1->Enabled()) {
    app.words().Command1_Click();
  } else {
    app.words().Command6_Click();
  }
  app.words().WordView();
  // Focus goes back to the box so that the new word can be typed at once.
  form.Text1(elements::kSpellingBox).SetFocus();
}

// Takes a bare file name in Latin-1; the text-recall handlers use it for their press and release
// sounds too.
void Exercises::PlaySpellingSound(const char* name) {
  app.platform.sounds().play(app.Path(QStringLiteral("SETTING\\Sound\\") + QLatin1String(name)));
}

// Anything that hides the bubble also turns Space, "\" and the release back to their other
// meaning.
bool Exercises::SpelledRight() const { return app.Form1->Picture7(elements::kSpellingRightBubble).Visible(); }

void Exercises::SpellingMoveOn() {
  app.words().GoOnFromDoneWord();
  PlaySpellingSound("WordRight.wav");
}

void Exercises::SpellingOneMoreLetter() {
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  PlaySpellingSound("type.wav");
  s.SpellRevealCount += 1;
  TextBox& box = form.Text1(elements::kSpellingBox);
  // The count is kept apart from the typed text: for "apple" a count going from 1 to 2 puts "ap"
  // in the box, whatever stood there. A count beyond the word's length gives the whole word.
  box.SetText(form.Label1(elements::kWordBrowsingHeadword).Caption().left(s.SpellRevealCount));
  box.SetSelStart(static_cast<int>(box.Text().size()));
}

void Exercises::Text1_Change(int index) {
  if (index != 3) return;
  Form1* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  SharedState& s = app.state;
  const float r = s.DpiRatio;
  TextBox& box = form.Text1(elements::kSpellingBox);
  const QString target = form.Label1(elements::kWordBrowsingHeadword).Caption();
  // 1. A word ended by a space or a mark while longer than the target: the mark goes, the
  // letters from the first wrong one are selected.
  if (const QString typed = box.Text(); typed.size() > target.size() && IsWordEnd(typed.back())) {
    // For "cat", "cta." has 4 characters against 3 and is cut to "cta"; "ca " has 3 against 3 and
    // stays as typed. Being longer than the target also means the text is not empty, so back() is
    // valid.
    box.SetText(typed.chopped(1));
    const QString text = box.Text();
    box.SetSelStart(static_cast<int>(text.size()));
    s.wnt = WordLookup::SelectFromFirstWrongLetter(box, text, target);
    PlaySpellingSound("Wrong.wav");
  }
  // 2, 3.
  PictureBox& bubble = form.Picture7(elements::kSpellingRightBubble);
  // Hidden before the comparison, so a word changed after being right no longer counts as right
  // unless step 4 shows the bubble again.
  bubble.SetVisible(false);
  const QString text = box.Text();
  Label& measure = form.Label1(elements::kSpellingMeasure);
  measure.SetCaption(text);
  // The box is as wide as the label holding the same text, but at least 1060 * r. With r = 1, a
  // label of 1400 puts the bubble 1650 right of the box's left edge, one of 600 puts it 1310. The
  // neighbours are placed afterwards because they use this width.
  box.SetWidth(std::max(1060 * r, measure.Width()));
  bubble.SetLeft(box.Left() + box.Width() + 250 * r);
  form.Picture7(elements::kSpellingStrip).SetWidth(box.Width());
  form.IconImage(elements::kSpellingBoxIcon).SetLeft(box.Left() + box.Width());
  // 4.
  if (!text.isEmpty() && text.toLower() == target.toLower()) {
    // Case is ignored, and an empty box never matches, even an empty headword.
    Label& message = form.Label1(elements::kSpellingRightText);
    message.SetCaption(form.WordCountLabel->Caption() == QStringLiteral("0")
                           ? QStringLiteral("拼写正确，使用更多单词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词")
                           : QStringLiteral("拼写正确，请按空格继续，或按删除键重写"));
    // Measured after the caption is set, since the two messages differ in length.
    bubble.SetWidth(message.Width() + 145 * r);
    form.ModeShape(elements::kSpellingRightFrame).SetWidth(bubble.Width());
    bubble.SetVisible(true);
  }
}

void Exercises::Text1_KeyPress(int index, int& keyAscii) {
  if (index != 3) return;
  if (keyAscii == kEnter) {
    keyAscii = 0;
    app.words().ReturnToTabMode(false);
  }
  // Space on a word not yet right goes through to the box, where Text1_Change treats it as a word
  // end.
  if (keyAscii == kSpace && SpelledRight()) {
    keyAscii = 0;
    SpellingMoveOn();
  } else {
    PlaySpellingSound("type.wav");
  }
  if (keyAscii == kBackslash) {
    keyAscii = 0;
    SpelledRight() ? SpellingMoveOn() : SpellingOneMoreLetter();
  }
}

void Exercises::Text1_MouseUp(int index) {
  if (index != 3) return;
  SpelledRight() ? SpellingMoveOn() : SpellingOneMoreLetter();
}

void Exercises::RecordWordLabel_MouseUp(int index, int button) {
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  WordLookup& words = app.words();
  // 1.
  s.SenCurrentWord = index;
  const DrawnLabel* word = form.SenWordLabel[index];
  // The custom pointer marks a word that can be picked; on any other token only SenCurrentWord
  // changes.
  if (!word || word->MousePointer() != vbCustom) return;
  // 2, 3.
  words.MarkPressedWord(index, button);
  // 4.
  words.PickSentenceWord(index);
  app.media().VoicePause();
  words.ReadWord();
  words.SetWordNavEnabled();
  words.SetCnTop();
}

void Exercises::RecordWordLabel_MouseMove() {
  Form1& form = *app.Form1;
  // If the hide timer is already running, the hint is left to it.
  if (form.Picture7(elements::kLessonEndHint).Visible() && !form.Timer25[Form1::kHideEndHints]->enabled())
    form.Picture7(elements::kLessonEndHint).SetVisible(false);
}

void Exercises::RichTextBox5_MouseMove() {
  Form1& form = *app.Form1;
  if (!app.state.WordEditMode) {
    form.RichTextBox5->SetFocus();
    // Comes after SetFocus because gaining the focus brings the caret.
    form.RichTextBox5->HideCaret();
  }
  app.wordCard().HideWordPictureForm();
}

}  // namespace sundrel
