// Reverse dictation (mode 11), the panel's buttons and mouse and its sequential hint
// step SetBackLabel. In practice mode the mouse does what the keyboard does; in test
// mode every mouse input that would put letters into the box is refused.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/word_flow.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using Slot = Form1::Timer25Slot;

constexpr int kFirstButton = 0, kBackButton = 1, kNextButton = 2, kReadButton = 3, kHintButton = 4,
              kRedoButton = 5, kFirstNotice = 6, kFillButton = 7;

bool CardShown(App& app) {
  const auto* card = app.wordCard().Window.IfLoaded();
  return card && card->isVisible();
}

}  // namespace

// ---- The hint panel of reverse dictation

void Dictation::ResetBackCuePanel() {
  // Starts the hints afresh for the pointed word. wnt may still hold the count of right leading
  // letters that WrongBackWord stored for an earlier attempt.
  auto& s = app.state;
  s.HintWordIndex = s.BackPointIndex;
  s.CueStep = 0;
  s.wnt = 0;
  ResetCuePanel();
}

// The box lies inside the typing area, which lies inside BackModePicture, so the left edge adds up
// all three offsets.
void Dictation::PlaceCuePanelAtBackText() {
  auto& form = app.Form1.Get();
  const PictureBox& group = form.Picture7(elements::kReverseTypingArea);
  form.WordCuePicture->SetLeft(form.BackModePicture->Left() + group.Left() + form.BackText->Left() - 15);
  form.WordCuePicture->SetTop(group.Top() + 1515 * app.state.DpiRatio);
  KeepCuePanelInside();
}

// An index without a label leaves the panel where it was.
void Dictation::PlaceCuePanelUnderBackWord(int index) {
  auto& form = app.Form1.Get();
  const DrawnLabel* word = form.BackLabel[index];
  if (!word) return;
  form.WordCuePicture->SetLeft(form.BackModePicture->Left() + word->Left());
  form.WordCuePicture->SetTop(word->Top() + word->Height() + 1105 * app.state.DpiRatio);
  KeepCuePanelInside();
}

// With underWord the place comes from CueClickIndex, so the caller must store the clicked label
// there first.
void Dictation::OpenBackCuePanel(bool underWord) {
  ResetBackCuePanel();
  if (underWord) {
    PlaceCuePanelUnderBackWord(CueClickIndex);
  } else {
    PlaceCuePanelAtBackText();
  }
  app.Form1->WordCuePicture->SetVisible(true);
}

// Goes one hint further for the pointed word and does nothing without one. BackCueAnchor decides
// the place: the hint button, a right click in the box and a key press set it to 1 for the box,
// while a left click on a covered label sets 0 for that label.
void Dictation::SetBackLabel() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (!PointedWord()) return;
  // 1.
  form.Picture7(elements::kReversePointerMark).SetVisible(true);
  // 2.
  s.HintWordIndex = s.BackPointIndex;
  LookUpHintWord(false);
  form.WordCuePicture->SetVisible(true);
  // 3.
  NextCueStep();
  // 4.
  if (form.BackCueAnchor == 1) {
    PlaceCuePanelAtBackText();
  } else {
    PlaceCuePanelUnderBackWord(CueClickIndex);
  }
}

// ---- The buttons

void Dictation::BackModeCommand_MouseDown(int index, int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (index == kReadButton && button == vbRightButton && !form.Option3->Value()) app.Form2->RightMenu->Popup();
  if (index == kHintButton) {
    app.wordCard().HideWordPictureForm();
    s.InputMethodCode = 3;
    // The timer runs only while the button is held: BackModeCommand_MouseUp stops it, so a release
    // before the first tick leaves just the ordinary hint.
    form.Timer25[Slot::kReverseSentenceHint]->setEnabled(true);
  }
}

void Dictation::BackModeCommand_MouseMove(int index) {
  if (index == kFirstButton) ShowFirstSentenceTip();
}

// The first, back and next buttons call the handlers of other controls directly, which would
// bypass their disabled state; hence the Enabled tests.
void Dictation::BackModeCommand_MouseUp(int index, int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  ModeControl& modes = app.modes();
  form.BackText->SetFocus();
  HideFirstSentenceTip();
  switch (index) {
    case kFirstButton:
      if (form.SenBegainCommand->Enabled()) modes.SenBegainCommand_Click();
      break;
    case kBackButton:
      if (form.SenBackCommand->Enabled()) modes.SenBackCommand_Click();
      break;
    case kNextButton:
      if (form.SenNextCommand->Enabled()) modes.SenNextCommand_Click();
      break;
    case kReadButton: modes.SenPlayCommand_Click(); break;
    case kHintButton:
      form.BackCueAnchor = 1;
      form.Timer25[Slot::kReverseSentenceHint]->setEnabled(false);
      if (form.Picture7(elements::kCompletionBubble).Visible()) {
        app.commands().GoOn();
      } else if (PointedWord()) {
        // Without a pointed word (a finished sentence reopened by a right click) there is nothing
        // to hint at: no charge, and the free style goes on matching what is typed.
        s.BackPointMode = 1;
        BackCaption();
        s.HintWordIndex = s.BackPointIndex;
        SetBackLabel();
        ChargeCuePenalty();
      }
      if (form.BackText->Visible() && s.ModeIndex == StudyMode::ReverseDictation) form.BackText->SetFocus();
      break;
    case kRedoButton: BackToRest(); break;
    case kFirstNotice: app.library().SetFristCue(); break;
    case kFillButton:
      // The note comes first because FillBackWord may uncover the last word, and the completion
      // text is then chosen by InputMethodCode. For "cat" one click fills the whole word and the
      // next uncovers it; test mode refuses both.
      NoteFillInput(1);
      if (button == vbLeftButton) FillBackWord(true);
      break;
    default: break;
  }
}

// ---- The typing box, the word labels and the empty panel

void Dictation::BackText_MouseUp(int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  NoteFillInput(6);
  // Each left click adds one letter: "c", "ca", "cat". With the word right, a fourth click
  // uncovers it.
  if (button == vbLeftButton) FillBackWord(false);
  if (button != vbRightButton) return;
  form.BackCueAnchor = 1;
  if (form.Picture7(elements::kCompletionBubble).Visible()) {
    app.commands().GoOn();
    return;
  }
  form.Picture7(elements::kReversePointerMark).SetVisible(true);
  // An open panel goes on to its next hint; a closed one opens reset, at step 0.
  if (form.WordCuePicture->Visible()) {
    s.HintWordIndex = s.BackPointIndex;
    SetBackLabel();
  } else {
    OpenBackCuePanel(false);
  }
}

void Dictation::BackLabel_MouseUp(int index, int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  DrawnLabel* word = form.BackLabel[index];
  if (!word) return;
  // Stops the timer that BackLabel_MouseMove may have started on the way to this label.
  form.Timer25[Slot::kHideWordCard]->setEnabled(false);
  s.WordEditMode = false;
  if (button == vbRightButton) {
    if (word_flow::IsWord(word->Caption())) {
      // The word counts as covered again, so the sentence is no longer complete and its bubble
      // goes. BackPointIndex stays as it is: after a finished sentence of 5 words it is 6, which
      // means no pointed word until typing or a left click selects one.
      Cover(*word);
      app.wordCard().HideWordPictureForm();
      form.WordCuePicture->SetVisible(false);
      form.Picture7(elements::kCompletionBubble).SetVisible(false);
    }
    return;
  }
  if (button != vbLeftButton) return;
  app.wordCard().HideWordPictureForm();
  // Cover gives a label the custom pointer and RevealPointedWord takes it away, so uncovered words
  // go on to the lookup below.
  if (word->MousePointer() == vbCustom) {
    // 1. A covered word: the pointer style on it, the hint panel under it.
    s.InputMethodCode = 7;
    form.BackCueAnchor = 0;
    CueClickIndex = index;
    if (Covered(index)) {
      // Mode 1 must be set before the box is emptied. In mode 0 the change would match the empty
      // text as a prefix of the first covered word: a click on word 4 with word 2 still covered
      // would end up pointing at word 2.
      s.BackPointMode = 1;
      BackCaption();
      PointAt(index);
      form.Picture7(elements::kReversePointerMark).SetVisible(true);
      form.BackText->SetText(QString());
      s.BackFillCount = 0;
      if (!form.Picture7(elements::kCompletionBubble).Visible()) {
        // A second click on the same word with the panel open gives the next hint; another word,
        // or a closed panel, starts from the beginning. LastBackClick is updated only after this
        // test, so it still holds the previous click.
        if (form.WordCuePicture->Visible() && s.LastBackClick == index) {
          s.HintWordIndex = s.BackPointIndex;
          SetBackLabel();
        } else {
          OpenBackCuePanel(true);
        }
      }
    }
    s.LastBackClick = index;
    return;
  }
  // 2. Any other label: a word is looked up on the card.
  s.SenCurrentWord = index;
  // BackLabel and SenWordLabel share one numbering, so the same index finds the sentence panel's
  // token, whose pointer style tells whether it can be looked up.
  const DrawnLabel* token = form.SenWordLabel[index];
  if (!token || token->MousePointer() != vbCustom) return;
  WordLookup& words = app.words();
  s.ParseTokenIndex = index;
  words.ParseSenWord();
  app.fullText().SetAllKeySen();
  // With Shift down the click also calls SetNote, except when the note book itself is the current
  // book.
  if (s.ShiftDown && s.CurrentBook != kNoteBook) app.library().SetNote();
  words.PickSentenceWord(index);
  words.ShowWordCardOfCurrentWord();
}

void Dictation::BackLabel_MouseMove(int index) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  HideFirstSentenceTip();
  // Moves within one label do not start the timer again. HoverLabelIndex is left alone in
  // WordEditMode, so the label can still count as newly entered afterwards.
  if (s.WordEditMode || index == HoverLabelIndex) return;
  const DrawnLabel* word = form.BackLabel[index];
  if (word && word_flow::IsWord(word->Caption())) form.Timer25[Slot::kHideWordCard]->setEnabled(true);
  HoverLabelIndex = index;
}

void Dictation::BackModePicture_MouseDown(int button) {
  if (button == vbLeftButton) app.media().VoicePause();
  app.modes().SetFoc();
  app.Form1->WordCuePicture->SetVisible(false);
}

void Dictation::BackModePicture_MouseMove() {
  HideFirstSentenceTip();
  if (!app.state.WordEditMode) app.Form1->Timer25[Slot::kHideWordCard]->setEnabled(true);
}

void Dictation::BackModePicture_MouseUp(int button) {
  auto& form = app.Form1.Get();
  form.Picture7(elements::kWordHintTip).SetVisible(false);
  form.Picture7(elements::kWordLabelTip).SetVisible(false);
  if (button == vbLeftButton) {
    // CardShown has to be asked before the card is hidden. With the card open on a finished
    // sentence, the first left click only closes it and the next one goes on.
    if (!CardShown(app) && form.Picture7(elements::kCompletionBubble).Visible()) app.commands().GoOn();
    app.wordCard().HideWordPictureForm();
  }
  app.state.WordEditMode = false;
}

void Dictation::RewriteBackWord() {
  auto& form = app.Form1.Get();
  // The test must precede the clearing, since BackText_Change hides this bubble. In mode 0 that
  // change also matches the empty text and points at the first covered word.
  if (!form.Picture7(elements::kWordRightBubble).Visible()) return;
  form.BackText->SetText(QString());
  // The next fill then begins again with the word's first letter.
  app.state.BackFillCount = 0;
  form.Picture7(elements::kReversePointerMark).SetVisible(false);
}

}  // namespace sundrel
