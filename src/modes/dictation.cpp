/*
 * Switches the main window between three dictation variants, words the reverse-dictation prompts
 * and makes the letter mask. The methods read their choices from the shared state and write the
 * result into Form1's controls; only ApplyWriteMode also changes the state, through ModeIndex.
 */
#include "modes/dictation.h"

#include "app/app.h"
#include "modes/study_mode.h"
#include "window/form1.h"
#include "window/form1_elements.h"

namespace sundrel {

void Dictation::ApplyWriteMode() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.ModeIndex != StudyMode::DictationTest && s.ModeIndex != StudyMode::FreeSpelling &&
      s.ModeIndex != StudyMode::ReverseDictation) {
    return;
  }
  // Any other WriteMode keeps the current ModeIndex, and the tabs and panels below are still set
  // for it.
  if (s.WriteMode == 1) {
    s.ModeIndex = StudyMode::FreeSpelling;
  } else if (s.WriteMode == 2) {
    s.ModeIndex = StudyMode::DictationTest;
  } else if (s.WriteMode == 5) {
    s.ModeIndex = StudyMode::ReverseDictation;
  }
  for (int tab : {StudyMode::FreeSpelling, StudyMode::DictationTest, StudyMode::ReverseDictation}) {
    if (tab != s.ModeIndex) form.TabImage(tab).SetVisible(false);
  }
  // Reverse dictation matches neither branch, so its switch leaves these three panels as they
  // were.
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
  form.Label1(elements::kReverseHelpLink)
      .SetLeft(form.Label1(elements::kReverseTypingHint).Left() +
               form.Label1(elements::kReverseTypingHint).Width() + 30 * app.state.DpiRatio);
}

// Works on a copy of the caption, one character for one, so the mask keeps the sentence's length,
// spaces and punctuation: "It's 5" becomes "__'_ 5". Letters outside a to z and A to Z, such as
// "é", stay readable.
void Dictation::SetWriteSenEnglishLabel() {
  auto& form = app.Form1.Get();
  QString mask = form.SenEnglishTextLabel->Caption();
  for (QChar& c : mask) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) c = u'_';
  }
  form.WriteSenEnglishLabel->SetCaption(mask);
  form.RichTextBox2->SetText(mask);
}

}  // namespace sundrel
