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
#include "modes/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/logging.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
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

// Picture7 elements and Label1 elements the slots show, hide or read.
constexpr int kByEarNextTip = 57;            // mode 8: "点击页面空白处可以进入下一句"
constexpr int kWordBrowseMeaningBox = 62;
constexpr int kByEarPointerFrame = 31;       // ModeShape
constexpr int kByEarTipOutline = 32;         // ModeShape
constexpr int kByEarNextTipText = 261;       // Label1
constexpr qint32 kBlack = 0;

const QString kExitFullScreen = QStringLiteral("退出全屏");

bool IsPhrase(const QString& text) { return text.contains(u' ') || text.contains(u'-'); }

// Mode 8: the whole sentence uncovered, or covered again once nothing is covered any more.
void RevealWholeSentence(App& app, Form1& form) {
  const SharedState& s = app.state;
  if (s.ModeIndex != StudyMode::ByEar) return;
  if (form.RecallAllShown) {
    app.exercises().ClickModeRest();
    return;
  }
  for (int i = 1; i <= s.SenWordCount; ++i) {
    form.ClickWordLabel(i).SetBackColor(form.AllWordTextPicture->BackColor());
    form.ClickWordLabel(i).SetForeColor(kBlack);
    form.ClickWordLine(i).SetVisible(false);
  }
  form.ModeShape(kByEarPointerFrame).SetVisible(false);
  PictureBox& tip = form.Picture7(kByEarNextTip);
  tip.SetVisible(true);
  Label& text = form.Label1(kByEarNextTipText);
  text.SetCaption(QStringLiteral("点击页面空白处可以进入下一句"));
  tip.SetWidth(text.Width() + 150 * s.DpiRatio);
  form.ModeShape(kByEarTipOutline).SetWidth(tip.Width());
}

// Reverse dictation: the covered words show their text, black on the cover colour.
void ShowCoveredReverseWords(App& app, Form1& form) {
  app.dictation().SetShowEnglish();
  const qint32 cover = form.Label1(elements::kEnglishCover).BackColor();
  for (int i = 1; i <= app.state.SenWordCount; ++i) {
    if (form.BackLabel(i).BackColor() == cover) form.BackLabel(i).SetForeColor(kBlack);
  }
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
      form.Picture7(kWordBrowseMeaningBox).SetVisible(true);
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

void WordDictionary(App& app, Form1& form) {
  SharedState& s = app.state;
  if (IsPhrase(form.Label1(elements::kWordBrowsingHeadword).Caption())) app.wordCard().WordPictureSet();
  s.CurrentDic = s.CurrentWord;
  app.words().FindDic();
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

// The jumps from a held word to word browsing (mode 6) or word fill-in (mode 9), in the order
// every jump takes: first steps, reading, the mode, the focus, the tab marks, the entry step, the
// notice, the boxes hidden, the last steps.
struct WordJump {
  Slot slot;
  enum class Reading { Always, WhenAsked, None } reading;
  int mode;
  enum class Focus { ModeControl, WordBrowseBox, FillInBox } focus;
  bool intoRecord;    // entry step IntoRecord
  bool intoWordMode;  // entry step IntoWordMode
  elements::Picture7 notice;
  bool hideLevelBoxes;
  bool sck;
  bool dictionary;  // start slot 38 at the end
};

constexpr WordJump kWordJumps[] = {
    {Slot::kPageWordToBrowsing, WordJump::Reading::Always, StudyMode::WordBrowsing, WordJump::Focus::ModeControl,
     false, false, elements::kWordBrowsingReturnTip, false, false, false},
    {Slot::kListWordToBrowsing, WordJump::Reading::Always, StudyMode::WordBrowsing, WordJump::Focus::WordBrowseBox,
     true, false, elements::kWordBrowsingReturnTip, true, false, false},
    {Slot::kListWordToFillIn, WordJump::Reading::WhenAsked, StudyMode::SentenceFillIn, WordJump::Focus::FillInBox,
     false, true, elements::kFillInReturnTip, true, false, false},
    {Slot::kCardWordToFillIn, WordJump::Reading::Always, StudyMode::SentenceFillIn, WordJump::Focus::FillInBox,
     false, false, elements::kFillInReturnTip, false, true, false},
    {Slot::kCardWordToBrowsing, WordJump::Reading::Always, StudyMode::WordBrowsing, WordJump::Focus::WordBrowseBox,
     false, false, elements::kWordBrowsingReturnTip, false, true, true},
    {Slot::kCurrentWordToBrowsing, WordJump::Reading::None, StudyMode::WordBrowsing, WordJump::Focus::WordBrowseBox,
     false, false, elements::kWordBrowsingReturnTip, false, true, true},
};

void JumpToWordMode(App& app, Form1& form, const WordJump& jump) {
  SharedState& s = app.state;
  ModeControl& modes = app.modes();
  if (jump.slot == Slot::kPageWordToBrowsing) {
    SelectPressedWord(app, form);
    form.Timer25[Slot::kWordDictionary]->setEnabled(true);
  }
  const bool asked = app.Form2->CurrentWordRead && app.Form2->CurrentWordRead->Checked();
  if (jump.reading == WordJump::Reading::Always || (jump.reading == WordJump::Reading::WhenAsked && asked))
    app.words().ReadWord();
  s.ModeIndex = jump.mode;
  modes.ModeSelect();
  switch (jump.focus) {
    case WordJump::Focus::ModeControl: modes.SetFoc(); break;
    case WordJump::Focus::WordBrowseBox: form.Text1(3).SetFocus(); break;
    case WordJump::Focus::FillInBox: form.CurrentWordWriteText->SetFocus(); break;
  }
  modes.MarkModeTab(s.ModeIndex);
  if (jump.intoRecord) app.words().IntoRecord();
  if (jump.intoWordMode) app.words().IntoWordMode();
  form.Picture7(jump.notice).SetVisible(true);
  form.Picture7(elements::kSentenceTipBox).SetVisible(false);
  if (jump.hideLevelBoxes) {
    form.Picture7(elements::kListLevelStrip).SetVisible(false);
    form.Picture7(elements::kListExamTag).SetVisible(false);
  }
  if (jump.sck) modes.sck();
  if (jump.dictionary) form.Timer25[Slot::kWordDictionary]->setEnabled(true);
  if (jump.slot == Slot::kPageWordToBrowsing || jump.sck) modes.SetFoc();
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
    case Slot::kByEarRevealOnHold: RevealWholeSentence(app, form); return;
    case Slot::kReverseSentenceHint: ShowCoveredReverseWords(app, form); return;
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
    case Slot::kSpellingNextRepeat: app.dictation().WriteNextText(); return;
    case Slot::kSpellingDeleteRepeat: app.dictation().WriteBackText(); return;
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
    case Slot::kWordDictionary: WordDictionary(app, form); return;
    case Slot::kListWordToFillIn:
    case Slot::kCardWordToFillIn:
    case Slot::kPageWordToBrowsing:
    case Slot::kListWordToBrowsing:
    case Slot::kCardWordToBrowsing:
    case Slot::kCurrentWordToBrowsing:
      for (const WordJump& jump : kWordJumps) {
        if (jump.slot == row.slot) JumpToWordMode(app, form, jump);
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
