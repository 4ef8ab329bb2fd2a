// The actions of the delayed-action array Timer25 and of the window's single timers.
//
// Every slot shares the one tick handler; the slot's row of Form1::TimerSlotTable says how long it
// waits and whether it repeats. A slot that does not repeat has stopped itself when its action
// begins (it is single-shot), so it acts once per start even when the action opens a message box
// during which further ticks are delivered. A hold slot is started by a mouse-down and stopped by
// the mouse-up, so its action runs only when the button is still down when the time is up.

#include "app/app.h"
#include "media/chinese_speech.h"
#include "media/playback.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/logging.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "modes/word_jumps.h"
#include "presentation/current_sentence.h"
#include "presentation/word_flow.h"
#include "stats/statistics.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using Slot = Form1::Timer25Slot;

// The unnamed Picture7 element a slot shows.
constexpr qint32 kBlack = 0;

const QString kExitFullScreen = QStringLiteral("退出全屏");

// Reverse dictation: the covered words show their text, black on the cover colour.
void ShowCoveredReverseWords(App& app) {
  app.dictation().SetShowEnglish();
  app.dictation().ColourCoveredWords(kBlack);
}

// Word browsing: the word read again until WordReadCount, then the sentence or the next word.
void NextWordReading(App& app, Form1& form) {
  SharedState& s = app.state;
  // The count belongs to the word it was counted for: a word taken before its count was
  // reached must not shorten the next word's cycle.
  if (s.CurrentWord != form.PlayStateWord) {
    s.PlayStateNum = 0;
    form.PlayStateWord = s.CurrentWord;
  }
  s.PlayStateNum += 1;
  if (s.PlayStateNum < s.WordReadCount) {
    app.words().ReadWord();
    return;
  }
  s.NoteReadSen = true;
  s.PlayStateNum = 0;
  if (!app.Form2->RecordModeReadSet(0).Checked()) {
    s.PickReadSen = true;
    app.modes().SenPlayCommand_Click();
    if (s.WordAutoMode) {
      form.Label1(elements::kWordBrowsingMeaning).SetForeColor(kBlack);
      form.Label1(elements::kWordBrowsingMeaning).SetCaption(app.wordCard().WordChineseText());
      form.RichTextBox5->SetVisible(true);
      form.Picture7(elements::kDictionaryFrame).SetVisible(true);
      form.VoiceChineseTextLabel->SetVisible(true);
      form.Label1(elements::kWordBrowsingChineseCover).SetVisible(false);
    }
  } else if (s.WordAutoMode) {
    if (form.Command1->Enabled()) {
      app.words().Command1_Click();
    } else {
      app.words().Command6_Click();
    }
    app.words().WordView();
  }
}

// Word browsing: the sentence read again until RecordReadCount, then the next word or the Chinese.
void WordSentenceRepeat(App& app, Form1& form) {
  SharedState& s = app.state;
  if (s.CurrentReadCount < s.RecordReadCount) {
    app.media().VoiceSetPosition();
    app.media().VoicePlay();
    form.ReadTimer->setEnabled(true);
    app.media().CloseTimer();
  } else if (s.TM14 == QLatin1String("0")) {
    app.exercises().WordNextSen();
  } else {
    app.Form16->Command1_Click();
  }
}

void ListHoverReading(App& app, Form1& form) {
  app.fullText().WordInLesson();
  app.words().ReadWord();
  form.WordReadImage(app.state.ListWordIndex).LoadPicture(app.Path(QStringLiteral("Bitmap\\Read_1.gif")));
  form.Timer25[Slot::kListSpeakerAtRest]->setEnabled(true);
}

void WholeLessonBack(App& app) {
  app.state.ShowLessonMode = 0;
  Form2& menus = *app.Form2;
  menus.ShowTextMode(0).SetChecked(true);
  menus.ShowTextMode(1).SetChecked(false);
  for (MenuItem* item : {menus.ShowKeySen, menus.SetKeySen}) {
    if (item) item->SetEnabled(true);
  }
  for (int i = 0; i <= 2; ++i) menus.ymk(i).SetEnabled(true);
}

void FullScreenVideoAgain(App& app, Form1& form) {
  Form2& menus = *app.Form2;
  const bool fullScreen = menus.AllScreen && menus.AllScreen->Caption() == kExitFullScreen;
  if (form.Option3->Value() || app.state.ModeIndex != StudyMode::Video || !fullScreen) return;
  if (app.video().FullScreenToolBar()) {
    menus.AllBar();
  } else {
    menus.AllScr();
  }
  app.video().xdp();
}

// Slot 39's own first steps: the pressed full-text token becomes the current word, its sentence
// the current sentence, and exactly that sentence is underlined.
void SelectPressedWord(App& app, Form1& form) {
  SharedState& s = app.state;
  Form2& menus = *app.Form2;
  if (s.ModeIndex == StudyMode::Video && menus.AllScreen && menus.AllScreen->Caption() == kExitFullScreen) menus.xxcc();
  if (s.ModeIndex == StudyMode::Mini) app.frame().MiniClose();
  s.WordPessMode = true;
  s.NoteReadSen = false;
  auto caption = [&form](int k) { return form.AllWordTextLabel(k).Caption(); };
  auto isEndToken = [&form](int k) { return page::IsEndToken(form.AllWordTextLabel(k)); };
  // A mark selects the word before it; the opening mark of a sentence the word after it.
  if (!word_flow::IsWord(caption(s.nzc))) s.nzc += isEndToken(s.nzc - 1) ? 1 : -1;
  s.AllCurrentWord = s.nzc;
  form.Picture7(elements::kLookUpTip).SetVisible(false);
  for (int k = 1; k <= s.AllWordCount; ++k) form.AllWordLine(k).SetVisible(false);
  int e = s.nzc;
  for (int k = s.nzc; k <= s.AllWordCount; ++k) {
    form.AllWordLine(k).SetVisible(true);
    e = k;
    if (isEndToken(k)) break;
  }
  int sentence = 0;
  for (int k = 1; k <= e; ++k) {
    if (caption(k).endsWith(u'#')) ++sentence;
  }
  s.f = sentence;
  int b = 0;
  for (int k = s.nzc; k >= 1; --k) {
    form.AllWordLine(k).SetVisible(true);
    if (isEndToken(k)) {
      b = k;
      break;
    }
  }
  app.presentation().ShowCurrentSen();
  const int t = s.nzc - b;
  s.ParseTokenIndex = t;
  app.words().ParseSenWord();
  app.fullText().SetAllKeyWord();
  s.PickedWordIndex = t;
  app.words().GetWord();
  form.ReadTimer->setEnabled(false);
  s.ParseTokenIndex = t;
  app.words().ParseSenWord();
  s.CurrentWord = s.ParsedBaseForm;
  app.words().FindCurrentWord();
  app.media().VoicePause();
}

// The jumps from a held word to word browsing (mode 6) or word fill-in (mode 9) (modes/word_jumps.h);
// the full-text word's jump first makes the pressed word and its sentence current.
struct HeldWordJump {
  Slot slot;
  WordJump jump;
};

using Reading = WordJump::Reading;
using Focus = WordJump::Focus;
constexpr HeldWordJump kWordJumps[] = {
    {Slot::kPageWordToBrowsing,
     {false, Reading::Always, StudyMode::WordBrowsing, Focus::ModeControl, false, false,
      elements::kWordBrowsingReturnTip, false, false, false, true}},
    {Slot::kListWordToBrowsing,
     {false, Reading::Always, StudyMode::WordBrowsing, Focus::WordBrowseBox, true, false,
      elements::kWordBrowsingReturnTip, true, false, false, false}},
    {Slot::kListWordToFillIn,
     {false, Reading::WhenAsked, StudyMode::SentenceFillIn, Focus::FillInBox, false, true, elements::kFillInReturnTip,
      true, false, false, false}},
    {Slot::kCardWordToFillIn,
     {false, Reading::Always, StudyMode::SentenceFillIn, Focus::FillInBox, false, false, elements::kFillInReturnTip,
      false, true, false, true}},
    {Slot::kCardWordToBrowsing,
     {false, Reading::Always, StudyMode::WordBrowsing, Focus::WordBrowseBox, false, false,
      elements::kWordBrowsingReturnTip, false, true, true, true}},
    {Slot::kCurrentWordToBrowsing,
     {false, Reading::None, StudyMode::WordBrowsing, Focus::WordBrowseBox, false, false,
      elements::kWordBrowsingReturnTip, false, true, true, true}},
};

void JumpFromHeldWord(App& app, Form1& form, const HeldWordJump& held) {
  if (held.slot == Slot::kPageWordToBrowsing) {
    SelectPressedWord(app, form);
    form.Timer25[Slot::kWordDictionary]->setEnabled(true);
  }
  JumpToWordMode(app, held.jump);
}

}  // namespace

void ModeControl::Timer25_Timer(int index) {
  // The array goes with the window; a tick that comes after the window was unloaded must not load
  // it again, and an index outside the array names no slot.
  if (!app.Form1.IsLoaded() || index < 0 || index >= Form1::kTimer25Count) return;
  Form1& form = *app.Form1;
  const Form1::TimerSlotRow& row = Form1::TimerSlotTable[index];
  switch (row.slot) {
    case Slot::kFillInSentenceHint: app.dictation().WriteCueMode(); return;
    case Slot::kByEarRevealOnDouble:
    case Slot::kByEarRevealOnHold: app.exercises().ToggleWholeSentence(); return;
    case Slot::kReverseSentenceHint: ShowCoveredReverseWords(app); return;
    case Slot::kHideFirstNotices:
      for (auto i : elements::kFirstNotices) form.Picture7(i).SetVisible(false);
      return;
    case Slot::kVideoWindowBack: app.video().SetVideoFormPos(); return;
    case Slot::kWordSoundOpen: app.media().WordSoundOpen(); return;
    case Slot::kHideEndHints:
      form.Picture7(elements::kLessonEndHint).SetVisible(false);
      form.Picture7(elements::kVideoLessonEndHint).SetVisible(false);
      return;
    case Slot::kFillInNextSentence:
      // Acted on 150 ms after the press, not at the release.
      form.WriteCommand(4).SetVisible(false);
      if (form.SenNextCommand->Enabled()) {
        SenNextCommand_Click();
      } else {
        SenBegainCommand_Click();
      }
      return;
    case Slot::kBlankWordCurrent:
      if (app.state.ModeIndex != StudyMode::DictationTest) return;
      app.state.ParseTokenIndex = app.state.CurrentBlankIndex;
      app.words().ParseSenWord();
      app.state.CurrentWord = app.state.ParsedBaseForm;
      return;
    case Slot::kHintWordReading:
    case Slot::kByEarWordLoop: app.words().ReadWord(); return;
    case Slot::kNextWordReading: NextWordReading(app, form); return;
    case Slot::kWordSentenceRepeat: WordSentenceRepeat(app, form); return;
    case Slot::kListSpeakerAtRest:
      form.WordReadImage(app.state.ListWordIndex).LoadPicture(app.Path(QStringLiteral("Bitmap\\Read_0.gif")));
      return;
    case Slot::kListHoverReading: ListHoverReading(app, form); return;
    case Slot::kSpellingNextRepeat: app.dictation().HeldSpellingTick(5); return;
    case Slot::kSpellingDeleteRepeat: app.dictation().HeldSpellingTick(4); return;
    case Slot::kSpellingNextHold: form.Timer25[Slot::kSpellingNextRepeat]->setEnabled(true); return;
    case Slot::kSpellingDeleteHold: form.Timer25[Slot::kSpellingDeleteRepeat]->setEnabled(true); return;
    case Slot::kStudySecond: app.stats().mbw(); return;
    case Slot::kReadAloudSecond: app.stats().mbl(); return;
    case Slot::kWholeLessonBack: WholeLessonBack(app); return;
    case Slot::kVideoLayoutAgain: FullScreenVideoAgain(app, form); return;
    case Slot::kHideWordCard:
      if (!app.state.WordEditMode) app.wordCard().HideWordPictureForm();
      return;
    case Slot::kFirstSentencePlay:
      // Two calls: the second starts the reading afresh once more.
      SenPlayCommand_Click();
      SenPlayCommand_Click();
      return;
    case Slot::kFillInFillHold: form.Timer25[Slot::kFillInFillRepeat]->setEnabled(true); return;
    case Slot::kFillInFillRepeat: app.dictation().HeldFillTick(); return;
    case Slot::kFitWordCard: app.wordCard().FitToContents(); return;
    case Slot::kWordDictionary: app.words().ShowCurrentWordEntry(); return;
    case Slot::kListWordToFillIn:
    case Slot::kCardWordToFillIn:
    case Slot::kPageWordToBrowsing:
    case Slot::kListWordToBrowsing:
    case Slot::kCardWordToBrowsing:
    case Slot::kCurrentWordToBrowsing:
      for (const HeldWordJump& held : kWordJumps) {
        if (held.slot == row.slot) JumpFromHeldWord(app, form, held);
      }
      return;
    case Slot::kSpare2:
    case Slot::kSpare19:
    case Slot::kSpare24:
    case Slot::kSpare25:
    case Slot::kSpare30:
    case Slot::kSpare34:
    case Slot::kSpare35: return;
  }
}

// ---- The single timers. Like the slots, each goes quiet once its window is unloaded.

void ModeControl::Timer11_Timer() {
  if (!app.Form1.IsLoaded()) return;
  app.media().VoicePause();
}

void ModeControl::Timer16_Timer() {
  if (!app.Form1.IsLoaded()) return;
  app.Form1->Timer17->setEnabled(true);
}

void ModeControl::Timer17_Timer() {
  if (!app.Form1.IsLoaded()) return;
  app.dictation().HeldDeleteTick();
}

void ModeControl::Timer18_Timer() {
  if (!app.Form1.IsLoaded()) return;
  app.Form1->WriteWordText->SetFocus();
}

void ModeControl::Timer19_Timer() {
  if (!app.Form1.IsLoaded()) return;
  SenPlayCommand_Click();
  app.Form1->ReadTimer->setEnabled(false);
  app.media().VoicePause();
}

void ModeControl::Timer20_Timer() {
  if (!app.Form1.IsLoaded()) return;
  app.dictation().AutoCue();
}

}  // namespace sundrel
