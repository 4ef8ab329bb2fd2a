// The hint actions on one word of fill-in dictation: the sequential hint (F6, "提示", a right click
// in the typing box while the panel shows) and the rows of the hint panel, with the charges each
// makes; the keys F1 to F5 are rows of the main window's key table (window/commands/word_keys.cpp). Every action looks the word HintWordIndex up first, so the hints
// describe the library entry of the token's base form.

#include "app/app.h"
#include "modes/dictation/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "tutorials/form19.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

constexpr qint32 kBlack = RGB(0, 0, 0);

// A token the hints act on: its sentence-study label carries the word pointer (it begins with a
// letter a to z).
bool IsHintWord(Form1& form, int index) {
  const DrawnLabel* word = form.SenWordLabel[index];
  return index >= 1 && word && word->MousePointer() == vbCustom;
}

bool IsPhrase(const QString& word) { return word.contains(u'-') || word.contains(u' '); }

}  // namespace

void Dictation::LookUpHintWord(bool getWord) {
  auto& s = app.state;
  WordLookup& words = app.words();
  if (getWord) words.GetWord();
  s.ParseTokenIndex = s.HintWordIndex;
  words.ParseSenWord();
  s.CurrentWord = s.ParsedBaseForm;
  words.FindCurrentWord();
}

void Dictation::OpenWordCard() {
  WordLookup& words = app.words();
  words.FindCurrentWord();
  words.ReadWord();
  app.wordCard().WordPictureSet();
  app.wordCard().ShowWordPicture();
  words.SetWordNavEnabled();
}

void Dictation::NextLetterCount() {
  auto& s = app.state;
  s.wnt += 1;
  if (s.wnt > app.wordCard().WordEnglishText().size()) s.wnt = 1;
}

void Dictation::GoOnToNextSentence() {
  ModeControl& modes = app.modes();
  if (app.Form1->SenNextCommand->Enabled()) {
    modes.SenNextCommand_Click();
  } else {
    modes.SenBegainCommand_Click();
  }
}

// ---- The sequential hint

void Dictation::SetCueNum() {
  auto& s = app.state;
  const Loose positions[] = {s.ah1, s.ah2, s.ah3, s.ah4, s.ah5};
  // From the last position to the first, so that the earliest placeholder wins.
  for (int position = 5; position >= 1; --position) {
    for (int k = 1; k <= 5; ++k) {
      if (positions[k - 1] == position && !HintGiven(k)) s.CueStep = position;
    }
  }
}

void Dictation::tbm() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const bool test = s.WriteTestMode == 1;
  const int step = s.CueStep;
  auto smallCharge = [&] {
    if (test) ChargeCuePenalty();
  };
  if (step == 6) {
    s.CueStep = 0;
    if (s.ModeIndex == StudyMode::DictationTest) {
      if (!test) WritWordNext();
      ++CueCycleCount;
      form.Picture7(elements::kHintButtonTip).SetVisible(false);
    } else if (s.ModeIndex == StudyMode::ReverseDictation) {
      if (!test) RevealPointedWord();
    } else if (s.ModeIndex == StudyMode::ByEar) {
      if (DrawnLabel* word = form.ClickWordLabel[s.HintWordIndex]) {
        word->SetForeColor(kBlack);
        word->SetBackColor(form.AllWordTextPicture->BackColor());
      }
      if (DrawnLine* line = form.ClickWordLine[s.HintWordIndex]) line->SetVisible(false);
      form.WordCuePicture->SetVisible(false);
    }
    return;
  }
  if (step < 1 || step > 5) return;
  if (s.ah1 == step) {
    SetCueChineseLabel();
    SetCueWidth();
    smallCharge();
  } else if (s.ah2 == step) {
    s.wnt += 1;
    SetCueFristLabel();
    SetCueWidth();
    smallCharge();
  } else if (s.ah3 == step) {
    SetWordReadLabel();
    app.words().ReadWord();
    smallCharge();
  } else if (s.ah4 == step) {
    SetCuePronLabel();
    SetCueWidth();
    smallCharge();
  } else if (s.ah5 == step) {
    // Reverse dictation: the pointed word's letters show on its cover.
    if (s.ModeIndex == StudyMode::ReverseDictation) {
      if (DrawnLabel* word = PointedWord()) word->SetForeColor(kBlack);
    }
    SetCueWordTextLabel();
    SetCueWidth();
    ChargeWordCue();
  }
}

void Dictation::StepWordCue() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1.
  if (!IsHintWord(form, s.HintWordIndex)) return;
  // 2.
  LookUpHintWord(false);
  form.WordCuePicture->SetVisible(true);
  PlaceTipBubbles();
  // 3, 4.
  NextCueStep();
  // 5.
  MoveCuePanelUnderWord();
  KeepCuePanelInside();
}

void Dictation::NextCueStep() {
  SetCueNum();
  bool anyPlaceholder = false;
  for (int k = 1; k <= 5; ++k) anyPlaceholder = anyPlaceholder || !HintGiven(k);
  if (!anyPlaceholder) app.state.CueStep = 6;
  tbm();
}

// ---- The rows of the panel

void Dictation::WordCueImage_MouseUp(int k, int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.ModeIndex == StudyMode::DictationTest && form.Text1(elements::kDictationSentenceBox).Visible()) ReturnWrite();
  form.Picture7(elements::kWordHintTip).SetVisible(false);
  form.Picture7(elements::kWordLabelTip).SetVisible(false);
  if (!IsHintWord(form, s.HintWordIndex)) return;
  const bool test = s.WriteTestMode == 1;
  auto smallCharge = [&] {
    if (test) ChargeCuePenalty();
  };
  auto show = [&] {
    form.WordCuePicture->SetVisible(true);
    PlaceTipBubbles();
  };
  switch (k) {
    case 1:
      LookUpHintWord(true);
      SetCueChineseLabel();
      SetCueWidth();
      KeepCuePanelInside();
      smallCharge();
      return;
    case 2:
      LookUpHintWord(true);
      show();
      NextLetterCount();
      SetCueFristLabel();
      SetCueWidth();
      KeepCuePanelInside();
      smallCharge();
      return;
    case 3:
      LookUpHintWord(true);
      show();
      SetWordReadLabel();
      app.words().ReadWord();
      smallCharge();
      return;
    case 4:
      if (button == vbRightButton) {
        OpenForm19();
        return;
      }
      LookUpHintWord(true);
      show();
      SetCuePronLabel();
      SetCueWidth();
      KeepCuePanelInside();
      smallCharge();
      return;
    case 5:
      if (button == vbRightButton) {
        // The word card of the word last parsed, without a new look-up.
        s.CurrentWord = s.ParsedBaseForm;
        OpenWordCard();
        return;
      }
      s.InputMethodCode = 9;
      ++WordCueClickCount;
      if (form.CueWordTextLabel->Caption() != app.wordCard().WordEnglishText()) {
        WordHintFirstStage();
        if (s.ModeIndex == StudyMode::DictationTest && test) ChargeWordCue();
      } else {
        WordHintSecondStage();
      }
      return;
    default: return;
  }
}

void Dictation::WordHintFirstStage() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  LookUpHintWord(true);
  form.WordCuePicture->SetVisible(true);
  PlaceTipBubbles();
  SetCueWordTextLabel();
  SetCueWidth();
  KeepCuePanelInside();
  // The two tips under the panel, during the first starts and the first three times.
  const PictureBox& panel = *form.WordCuePicture;
  PictureBox& again = form.Picture7(elements::kWordHintTip);
  PictureBox& phrase = form.Picture7(elements::kWordLabelTip);
  for (PictureBox* tip : {&again, &phrase}) tip->Move(panel.Left(), panel.Top() + panel.Height() + 45 * r);
  const bool practice = s.WriteTestMode == 0;
  const bool filling = s.ModeIndex == StudyMode::DictationTest || s.ModeIndex == StudyMode::ReverseDictation;
  if (WordCueClickCount <= 3 && s.StartCount < 5 && ((filling && practice) || s.ModeIndex == StudyMode::ByEar))
    again.SetVisible(true);
  if (IsPhrase(app.wordCard().WordEnglishText())) {
    ++PhraseCueCount;
    if (PhraseCueCount <= 3 && s.StartCount < 5 && (filling || s.ModeIndex == StudyMode::ByEar)) phrase.SetVisible(true);
  }
}

void Dictation::WordHintSecondStage() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  form.Picture7(elements::kWordHintTip).SetVisible(false);
  form.Picture7(elements::kWordLabelTip).SetVisible(false);
  if (s.ModeIndex == StudyMode::DictationTest && s.WriteTestMode == 0) WritWordNext();
}

void Dictation::OpenForm19() { app.Form19->Show(app.Form1.Get()); }

}  // namespace sundrel
