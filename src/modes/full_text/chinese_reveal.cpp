// The Chinese reveal while the Chinese voice reads the current sentence: where a study panel hides
// the Chinese line it is shown, so that the learner reads what is heard. The mode the learner is in
// decides only the page bubble, the text view's row and the mini strip; every panel's mask gives way
// whatever the mode, so that the line is there when the learner switches.

#include "app/app.h"
#include "modes/full_text/full_text.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

void FullText::AutoShowChinese() {
  const auto& s = app.state;
  Form1& form = *app.Form1;
  const float r = s.DpiRatio;
  // 1. The full-text page: the bubble while the page is English only; kept inside the viewport.
  if (s.ModeIndex == StudyMode::FullText) {
    if (s.AllChineseCheck == 0) ShowReadAloudBubble();
    KeepBubbleInViewport();
  }
  // 2. The text view: the covered row of the current sentence uncovered.
  if (s.ModeIndex == StudyMode::TextRecall && form.ChineseTextLabel.Exists(s.f) && form.ChinesePointLabel.Exists(s.f)) {
    form.ChineseTextLabel(s.f).SetForeColor(form.ChineseTextLabel(0).ForeColor());
    form.ChineseTextLabel(s.f).SetBackStyle(0);
    form.ChinesePointLabel(s.f).SetBackStyle(0);
  }
  // 3. Every panel's mask hidden, its line shown; the sentence panel's note goes with its line.
  using namespace elements;
  const std::pair<elements::Label1, Label*> masked[] = {
      {kChinesePlaceholder, form.SenChineseLabel},
      {kDictationMask, form.WriteWordChineseLabel},
      {kWordBrowsingChineseCover, form.VoiceChineseTextLabel},
      {kByEarMask, form.ClickWordChineseLabel},
      {kFillInMask, &form.Label1(kFillInChinese)},
      {kOrderingMask, &form.Label1(kOrderingChinese)},
      {kReverseMask, &form.Label1(kReverseChinese)},
  };
  for (const auto& [mask, line] : masked) {
    form.Label1(mask).SetVisible(false);
    line->SetVisible(true);
  }
  form.NoneNotePicture->SetVisible(form.SenNoteText->Text().isEmpty());
  form.SenNoteText->SetVisible(true);
  // 4. Free spelling's one label takes the line in black.
  form.WriteSenChineseLabel->SetCaption(form.SenChineseLabel->Caption());
  form.WriteSenChineseLabel->SetForeColor(0);
  // 5. The mini strip grows to hold its Chinese line, and the window with it.
  if (s.ModeIndex == StudyMode::Mini) {
    Label& line = *form.MiniChineseTextLabel;
    form.MiniModePicture->SetHeight(line.Top() + line.Height() + 90 * r);
    line.SetVisible(true);
    form.SetHeight(form.MiniModePicture->Height());
    form.MiniModePicture->SetHeight(form.Height());
  }
}

}  // namespace sundrel
