// Steps 25, 28 and 30 of the start-up: the pass marks, the covering style of text recall, the
// late meaning of word browsing, the jump to the next lesson, the key-sentence colour and the
// new-word list; practice or test and the study totals once the first lesson is open; the hint
// order once the saved mode is entered.

#include "app/app.h"
#include "app/settings_slots.h"
#include "app/start_up.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/sentence_values.h"
#include "stats/statistics.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

// The pass marks in the order they are compared, each with its item in both pass-mark menus.
constexpr std::pair<int, int> kPassMarks[] = {{100, 4}, {90, 3}, {80, 2}, {70, 1}, {60, 0}};

MenuItem* Named(Form2& m, const char* name) { return m.findChild<MenuItem*>(QLatin1String(name)); }

}  // namespace

// 25. Group A.
void StartUp::RestoreDictationOptions() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  Form2& m = app.Form2.Get();
  // 1, 2. Compared as numbers, so "80" and 80 tick the same mark.
  for (int item : {4, 3, 2, 1, 0}) m.WriteFraSet(item).SetChecked(false);
  const auto fraction = NumberOf(s.SetFraction);
  for (const auto& [mark, item] : kPassMarks) {
    if (fraction && *fraction == mark) {
      m.WriteFraSet(item).SetChecked(true);
      m.SetPass(item).SetChecked(true);
    }
  }
  // 3. The covering style of text recall.
  for (int item : {1, 0, 2}) m.RSW(item).SetChecked(false);
  const auto style = NumberOf(s.ClickMode);
  if (style == 1.0) m.RSW(1).SetChecked(true);
  if (style == 2.0) m.RSW(0).SetChecked(true);
  if (style == 3.0) m.RSW(2).SetChecked(true);
  // 4. The tab marker is under the saved mode's tab since the mode was restored (step 24).
  // 5, 6. Video playback's "自动跳转下一课" follows sentence study's.
  RestoreField(71);
  RestoreField(72);
  m.htm(1).SetChecked(m.AutoNextLesson->Checked());
  // 7.
  form.SetFocusTimer->setEnabled(true);
  // 8, 9. Highlighted key sentences take the template's back colour: the page's while
  // highlighting is off.
  RestoreField(39);
  DrawnLabel& token = form.AllWordTextLabel(0);
  token.SetBackStyle(1);
  token.SetBackColor(s.TM25 == kKeySentenceHighlightOff && form.AllWordTextPicture ? form.AllWordTextPicture->BackColor()
                                                                                 : s.SenColor);
  token.SetBackStyle(0);
  // 10. A mode outside 0 to 3 ticks no item.
  RestoreField(62);
  for (int i = 0; i <= 3; ++i) {
    m.WordPoint(i).SetChecked(i == s.WordStudyIndex);
    m.ClickListWord(i).SetChecked(i == s.WordStudyIndex);
  }
  // 11.
  RestoreField(63);
  const bool listHidden = s.CloseWord == 1;
  m.CloseWordList->SetCaption(listHidden ? QStringLiteral("显示生词列表") : QStringLiteral("隐藏生词列表"));
  if (MenuItem* studyMode = Named(m, "WordStudyMode")) studyMode->SetEnabled(!listHidden);
}

// 28. Group B: practice or test, then the study totals.
void StartUp::RestoreTestModeAndStudyTimes() {
  auto& s = app.state;
  int test = 0;
  RestoreWholeNumber(41, test);
  s.WriteTestMode = test != 0 ? 1 : 0;
  ApplyPracticeOrTest();
  for (int total = 73; total <= 75; ++total) RestoreField(total);
  app.Form1->Label1(elements::kSentenceReadingsTotal).SetCaption(NumberText(s.SpokenNum));
}

// The table of practice and test, shared with the menus; then what only the start-up does: the
// dictation test's progress group shown by a test in mode 4 or 11 (whose panel counters give way to
// it; left as it is in another mode), and the reverse-dictation banner, shown only for a sentence
// already passed.
void StartUp::ApplyPracticeOrTest() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  const bool test = s.WriteTestMode == 1;
  app.Form2->ShowPracticeOrTest();
  if (!test) form.Picture7(elements::kDictationProgressStrip).SetVisible(false);
  else if (s.ModeIndex == StudyMode::DictationTest || s.ModeIndex == StudyMode::ReverseDictation)
    form.Picture7(elements::kDictationProgressStrip).SetVisible(true);
  form.Picture7(elements::kReverseDoneBanner).SetVisible(test && s.S4.text() == QLatin1String("1"));
}

// 30. Group C.
void StartUp::RestoreHintOrder() {
  RestoreField(61);
  app.dictation().WriteCueOrder();
}

}  // namespace sundrel
