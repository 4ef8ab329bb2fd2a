// The fill-in panel (mode 9): entering it on the current word, the typing check with its sounds
// and word-done messages, the keys and mouse buttons of the typing box, the panel's buttons, and
// clicks on the sentence's words and on the hint row.

#include "app/app.h"
#include "app/platform.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/input_codes.h"
#include "platform/media/interface_sound.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

#include <QScopeGuard>

namespace sundrel {

namespace {

// These are character codes as KeyPress receives them, not the key codes of the key preview, where
// the backslash is 220.
constexpr int kSpace = 32, kEnter = 13, kBackslash = 92, kBackspace = 8;

// The message for each way of finishing the word while another new word follows.
QString NextWordMessage(int code) {
  // The code is InputMethodCode, which the input handlers set before they act. Typing sets 2,
  // which has no case and falls to the default that names the space bar. A new code needs a case
  // here and in LastWordMessage.
  switch (code) {
    case 1: return QStringLiteral("填写完成，请继续点击“填写”按钮进入下一词，或点击“删除”按钮重写");
    case 3: return QStringLiteral("提示完成，请继续点击“提示”按钮进入下一词，或点击“删除”按钮重写");
    case 4: return QStringLiteral("填写完成，请继续按方向键右进入下一词，或按方向键左重写");
    case 5: return QStringLiteral("提示完成，请继续按F6键进入下一词，或按F7键重写");
    case 6: return QStringLiteral("填写完成，请继续点击当前单词进入下一词，或点击鼠标右键重写");
    case 7: return QStringLiteral("填写完成，请继续按F8键进入下一词，或按F7键重写");
    case 8: return QStringLiteral("填写完成，请继续按F5键进入下一词，或按F7键重写");
    case 9: return QStringLiteral("提示完成，请继续按F10键进入下一词，或按F7键重写");
    case 10: return QStringLiteral("填写完成，请继续按“\\”键进入下一词，或按删除键重写");
    default: return QStringLiteral("拼写正确，请按空格键进入下一词，或按删除键重写");
  }
}

// At the lesson's last new word: the head and the tail around what the next press does.
std::pair<QString, QString> LastWordMessage(int code) {
  // The caller puts the action between the two parts, for example the words for going back to the
  // first word, so the text tells what the next press will do.
  switch (code) {
    case 1: return {QStringLiteral("填写完成，当前单词为最后一词，继续点击“填写”按钮将"), QStringLiteral("，点击“删除”按钮可以重写")};
    case 3: return {QStringLiteral("提示完成，当前单词为最后一词，继续点击“提示”按钮将"), QStringLiteral("，点击“删除”按钮可以重写")};
    case 4: return {QStringLiteral("填写完成，当前单词为最后一词，继续按方向键右将"), QStringLiteral("，按方向键左可以重写")};
    case 5: return {QStringLiteral("提示完成，当前单词为最后一词，继续按F6键将"), QStringLiteral("，按F7键可以重写")};
    case 6: return {QStringLiteral("填写完成，当前单词为最后一词，继续点击当前单词将"), QStringLiteral("，点击鼠标右键可以重写")};
    case 7: return {QStringLiteral("填写完成，当前单词为最后一词，继续按F8键将"), QStringLiteral("，按F7键可以重写")};
    case 8: return {QStringLiteral("填写完成，当前单词为最后一词，继续按F5键将"), QStringLiteral("，按F7键可以重写")};
    case 9: return {QStringLiteral("提示完成，当前单词为最后一词，继续按F10键将"), QStringLiteral("，按F7键可以重写")};
    case 10: return {QStringLiteral("填写完成，当前单词为最后一词，继续按“\\”键将"), QStringLiteral("，按删除键可以重写")};
    default: return {QStringLiteral("拼写正确，当前单词为最后一词，按空格键将"), QStringLiteral("，按删除键可以重写")};
  }
}

}  // namespace

void WordLookup::IntoWordMode() {
  if (!app.Form1.IfLoaded()) return;
  // Undoes GetWord's sum to get back to a position in the sentence: AllWordIndex 23 less
  // PrevEndToken 20 is token 3. GetWord must therefore have run for this sentence.
  LookUpToken(app.state.AllWordIndex - app.state.PrevEndToken);
  if (app.Form2->CurrentWordRead && app.Form2->CurrentWordRead->Checked()) ReadWord();
}

// Picks the text by what can follow: another new word, no new words in the lesson at all, or the
// end of the list. The order matters, since Command1 is also off when n is 0.
QString WordLookup::WordDoneMessage() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  if (form.Command1->Enabled()) return NextWordMessage(s.InputMethodCode);
  if (form.WordCountLabel->Caption() == QStringLiteral("0"))
    return QStringLiteral("拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词");
  const bool autoNext = app.Form2->AutoNextLesson && app.Form2->AutoNextLesson->Checked();
  // A missing menu item counts as unticked and gives the return to the first word. The action is
  // kept in the state as well as put into the message.
  s.LastWordActionText = autoNext ? QStringLiteral("进入下一课") : QStringLiteral("返回首词");
  const auto [head, tail] = LastWordMessage(s.InputMethodCode);
  return head + s.LastWordActionText + tail;
}

// Checks the typed text after each change: fits the box, compares the word, gives the sound and
// message, then selects or cuts what is wrong. Step 7 changes the text itself and so starts a
// nested run, which finishes before this one continues.
void WordLookup::CurrentWordWriteText_Change() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  auto& s = app.state;
  TextBox& box = *form.CurrentWordWriteText;
  const QString text = box.Text();
  // A change made inside the check runs the check again at once; a run on the text a run in
  // progress already checks would only repeat it, and ends.
  if (checkRuns_.contains(text)) return;
  // Nested runs end in reverse order, so removing the last entry takes off this run's own text
  // whichever way it returns.
  checkRuns_.append(text);
  const auto done = qScopeGuard([this] { checkRuns_.removeLast(); });
  auto sound = [this](const char* name) {
    app.platform.sounds().play(app.Path(QStringLiteral("SETTING\\Sound\\") + QLatin1String(name)));
  };
  // 1, 2. The box is as wide as the wider of the typed text and the word, at least one "A".
  s.NoteReadSen = false;
  const DrawnLabel* placed = form.SenWordLabel[s.CurrentWriteIndex];
  if (!text.isEmpty()) {
    Label& measure = form.Label1(elements::kTypedTextMeasure);
    // The label is used as a ruler: it is given the typed text so that its width can be read.
    measure.SetCaption(text);
    if (measure.Width() > box.Width()) {
      box.SetWidth(measure.Width());
    } else if (placed) {
      box.SetWidth(placed->Width());
    }
    const Label& oneLetter = form.Label1(elements::kOneLetterMeasure);
    // Comes after the word's width is applied, because a word such as "I" can be narrower than the
    // one-letter minimum.
    if (box.Width() < oneLetter.Width()) box.SetWidth(oneLetter.Width());
  }
  // 3. Right is the surface form or the base form, in any letter case.
  const DrawnLabel* gap = form.CurrentWordSenLabel[s.CurrentWriteIndex];
  // Without a gap label the surface form is empty: just the base form can match, a wrong text is
  // marked whatever its length, and step 7 does not cut.
  const QString surface = gap ? gap->Caption() : QString();
  const QString base = s.ParsedBaseForm;
  // The test for empty text is needed because an empty box would otherwise equal an empty surface
  // or base form and count as finished.
  const bool right = !text.isEmpty() && (text.compare(surface, Qt::CaseInsensitive) == 0 ||
                                         text.compare(base, Qt::CaseInsensitive) == 0);
  PictureBox& bubble = form.Picture7(elements::kFillInWordDoneBubble);
  if (right) {
    // 4.
    bubble.SetVisible(true);
    // The message goes in before the bubble is placed, since its width is taken from this label.
    form.Label1(elements::kFillInWordDoneText).SetCaption(WordDoneMessage());
    PlaceWordDoneBubble();
    sound("WordRight.wav");
  } else {
    // 5.
    bubble.SetVisible(false);
    // Emptying the box makes no typing sound.
    if (!text.isEmpty()) sound("type.wav");
  }
  // 6. A wrong word: the letters from the first wrong one are selected.
  if (!right && !text.isEmpty() && text.size() >= surface.size()) {
    s.wnp = SelectFromFirstWrongLetter(box, text, base);
    sound("wrong.wav");
  }
  // 7. The box never keeps more characters than the word has.
  if (text.size() > surface.size() && !surface.isEmpty()) {
    // Takes off one character, and the nested run takes off the next if needed. For the word "go",
    // a pasted "going" becomes "goin", "goi" and then "go", which the innermost run accepts.
    box.SetText(text.left(text.size() - 1));
    box.SetSelStart(static_cast<int>(box.Text().size()));
  }
  // 8.
  form.Command7(2).SetEnabled(!box.Text().isEmpty());
}

// Selects from the first mismatch to the end, so the next typed letter replaces the wrong part,
// and returns the number of right letters before it. For "cot" against "cat", p stops at 2: the
// selection starts at 1 with length 2, and the result is 1. If no letter differs and the target is
// long enough, the selection is empty.
int WordLookup::SelectFromFirstWrongLetter(TextBox& box, const QString& text, const QString& target) {
  qsizetype p = 1;
  while (p <= text.size() && p <= target.size() && text[p - 1].toLower() == target[p - 1].toLower()) ++p;
  box.SetSelStart(static_cast<int>(p - 1));
  box.SetSelLength(static_cast<int>(text.size() - p + 1));
  return static_cast<int>(p - 1);
}

// Sees the character before the box does; setting keyAscii to 0 keeps it out of the text.
void WordLookup::CurrentWordWriteText_KeyPress(int& keyAscii) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  TextBox& box = *form.CurrentWordWriteText;
  s.NoteReadSen = false;
  // Plain typing is assumed first; a backslash replaces the code below.
  s.InputMethodCode = 2;
  const bool done = form.Picture7(elements::kFillInWordDoneBubble).Visible();
  switch (keyAscii) {
    case kSpace:
      // Before the word is done, the space stays an ordinary character and goes on to the box.
      if (!done) return;
      keyAscii = 0;
      GoOnFromDoneWord();
      box.SetText(QString());
      s.RevealedLetterCount = 0;
      return;
    case kEnter:
      keyAscii = 0;
      ReturnToTabMode(false);
      return;
    case kBackslash:
      keyAscii = 0;
      // Set before the call, so that a word finished by it gets the message naming the backslash.
      s.InputMethodCode = 10;
      hmc();
      return;
    case kBackspace:
      // Lets a box that grew with the typed text go back to the word's width. The ruler still
      // holds the text from before the deletion.
      form.Label1(elements::kTypedTextMeasure).SetCaption(box.Text());
      if (const DrawnLabel* placed = form.SenWordLabel[s.CurrentWriteIndex]; placed && box.Width() > placed->Width())
        box.SetWidth(placed->Width());
      return;
    default: return;
  }
}

// The left button works on the word through hmc. The right button clears a finished word for
// rewriting, as the message for code 6 tells the user, and otherwise opens the cue menu just below
// the box.
void WordLookup::CurrentWordWriteText_MouseUp(int button) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  TextBox& box = *form.CurrentWordWriteText;
  s.NoteReadSen = false;
  s.InputMethodCode = 6;
  app.wordCard().HideWordPictureForm();
  if (button == vbLeftButton) {
    hmc();
  } else if (button == vbRightButton) {
    if (form.Picture7(elements::kFillInWordDoneBubble).Visible()) {
      box.SetText(QString());
      s.RevealedLetterCount = 0;
    } else {
      app.Form4->WordCueMenu->Popup(form.CurrentWordModePicture, box.Left(), box.Top() + box.Height() + 30);
    }
  }
  // Gives the focus back after either button, so typing can go on.
  box.SetFocus();
}

void WordLookup::Command9_Click() {
  app.state.NoteReadSen = false;
  // The code has to be in place before hmk, because the word-done message is chosen by it.
  app.state.InputMethodCode = 1;
  hmk();
}

// Plays the sentence with the ReadWordSen item ticked. If the user had it off, the tick lasts for
// the call alone and is then taken away, so the setting is unchanged afterwards.
void WordLookup::Command8_Click() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  s.NoteReadSen = true;
  s.PickReadSen = true;
  MenuItem* readSentence = app.Form2->ReadWordSen;
  if (readSentence->Checked()) {
    app.modes().SenPlayCommand_Click();
  } else {
    readSentence->SetChecked(true);
    app.modes().SenPlayCommand_Click();
    readSentence->SetChecked(false);
  }
  // The handler can run while the typing box is hidden, so the focus moves there only if it shows.
  if (form.CurrentWordWriteText->Visible()) form.CurrentWordWriteText->SetFocus();
}

// Serves the whole button row by index. The mouse button matters just for index 1, where left
// gives a cue and right opens the cue menu under the button.
void WordLookup::Command7_MouseUp(int index, int button) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  s.NoteReadSen = false;
  switch (index) {
    case 0: ReadWord(); break;
    case 1:
      s.InputMethodCode = 3;
      if (button == vbLeftButton) {
        TextCueOrder();
      } else if (button == vbRightButton) {
        const CommandButton& hint = form.Command7(1);
        app.Form4->WordCueMenu->Popup(form.CurrentWordModePicture, hint.Left(),
                                      hint.Top() + hint.Height() + 30 * s.DpiRatio);
      }
      break;
    case 2:
      form.CurrentWordWriteText->SetText(QString());
      // The reveal count is cleared with the text, as in the other places that empty the box.
      s.RevealedLetterCount = 0;
      form.Command7(2).SetEnabled(false);
      break;
    case 3:
    case 4:
      // Both panels' notices are shown whichever panel is in front. The timer started below ends
      // them, and GetWord also hides them when a word is chosen.
      form.Picture7(elements::kWordBrowseFirstNotice).SetVisible(true);
      form.Picture7(elements::kFillInFirstNotice).SetVisible(true);
      form.Timer25[Form1::kHideFirstNotices]->setEnabled(true);
      app.modes().SetFoc();
      break;
    default: break;
  }
  // A click takes the focus from the typing box, so in fill-in mode it is handed back.
  if (s.ModeIndex == StudyMode::SentenceFillIn) form.CurrentWordWriteText->SetFocus();
}

// The lookup every word panel makes of a clicked word: it becomes the current word, its card's
// labels filled.
void WordLookup::PickSentenceWord(int index) {
  auto& s = app.state;
  s.ParseTokenIndex = index;
  ParseSenWord();
  // Must be set before GetWord, which takes the picked word from it. The lookup after GetWord
  // returns to the clicked token even when the index lies beyond SenWordCount and GetWord chose
  // another word.
  s.PickedWordIndex = index;
  GetWord();
  LookUpToken(index);
}

// Changes the looked-up word but neither CurrentWriteIndex nor the gap on screen. A token without
// a base form makes CurrentWord empty.
void WordLookup::LookUpToken(int index) {
  auto& s = app.state;
  s.ParseTokenIndex = index;
  ParseSenWord();
  s.CurrentWord = s.ParsedBaseForm;
  FindCurrentWord();
}

// Expects CurrentWord to have been looked up already.
void WordLookup::ShowWordCardOfCurrentWord() {
  ReadWord();
  app.wordCard().WordPictureSet();
  app.wordCard().ShowWordPicture();
  SetWordNavEnabled();
}

void WordLookup::CurrentWordSenLabel_MouseUp(int index) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  s.SenCurrentWord = index;
  app.wordCard().HideWordPictureForm();
  const DrawnLabel* word = form.SenWordLabel[index];
  // The custom pointer marks the words that can be picked. A click on another one keeps the
  // current word but still goes to fill-in mode.
  if (word && word->MousePointer() == vbCustom) {
    PickSentenceWord(index);
    SetWordNavEnabled();
  }
  if (app.Form2->CurrentWordPron && app.Form2->CurrentWordPron->Checked()) ReadWord();
  // The mode is stored before ModeSelect and the tab marking, which follow it.
  s.ModeIndex = StudyMode::SentenceFillIn;
  app.modes().ModeSelect();
  form.CurrentWordWriteText->SetFocus();
  app.modes().MarkModeTab(s.ModeIndex);
  form.ModeShape(elements::kSelectedTabInner).SetLeft(form.ModeShape(elements::kSelectedTabOuter).Left() + 15);
}

void WordLookup::CurrentWordTextLabel_Click() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  // Takes the word from the last parse again, in case CurrentWord has since been set to something
  // else.
  s.CurrentWord = s.ParsedBaseForm;
  FindCurrentWord();
  ShowWordCardOfCurrentWord();
  // Stops a hide already started by mouse movement, which would otherwise close the card just
  // opened.
  form.Timer25[Form1::kHideWordCard]->setEnabled(false);
  s.WordEditMode = false;
}

void WordLookup::CurrentWordModePicture_MouseDown(int button) {
  if (button == vbLeftButton) app.media().VoicePause();
  // The right button's menu, which also ends the return tip, is the menu openers'.
  app.modes().SetFoc();
  app.wordCard().HideWordPictureForm();
}

void WordLookup::CurrentWordModePicture_MouseMove() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  // While the hint's timer runs, the hint is left to it; moving over the panel hides the hint once
  // the timer is off.
  if (form.Picture7(elements::kLessonEndHint).Visible() && !form.Timer25[Form1::kHideEndHints]->enabled())
    form.Picture7(elements::kLessonEndHint).SetVisible(false);
  s.ski = false;
  if (!s.WordEditMode) form.Timer25[Form1::kHideWordCard]->setEnabled(true);
}

void WordLookup::CurrentWordModePicture_MouseUp() {
  auto& s = app.state;
  // VideoWrite holds back the return for one release: it is cleared below, so the next release
  // with the tip showing does return.
  if (!s.VideoWrite && app.Form1->Picture7(elements::kFillInReturnTip).Visible()) ReturnToTabMode(true);
  s.WordEditMode = false;
  s.VideoWrite = false;
}

void WordLookup::Command6_MouseMove() {
  app.Form1->Picture7(elements::kLessonEndHint).SetVisible(true);
  // The running timer also keeps the mouse-move handlers from hiding the hint at once.
  app.Form1->Timer25[Form1::kHideEndHints]->setEnabled(true);
}

// The right button marks the word within the sentence, the left within the lesson. A left press
// with Shift held also adds a note, except when the note book is the open book.
void WordLookup::MarkPressedWord(int index, int button) {
  auto& s = app.state;
  s.ParseTokenIndex = index;
  ParseSenWord();
  if (button == vbRightButton) {
    // The pressed word becomes the current one before SetSenKeyWord runs.
    s.CurrentWriteIndex = index;
    app.fullText().SetSenKeyWord();
  } else {
    app.fullText().SetAllKeySen();
    if (s.CurrentBook != kNoteBook && s.ShiftDown) app.library().SetNote();
  }
}

void WordLookup::SenWordLabel_MouseDown(int index, int button) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  // 1. Still held when the slot fires, the word opens word browsing.
  form.Timer25[Form1::kCurrentWordToBrowsing]->setEnabled(true);
  // 2, 3.
  s.SenCurrentWord = index;
  const DrawnLabel* word = form.SenWordLabel[index];
  if (word && word->MousePointer() == vbCustom) {
    // Marking comes before picking, so GetWord's colour counts are taken after the mark is made.
    MarkPressedWord(index, button);
    PickSentenceWord(index);
    ShowWordCardOfCurrentWord();
  }
  // 4.
  form.Timer25[Form1::kHideWordCard]->setEnabled(false);
  s.WordEditMode = false;
}

void WordLookup::SenWordLabel_MouseMove(int index) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  PictureBox& endHint = form.Picture7(elements::kLessonEndHint);
  // Same rule as over the panel: a hint whose timer is running is left alone.
  if (endHint.Visible() && !form.Timer25[Form1::kHideEndHints]->enabled()) endHint.SetVisible(false);
  // Onto another word: its card goes shortly, unless the card is being edited.
  const DrawnLabel* word = form.SenWordLabel[index];
  if (!s.WordEditMode && index != s.HoverLabelIndex && word && word_flow::IsWord(word->Caption()))
    form.Timer25[Form1::kHideWordCard]->setEnabled(true);
  // Updated for punctuation too, so coming back to a word from a comma counts as entering it
  // again.
  s.HoverLabelIndex = index;
}

// Cancels the timer started by the press, so a short click does not open word browsing.
void WordLookup::SenWordLabel_MouseUp() { app.Form1->Timer25[Form1::kCurrentWordToBrowsing]->setEnabled(false); }

}  // namespace sundrel
