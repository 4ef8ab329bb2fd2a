/*
 * Runs the parts of dictation that change the mode, charge for hints, place the tips and restart
 * or advance a sentence. Hint methods first count the hint through LessonView and then take points
 * by the number of blanks. WriteToRest and WritWordNext share one pattern: GotoNextBlank moves the
 * typing box, and only then is the box emptied and the count of revealed letters cleared. The
 * current blank, the hint step and the mode live in the shared state, so the order of these writes
 * matters.
 */
#include "modes/dictation/dictation.h"

#include "app/app.h"
#include "app/platform.h"
#include "platform/media/interface_sound.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

// Does nothing outside the three dictation modes. A WriteMode without a row in the table, such as
// 3, leaves mode, tabs and menu marks alone, but the panel of the current mode is still shown.
// With WriteMode 5, ModeIndex becomes ReverseDictation, the other two tabs are hidden and item 1
// is marked.
void Dictation::ApplyWriteMode() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.ModeIndex != StudyMode::DictationTest && s.ModeIndex != StudyMode::FreeSpelling &&
      s.ModeIndex != StudyMode::ReverseDictation) {
    return;
  }
  // 1. The sub-mode's study mode, the other two tabs hidden, the sub-mode marked in the menus
  // (item 2 of the three sub-mode menus is free spelling, item 1 reverse dictation).
  struct SubMode {
    int writeMode;
    StudyMode mode;
    int item;
  };
  constexpr SubMode kSubModes[] = {{1, StudyMode::FreeSpelling, 2},
                                   {2, StudyMode::DictationTest, 0},
                                   {5, StudyMode::ReverseDictation, 1}};
  for (const SubMode& sub : kSubModes) {
    if (s.WriteMode != sub.writeMode) continue;
    s.ModeIndex = sub.mode;
    for (const SubMode& other : kSubModes) {
      if (&other != &sub) form.TabImage(ModeNumber(other.mode)).SetVisible(false);
    }
    app.Form2->MarkSubMode(sub.item);
  }
  // 2. The panel of free spelling or fill-in dictation (ModeSelect shows reverse dictation's).
  if (s.ModeIndex == StudyMode::FreeSpelling) {
    form.WriteModePicture->SetVisible(true);
    form.WriteWordModePicture->SetVisible(false);
    form.ClickWordModePicture->SetVisible(false);
  } else if (s.ModeIndex == StudyMode::DictationTest) {
    form.WriteWordModePicture->SetVisible(true);
    form.WriteModePicture->SetVisible(false);
    form.ClickWordModePicture->SetVisible(false);
  }
}

void Dictation::BackCaption() {
  auto& form = app.Form1.Get();
  if (app.state.BackPointMode == 0) {
    form.Label1(elements::kReverseTypingCaption).SetCaption(QStringLiteral("在此输入听到的单词："));
    form.Label1(elements::kReverseTypingHint)
        .SetCaption(QStringLiteral("请输入听到的单词，无需按句子顺序，F6提示，F9复读"));
  } else {
    form.Label1(elements::kReverseTypingCaption).SetCaption(QStringLiteral("在此输入指定的单词："));
    form.Label1(elements::kReverseTypingHint).SetCaption(QStringLiteral("请输入指定的单词，F6提示，F9复读"));
  }
  // Comes after the captions because the two hints differ in length: the link starts 30 scaled
  // units past the hint's right edge. With left 100, width 3000 and ratio 2 that is 3160.
  form.Label1(elements::kReverseHelpLink)
      .SetLeft(form.Label1(elements::kReverseTypingHint).Left() +
               form.Label1(elements::kReverseTypingHint).Width() + 30 * app.state.DpiRatio);
}

void Dictation::PlaySound(QStringView file) {
  app.platform.sounds().play(app.Path(QStringLiteral("SETTING\\Sound\\") + file.toString()));
}

// ---- Score and charges

void Dictation::TakePoints(int shortBand, int mediumBand, int longBand) {
  // The band limits are inclusive: 5 blanks are short, 6 to 10 medium, 11 and more long. For the
  // 70, 50, 30 of SetShowEnglish, a sentence of 10 blanks is charged 50.
  const int blanks = app.state.SenBlankCount;
  const int points = blanks <= 5 ? shortBand : blanks <= 10 ? mediumBand : longBand;
  LessonView(*app.Form1).takePoints(points);
}

void Dictation::ChargeCuePenalty() {
  LessonView(*app.Form1).addSentenceHint();
  TakePoints(3, 2, 1);
}

void Dictation::SetShowEnglish() {
  LessonView(*app.Form1).addWordHint();
  TakePoints(70, 50, 30);
}

void Dictation::ChargeWordCue() {
  LessonView(*app.Form1).addWordHint();
  TakePoints(15, 10, 5);
}

void Dictation::ChargeEnglishCue() {
  LessonView(*app.Form1).addWordHint();
  // The same figure in each band makes this charge independent of the sentence's length.
  TakePoints(10, 10, 10);
}

// ---- The tips

void Dictation::SetUseNum() {
  auto& form = app.Form1.Get();
  const auto& s = app.state;
  const float r = s.DpiRatio;
  const float y = form.WriteWordChineseLabel->Top() + form.WriteWordChineseLabel->Height() + 90 * r;
  // Tips are taken away by moving them above the top edge, not by hiding them, so their visibility
  // is never touched here.
  const float off = -880 * r;
  // Both limits must hold: the bubble goes once 300 words are right or StartCount reaches 100,
  // whichever comes first.
  form.Picture7(elements::kWordSpelledBubble).SetTop(RightWordTotal < 300 && s.StartCount < 100 ? y : off);
  form.Picture7(elements::kWrongWordBubble).SetTop(WrongWordTotal < 10 && s.StartCount < 5 ? y : off);
  form.Picture7(elements::kDictationTip).SetTop(off);
}

// ---- Redo and fill

void Dictation::WriteToRest() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1. Every word token a blank again, every other token plain.
  const qint32 page = form.AllWordTextPicture->BackColor();
  // Tokens count from 1 to SenWordCount, and a slot without a label is skipped.
  for (int i = 1; i <= s.SenWordCount; ++i) {
    DrawnLabel* word = form.WriteWordLabel[i];
    DrawnLine* line = form.WriteWordLine[i];
    if (!word) continue;
    // The custom mouse pointer is what marks a token as a word; giving a label another pointer
    // would turn its blank into plain text here.
    const bool isWord = word->MousePointer() == vbCustom;
    // A word in the page's own colour cannot be seen, so only its line shows as the blank; other
    // tokens are black and lose their line.
    word->SetForeColor(isWord ? page : RGB(0, 0, 0));
    if (line) line->SetVisible(isWord);
  }
  // 2, 3.
  s.CueStep = 0;
  // Has to be 0 before GotoNextBlank, which goes on from the current blank; otherwise the restart
  // would not begin at the sentence's start.
  s.CurrentBlankIndex = 0;
  s.LastWord.clear();
  form.WriteWordText->SetVisible(true);
  GotoNextBlank();
  // 4.
  form.WordCuePicture->SetVisible(false);
  app.wordCard().HideWordPictureForm();
  // Setting the text runs WriteWordText_Change at once, so the box is emptied when the first blank
  // is already current.
  form.WriteWordText->SetText(QString());
  s.RevealedLetterCount = 0;
  // 5.
  form.WriteCommand(5).SetEnabled(true);
  // Off again at the start of the sentence; WritWordNext turns it on when it moves forward.
  form.WriteCommand(6).SetEnabled(false);
  form.WriteCommand(4).SetVisible(false);
  // 6.
  for (Label* counter : {form.WrongCountLabel, form.NextCueCountLabel, form.WordCueCountLabel})
    counter->SetCaption(QStringLiteral("0"));
  form.SenFractionLabel->SetCaption(QStringLiteral("100"));
  // 7, 8.
  app.modes().SenPlaySound();
  form.Text1(elements::kDictationSentenceBox).SetVisible(false);
}

void Dictation::WritWordNext() {
  auto& form = app.Form1.Get();
  form.WordCuePicture->SetVisible(false);
  form.WriteCommand(6).SetEnabled(true);
  PlaySound(u"WordRight.wav");
  GotoNextBlank();
  // Emptied after the move, so that the nested change check meets the new blank and not the one
  // just filled.
  form.WriteWordText->SetText(QString());
  app.state.RevealedLetterCount = 0;
}

}  // namespace sundrel
