// New-word navigation across the sentences of the lesson: the next and previous new word, back to
// the first one, on to the next lesson, and the move to a new word elsewhere in the lesson.

#include "app/app.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "presentation/current_sentence.h"
#include "presentation/elements_by_index.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

// The next full-text token from `from` in steps of `step` whose colour is the new-word colour;
// 0 when none lies within 1..count.
int NextNewWord(const Form1& form, int from, int step, int count, qint32 colour) {
  const auto tokens = ElementsByIndex(form.AllWordTextLabel, count);
  for (int k = from + step; k >= 1 && k <= count; k += step) {
    if (tokens[k] && tokens[k]->ForeColor() == colour) return k;
  }
  return 0;
}

}  // namespace

void WordLookup::GoToWord() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  // 1.
  for (auto tip : {elements::kFillInWordDoneBubble, elements::kFillInReturnTip, elements::kWordBrowsingReturnTip})
    form.Picture7(tip).SetVisible(false);
  // 2 to 4. The word's sentence: its end token, its number, the end token before it.
  const auto tokens = ElementsByIndex(form.AllWordTextLabel, s.AllWordCount);
  auto caption = [&tokens](int k) { return tokens[k] ? tokens[k]->Caption() : QString(); };
  int e = s.AllWordIndex;
  while (e < s.AllWordCount && !caption(e).startsWith(u'#')) ++e;
  int sentence = 0;
  for (int k = 1; k <= e; ++k) {
    if (caption(k).endsWith(u'#')) ++sentence;
  }
  int b = s.AllWordIndex;
  while (b >= 1 && !caption(b).startsWith(u'#')) --b;
  b = std::max(b, 0);
  // 5, 6. The sentence is shown, placed at its start and paused: moving to a word plays nothing.
  s.f = sentence;
  app.presentation().ShowCurrentSen();
  app.media().VoiceSetPosition();
  app.media().VoicePause();
  form.ReadTimer->setEnabled(false);
  // 7 to 9.
  s.ParseTokenIndex = s.AllWordIndex - b;
  const auto words = ElementsByIndex(form.SenWordLabel, s.SenWordCount);
  const qint32 plain = form.SenWordLabel(0).ForeColor();
  s.CurrentWriteIndex = s.ParseTokenIndex;
  while (s.CurrentWriteIndex <= s.SenWordCount &&
         !(words[s.CurrentWriteIndex] && words[s.CurrentWriteIndex]->ForeColor() != plain)) {
    ++s.CurrentWriteIndex;
  }
  ShowCurrentWord();
  // 10. i again; n and the counters' places stay.
  form.CurrentWordIndex->SetCaption(QString::number(CountNewWords(s.AllWordIndex)));
  const QString counter = form.CurrentWordIndex->Caption() + " / " + form.WordCountLabel->Caption();
  form.Label1(elements::kFillInWordCounter).SetCaption(counter);
  form.Label1(elements::kWordBrowsingCounter).SetCaption(counter);
  SetSteps();
  // 11, 12.
  s.pmo = 0;
  if (!form.Command1->Enabled() && s.ModeIndex == StudyMode::SentenceFillIn) {
    form.Picture7(elements::kLessonEndHint).SetVisible(true);
    form.Timer25[Form1::kHideEndHints]->setEnabled(true);
  }
}

// The step of the next and previous new word: false, with nothing changed, when there is no new
// word that way.
bool WordLookup::StepToNewWord(int step) {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return false;
  Form1& form = *loaded;
  auto& s = app.state;
  s.NoteReadSen = false;
  // 2, 3.
  const int target = NextNewWord(form, s.AllWordIndex, step, s.AllWordCount, s.WordColor);
  if (target == 0) return false;
  s.AllWordIndex = target;
  GoToWord();
  // 4, 5.
  if (s.ModeIndex == StudyMode::SentenceFillIn) form.CurrentWordWriteText->SetFocus();
  form.Command9->SetEnabled(true);
  app.library().SetCurrentNext();
  return true;
}

void WordLookup::Command1_Click() {
  if (!StepToNewWord(1)) return;
  Form1& form = *app.Form1;
  form.Picture7(elements::kWordBrowseFirstNotice).SetVisible(false);
  form.Picture7(elements::kFillInFirstNotice).SetVisible(false);
  // 6, 7.
  if (!form.Command1->Enabled()) {
    form.Picture7(elements::kLessonEndHint).SetVisible(true);
    form.Timer25[Form1::kHideFirstNotices]->setEnabled(true);
  }
  if (app.state.ModeIndex == StudyMode::WordBrowsing) WordView();
}

void WordLookup::Command5_Click() {
  if (!StepToNewWord(-1)) return;
  if (app.state.ModeIndex == StudyMode::WordBrowsing) WordView();
}

void WordLookup::Command6_Click() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  auto& s = app.state;
  s.NoteReadSen = false;
  const MenuItem* autoNext = app.Form2->AutoNextLesson;
  if (autoNext && autoNext->Checked()) {
    app.library().IntoNextLesson();
  } else if (loaded->WordCountLabel->Caption() != QStringLiteral("0")) {
    WordFrist();
  }
  if (s.ModeIndex == StudyMode::WordBrowsing) WordView();
}

void WordLookup::WordFrist() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  auto& s = app.state;
  s.NoteReadSen = false;
  s.AllWordIndex = 0;
  form.CurrentWordIndex->SetCaption(QStringLiteral("0"));
  Command1_Click();
  app.library().SetCurrentNext();
  form.Picture7(elements::kWordBrowseFirstNotice).SetVisible(false);
  form.Picture7(elements::kFillInFirstNotice).SetVisible(false);
}

}  // namespace sundrel
