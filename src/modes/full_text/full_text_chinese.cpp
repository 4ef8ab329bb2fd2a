// The switches that decide how the full-text page is laid out: the show-Chinese switch (the check
// label and the text-style menu toggle it; every re-layout of the window applies it again without
// toggling) and the sentence numbers. An article book with the Chinese off is laid out as running
// text; any other book English-only sentence by sentence.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "menus/form2.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

const QString kShowNumbers = QStringLiteral("显示句子序号");
const QString kHideNumbers = QStringLiteral("隐藏句子序号");

}  // namespace

void FullText::ShowChineseCheck(bool shown) {
  auto& form = app.Form1.Get();
  if (!form.AllChineseCheckImage) return;
  form.AllChineseCheckImage->LoadPicture(
      app.Path(shown ? QStringLiteral("Bitmap\\check_1.jpg") : QStringLiteral("Bitmap\\check_0.jpg")));
}

void FullText::kmb() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  ModeControl& modes = app.modes();
  // 1, 2. The toggle; the covering of the click-translation rows right after the sentence layout.
  if (s.AllChineseCheck.number() == 1) {
    s.AllChineseCheck = 0;
    ShowChineseCheck(false);
    if (CourseCatalogue::IsArticleBook(s.CurrentBook)) {
      ShowEnglishChinese();
      modes.ResetCommand_Click();
      ShowTextMode();
    } else {
      OnlyShowEnglish();
      modes.ResetCommand_Click();
    }
    form.Picture7(elements::kEnglishOnlyHint).SetVisible(true);
  } else {
    s.AllChineseCheck = 1;
    ShowChineseCheck(true);
    ShowEnglishChinese();
    modes.ResetCommand_Click();
    form.Picture7(elements::kEnglishOnlyHint).SetVisible(false);
  }
  // 3.
  modes.SetVScroll();
  app.exercises().ScrollTextToCurrent();
  form.Picture7(elements::kFullTextTip).SetVisible(false);
  LoadWordList();
  AllSen();
  SetWordTop();
  ListMode();
  s.LastHoverWordRow = 0;
  modes.SetFoc();
}

void FullText::AllChineseCheckLabel_Click() { kmb(); }

void FullText::SetEnglishMode() { ApplyEnglishMode(true); }

void FullText::SetEnglishModeForTheWindow() {
  // Laying out a long lesson's hidden page at every size change would cost the most of the pass.
  const bool shows = LaidOutPageShows();
  layoutLeft_ = !shows;
  ApplyEnglishMode(shows);
}

void FullText::LayOutWhatWasLeft() {
  if (!layoutLeft_ || !LaidOutPageShows()) return;
  layoutLeft_ = false;
  ApplyEnglishMode(true);
}

bool FullText::LaidOutPageShows() const {
  const auto& form = app.Form1.Get();
  return (form.AllWordModePicture && form.AllWordModePicture->Visible()) ||
         (form.TextModePicture && form.TextModePicture->Visible());
}

void FullText::ApplyEnglishMode(bool layOut) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.AllChineseCheck.number() == 0) {
    ShowChineseCheck(false);
    if (layOut) {
      if (CourseCatalogue::IsArticleBook(s.CurrentBook)) {
        ShowEnglishChinese();
        ShowTextMode();
      } else {
        OnlyShowEnglish();
      }
    }
    app.modes().ResetCommand_Click();
    return;
  }
  // Any other value is the Chinese layout.
  s.AllChineseCheck = 1;
  ShowChineseCheck(true);
  if (layOut) ShowEnglishChinese();
  app.modes().ResetCommand_Click();
  form.Picture7(elements::kEnglishOnlyHint).SetVisible(false);
}

void FullText::TheSenIndex() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  MenuItem& item = *app.Form2->ShowIndex;
  // 1, 2. The menu item's caption is the live switch; the layouts read it.
  const bool show = item.Caption() == kShowNumbers;
  item.SetCaption(show ? kHideNumbers : kShowNumbers);
  for (int i = 1; i <= s.AllSenCount; ++i) {
    if (form.SenNumLabel.Exists(i)) form.SenNumLabel(i).SetVisible(show);
    if (form.AllVoiceImage.Exists(i)) form.AllVoiceImage(i).SetVisible(!show);
  }
  s.SenNumberMode = show ? 1 : 0;
  // 3.
  SetEnglishMode();
  app.modes().SetVScroll();
}

}  // namespace sundrel
