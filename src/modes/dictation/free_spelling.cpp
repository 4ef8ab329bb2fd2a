// Free spelling (mode 7): the letter mask and the layout of the sentence row, the
// typing box's keys, the Enter check of the letters, the English and Chinese hints, the fill and
// delete steps and the panel's buttons and mouse. Free spelling stores nothing.
//
// Only the letters A to Z and a to z count, by character code: accented and full-width letters,
// digits, spaces and marks are skipped on both sides. The mask has one character per character
// of the sentence, so a position in the mask is the same position in the sentence.

#include "app/app.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/dictation/free_spelling_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

using Slot = Form1::Timer25Slot;
using word_flow::IsLatinLetter;

constexpr qint32 kBlack = RGB(0, 0, 0);
constexpr qint32 kRed = RGB(255, 0, 0);
constexpr int kEnter = 13, kBackslash = 92;
constexpr auto kFirstSentenceTip = elements::kLessonEndHint;  // 17: "点击    或按Home键返回首句"
// Indexes of WriteModeCommand, as the mouse handlers and the held-button ticks below receive them.
constexpr int kReadButton = 0, kRedoButton = 1, kFirstNotice = 2, kFirstButton = 3, kDeleteButton = 4,
              kFillButton = 5;
// The mask and the sentence are shown in different fonts. MeasureSpellingRun measures with both
// names, so a change of either font here also changes the layout.
const QString kMaskFont = QStringLiteral("Times New Roman");
const QString kSentenceFont = QStringLiteral("Arial");

}  // namespace

// ---- The rows

QString Dictation::SpellingSentence() const { return app.Form1->SenEnglishTextLabel->Caption(); }

// Puts the row back to the mask. It leaves WriteEnglishCheck alone, so it serves both the switch
// going off and the end of a passing hint.
void Dictation::SetWriteSenEnglishLabel() {
  auto& form = app.Form1.Get();
  // 1, 2.
  const QString mask = LetterMask(SpellingSentence());
  form.WriteSenEnglishLabel->SetCaption(mask);
  // 3.
  form.RichTextBox2->SetFontName(kMaskFont);
  // The label and the box get the same text and font, because FitSentenceBox sizes the box from
  // the label and not from the box's own text.
  form.RichTextBox2->SetText(mask);
  form.WriteSenEnglishLabel->SetFontName(kMaskFont);
  // 4.
  FitSentenceBox();
}

// Counterpart of SetWriteSenEnglishLabel, but it neither charges nor fits the box.
// CueEnglishCommand_Click does both around it.
void Dictation::ShowSpellingSentence() {
  auto& form = app.Form1.Get();
  const QString sentence = SpellingSentence();
  form.WriteSenEnglishLabel->SetCaption(sentence);
  form.RichTextBox2->SetText(sentence);
  form.WriteSenEnglishLabel->SetFontName(kSentenceFont);
  form.RichTextBox2->SetFontName(kSentenceFont);
}

// The label is the measure for the box. Call this after the label's caption, font or size has
// changed, or the box keeps its old size.
void Dictation::FitSentenceBox() {
  auto& form = app.Form1.Get();
  const Label& label = *form.WriteSenEnglishLabel;
  form.RichTextBox2->SetHeight(label.Height());
  form.RichTextBox2->SetWidth(label.Width() + 60 * app.state.DpiRatio);
}

// The box reaches from top down to a fixed rise above the panel's lower edge. When the rows above
// leave no room, for example top 3000 with bottom 2800, the height is 0 and not -200.
void Dictation::PlaceTypingBox(float top) {
  Form1& form = app.Form1.Get();
  TextBox& typing = *form.WriteText;
  typing.SetTop(top);
  const float bottom = form.WriteModePicture->Height() - design::kAboveButtonRowRise * app.state.DpiRatio;
  typing.SetHeight(std::max(0.0f, bottom - top));
}

void Dictation::MeasureSpellingRun(Label& label, const QString& run) {
  // The box shows the run in the mask's font or in the sentence's, in lines spaced as its own: the
  // run is as wide and as high as the largest of the three, so that lines measured here hold either
  // text whole in the box.
  const RichTextBox& box = *app.Form1->RichTextBox2;
  // Both copies keep the box's size and style and change the name only, so the two measurements
  // differ by font and text alone.
  FontSpec mask = box.Font(), sentence = box.Font();
  mask.name = kMaskFont;
  sentence.name = kSentenceFont;
  const QSizeF masked = RichTextBox::LineSizeTwips(mask, LetterMask(run));
  const QSizeF shown = RichTextBox::LineSizeTwips(sentence, run);
  const float width = std::max({label.Width(), float(masked.width()), float(shown.width())});
  const float height = std::max({label.Height(), float(masked.height()), float(shown.height())});
  // The caption's own size has been read above. AutoSize goes off before the new size is set, so
  // that the label holds that size instead of following its caption.
  label.SetAutoSize(false);
  label.SetWidth(width);
  label.SetHeight(height);
}

// Lays out the row from top to bottom: the English block's size comes from the measuring labels,
// the Chinese row hangs under it, and the typing box under that. Each position is read from the
// one set before, so the order matters. Outside free spelling only the second half runs, with the
// English label as it stands.
void Dictation::SplitWriteSentence() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.ModeIndex == StudyMode::FreeSpelling) {
    // 1. The labels of the last layout go, so that each run is measured in the template's font of now.
    for (int i = form.Label4.UBound(); i >= 1; --i) form.Label4.Unload(i);
    // 2, 3. One measuring label per run, each after the one before on its line.
    const QStringList runs = LetterRuns(SpellingSentence());
    // Label4(0) is the template and also the starting point: the first run is placed at its right
    // edge, on its top.
    const Label* previous = &form.Label4(0);
    float left = 0, top = 0, width = 0, bottom = 0;
    for (int i = 1; i <= runs.size(); ++i) {
      const QString& run = runs[i - 1];
      form.Label4.Load(i);
      Label& label = form.Label4(i);
      label.SetCaption(run);
      MeasureSpellingRun(label, run);
      label.SetTop(previous->Top());
      label.SetLeft(previous->Left() + previous->Width());
      // 4. Only a run that ends in a letter starts a new line.
      if (i > 1 && !run.isEmpty() && IsLatinLetter(run.back()) && label.Left() + label.Width() > s.WriteLineWidth) {
        // The new line starts at the first run's left edge. With WriteLineWidth 9000, a run
        // starting at 8500 and 700 wide would end at 9200, so it moves down by the height of the
        // run before it. A run ending in a space or mark stays on its line even past the limit.
        label.SetTop(previous->Top() + previous->Height());
        label.SetLeft(left);
      }
      // The first run fixes the origin of the block. The wrap test above skips it, since left is
      // not known until here.
      if (i == 1) {
        left = label.Left();
        top = label.Top();
      }
      // 5.
      width = std::max(width, label.Left() + label.Width() - left);
      // The last run's lower edge ends the block. With no runs at all, width, top and bottom stay
      // 0 and the label shrinks to the inset alone.
      bottom = label.Top() + label.Height();
      previous = &label;
    }
    // 6. The measure takes in the box's frame and margins on both sides, which the box lays around
    // the text.
    const float inset = 2 * form.RichTextBox2->TextInsetTwips();
    Label& english = *form.WriteSenEnglishLabel;
    english.ZOrder(0);
    // The caption is set before the size, so the measured width and height are what remain. The
    // box's own text is not touched here.
    english.SetCaption(SpellingSentence());
    english.SetWidth(width + inset);
    english.SetHeight(bottom - top + inset);
    // 7.
    FitSentenceBox();
  }
  const float r = s.DpiRatio;
  // The second half, in every mode: the rows under the English one.
  Label& english = *form.WriteSenEnglishLabel;
  Label& chinese = *form.WriteSenChineseLabel;
  chinese.SetTop(english.Top() + english.Height() + 125 * r);
  chinese.SetHeight(form.SenChineseLabel->Height());
  chinese.SetWidth(form.SenChineseLabel->Width());
  form.Label1(elements::kDictationChineseCaption).SetTop(chinese.Top());
  Image& check = *form.ChineseCheckImage;
  // Centred on the first Chinese line and not on the whole row, which may have several lines. With
  // the row at 2000, a reference height of 300, an image height of 200 and a ratio of 1, the top
  // is 2000 + 150 - 100 - 15 = 2035.
  check.SetTop(chinese.Top() + form.Label1(elements::kChineseLineReference).Height() / 2 - check.Height() / 2 - 15 * r);
  TextBox& typing = *form.WriteText;
  PlaceTypingBox(chinese.Top() + chinese.Height() + 110 * r);
  Label& caption = form.Label1(elements::kSpellingCaption);
  // Reads the typing box's top, so it must follow PlaceTypingBox. The caption is centred on one
  // English line, and the answer mark then follows the caption.
  caption.SetTop(typing.Top() + form.Label1(elements::kEnglishLineReference).Height() / 2 - caption.Height() / 2);
  form.Label1(elements::kAnswerMark).SetTop(caption.Top() - 15 * r);
}

// Switching on goes through the hint as well, so it is charged like one, fits the box and marks
// the wrong letter after a check. Switching off costs nothing.
void Dictation::EnglishCheckImage_Click() {
  auto& s = app.state;
  if (s.WriteEnglishCheck == 1) {
    SetSpellingEnglishSwitch(0);
    return;
  }
  SetSpellingEnglishSwitch(1);
  CueEnglishCommand_Click();
}

// Keeps four things in step: the state, the check picture, the row and the menu text. It charges
// nothing itself. The menu names the action a click would take, so it reads "hide" while the
// switch is on.
void Dictation::SetSpellingEnglishSwitch(int on) {
  auto& form = app.Form1.Get();
  app.state.WriteEnglishCheck = on;
  form.EnglishCheckImage->LoadPicture(app.Path(on ? "Bitmap\\check_1.jpg" : "Bitmap\\check_0.jpg"));
  if (on) {
    ShowSpellingSentence();
  } else {
    SetWriteSenEnglishLabel();
  }
  app.Form2->SetEnglishText->SetCaption(on ? QStringLiteral("隐藏英文") : QStringLiteral("显示英文"));
}

// Same pattern as the English switch, with no charge on the way. When off, the row shows the
// placeholder instead of staying empty.
void Dictation::SetSpellingChineseSwitch(int on) {
  auto& form = app.Form1.Get();
  app.state.WriteChineseCheck = on;
  form.ChineseCheckImage->LoadPicture(app.Path(on ? "Bitmap\\check_1.jpg" : "Bitmap\\check_0.jpg"));
  if (on) {
    ShowSpellingChinese(form.ChineseTextLabel(app.state.f).Caption());
  } else {
    ShowChinesePlaceholder();
  }
  app.Form2->SetChineseText->SetCaption(on ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文"));
}

void Dictation::ShowSpellingChinese(const QString& chinese) {
  Label& row = *app.Form1->WriteSenChineseLabel;
  row.SetCaption(chinese);
  // The placeholder brings its own colour to this row, so black has to be set again with the text.
  row.SetForeColor(kBlack);
}

void Dictation::ShowChinesePlaceholder() {
  auto& form = app.Form1.Get();
  const Label& placeholder = form.Label1(elements::kChinesePlaceholder);
  form.WriteSenChineseLabel->SetCaption(placeholder.Caption());
  form.WriteSenChineseLabel->SetForeColor(placeholder.ForeColor());
}

void Dictation::ChineseCheckImage_Click() { SetSpellingChineseSwitch(app.state.WriteChineseCheck == 1 ? 0 : 1); }

// Shows or hides the Chinese for the moment by comparing captions. WriteChineseCheck, the check
// picture and the menu text stay as they are.
void Dictation::WriteSenChineseLabel_Click() {
  auto& form = app.Form1.Get();
  if (form.WriteSenChineseLabel->Caption() != form.SenChineseLabel->Caption()) {
    ShowSpellingChinese(form.SenChineseLabel->Caption());
    FocusSpellingBox();
  } else {
    ShowChinesePlaceholder();
  }
}

// ---- Typing and the check

void Dictation::FocusSpellingBox() {
  // Focus passes through the panel first, so the typing box takes it afresh even if it already had
  // it.
  auto& form = app.Form1.Get();
  form.WriteModePicture->SetFocus();
  form.WriteText->SetFocus();
}

// Enter has two meanings, told apart by the completion bubble: hidden, it checks the spelling;
// visible, it leaves the sentence. Hiding the bubble elsewhere, as the redo button does, therefore
// makes the next Enter check again.
void Dictation::WriteText_KeyPress(int& keyAscii) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  PictureBox& bubble = form.Picture7(elements::kSentenceRightBubble);
  // 1. The first key ends an English hint.
  if (s.WriteEnglishCheck == 0 && form.WriteSenEnglishLabel->Caption() == SpellingSentence()) SetWriteSenEnglishLabel();
  // 2.
  if (keyAscii != kEnter) PlaySound(u"type.wav");
  if (keyAscii == kEnter) {
    // Cleared so that Enter puts no line break into the typed text.
    keyAscii = 0;
    if (bubble.Visible()) {
      // 3. Done: the next Enter goes on.
      bubble.SetVisible(false);
      // At the last sentence the next button is disabled, and Enter takes the way of the
      // first-sentence button instead.
      if (form.WriteSenNextCommand->Enabled()) {
        WriteSenNextCommand_Click();
      } else {
        app.modes().SenBegainCommand_Click();
      }
    } else {
      // 4.
      CheckSpelling();
    }
  }
  // 5. The key handler has run the fill step for it.
  if (keyAscii == kBackslash) keyAscii = 0;
}

// SpellMismatchPos counts from 1 and the selection from 0: position 5 selects one character from
// 4. The position must have been set by a scan before. The selection then goes back to the start,
// so the marked letter is not left selected.
void Dictation::MarkMismatch() {
  RichTextBox& box = *app.Form1->RichTextBox2;
  box.SetSelStart(app.state.SpellMismatchPos - 1);
  box.SetSelLength(1);
  box.SetSelColor(kRed);
  box.SetSelUnderline(true);
  box.SetSelStart(0);
}

// Compares the letters of both texts, marks where they part and, when they agree, opens the bubble
// that lets the next Enter go on. After a wrong check the bubble is not opened, so Enter checks
// again.
void Dictation::CheckSpelling() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  TextBox& typing = *form.WriteText;
  // 1 - 4.
  s.SpellChecked = true;
  const SpellScan scan = ScanSpelling(SpellingSentence(), typing.Text());
  s.SpellMismatchPos = scan.mismatch;
  s.SpellLetterCount = static_cast<int>(scan.typedLetters.size());
  // 5. The first wrong letter marked, only while the sentence shows.
  if (s.WriteEnglishCheck == 1) {
    RichTextBox& box = *form.RichTextBox2;
    // The whole text goes back to plain black first, or the letter marked by the last check would
    // stay red beside the new one.
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
    box.SetSelColor(kBlack);
    box.SetSelUnderline(false);
    MarkMismatch();
  }
  // 6.
  FocusSpellingBox();
  // The typed letter where the scan stopped is selected, so the next key replaces it. A stop of 4
  // gives start 3.
  typing.SetSelStart(scan.stop - 1);
  typing.SetSelLength(1);
  // 7.
  if (scan.typedLetters != scan.senLetters) {
    PlaySound(u"wrong.wav");
    return;
  }
  Label& text = form.Label1(elements::kSentenceRightText);
  if (form.WriteSenNextCommand->Enabled()) {
    text.SetCaption(QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F12键重做当前句子"));
  } else {
    text.SetCaption(QStringLiteral("句子拼写正确，当前句为最后一句，请继续按回车键") + s.LastSenActionText +
                    QStringLiteral("，或按F12键重做当前句子"));
  }
  PictureBox& bubble = form.Picture7(elements::kSentenceRightBubble);
  // The caption must be set before this, since the bubble is as wide as its text plus a margin:
  // text 4000 wide at ratio 1 gives 4180. The frame shape takes the same width.
  bubble.SetWidth(text.Width() + 180 * r);
  form.ModeShape(elements::kSentenceRightFrame).SetWidth(bubble.Width());
  bubble.SetTop(typing.Top() + form.WriteSenEnglishLabel->Height() + 140 * r);
  bubble.SetVisible(true);
  PlaySound(u"SenDone.wav");
}

// A charged look at the sentence. With the switch off it lasts until the next key, when
// WriteText_KeyPress finds the sentence in the label and puts the mask back.
void Dictation::CueEnglishCommand_Click() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1 - 3.
  ChargeEnglishCue();
  ShowSpellingSentence();
  FitSentenceBox();
  // 4.
  if (s.SpellChecked) MarkMismatch();
  // 5.
  FocusSpellingBox();
  (void)form;
}

// Unlike the English hint, this one is not charged here, and typing does not take it away.
void Dictation::CueChineseCommand_Click() {
  ShowSpellingChinese(app.Form1->SenChineseLabel->Caption());
  FocusSpellingBox();
}

// One fill step, for a single press and for each tick while the button is held. It cuts the text
// at the first wrong letter and adds one character.
void Dictation::WriteNextText() {
  auto& form = app.Form1.Get();
  TextBox& typing = *form.WriteText;
  const QString sentence = SpellingSentence();
  // 1, 2.
  const SpellScan scan = ScanSpelling(sentence, typing.Text());
  app.state.SpellMismatchPos = scan.mismatch;
  FocusSpellingBox();
  typing.SetSelStart(scan.stop - 1);
  typing.SetSelLength(1);
  // 3, 4. Everything before the first wrong letter, then one character more of the sentence.
  const int kept = scan.stop - 1;
  typing.SetText(sentence.left(kept + 1));
  typing.SetSelStart(static_cast<int>(typing.Text().size()));
}

void Dictation::WriteBackText() {
  TextBox& typing = *app.Form1->WriteText;
  // Keeps what stands before the character left of the caret; text after the caret goes too.
  // "hello" with the caret at 3 becomes "he". The caret then moves to the end, so further steps
  // take one character each. Without the lower limit, a caret at 0 would pass -1 to left(), which
  // returns the whole string.
  const int kept = std::max(typing.SelStart() - 1, 0);
  typing.SetText(typing.Text().left(kept));
  typing.SetSelStart(static_cast<int>(typing.Text().size()));
}

// ---- The buttons

void Dictation::WriteSenBackCommand_Click() {
  // The handler is called directly and not by a click, so the button's enabled state has to be
  // asked for here.
  if (app.Form1->SenBackCommand->Enabled()) app.modes().SenBackCommand_Click();
  FocusSpellingBox();
}

void Dictation::WriteSenNextCommand_Click() {
  auto& form = app.Form1.Get();
  if (form.SenNextCommand->Enabled()) app.modes().SenNextCommand_Click();
  // The typed text is cleared even when there is no next sentence to go to.
  form.WriteText->SetText(QString());
  FocusSpellingBox();
}

// A left press only starts the hold timer. The step for a short click is made on release, in
// WriteModeCommand_MouseUp.
void Dictation::WriteModeCommand_MouseDown(int index, int button) {
  auto& form = app.Form1.Get();
  if (index == kReadButton && button == vbRightButton && !form.Option3->Value()) app.Form2->RightMenu->Popup();
  if (button != vbLeftButton) return;
  if (index == kFillButton) form.Timer25[Slot::kSpellingNextHold]->setEnabled(true);
  if (index == kDeleteButton) form.Timer25[Slot::kSpellingDeleteHold]->setEnabled(true);
}

void Dictation::WriteModeCommand_MouseMove(int index) {
  if (index == kFirstButton) ShowFirstSentenceTip();
}

void Dictation::ShowFirstSentenceTip() {
  auto& form = app.Form1.Get();
  form.Picture7(kFirstSentenceTip).SetVisible(true);
  // While this timer runs, HideFirstSentenceTip leaves the tip alone, so a mouse move on the panel
  // cannot take it away early.
  form.Timer25[Slot::kHideEndHints]->setEnabled(true);
}

void Dictation::HideFirstSentenceTip() {
  auto& form = app.Form1.Get();
  if (!form.Timer25[Slot::kHideEndHints]->enabled()) form.Picture7(kFirstSentenceTip).SetVisible(false);
}

void Dictation::WriteModeCommand_MouseUp(int index, int button) {
  auto& form = app.Form1.Get();
  // Both timers are stopped before the step: a short click ends during the hold delay, a long one
  // during the repeat.
  auto stop = [&form](Slot hold, Slot repeat) {
    form.Timer25[hold]->setEnabled(false);
    form.Timer25[repeat]->setEnabled(false);
  };
  switch (index) {
    case kReadButton:
      if (button == vbLeftButton) app.modes().SenPlayCommand_Click();
      break;
    case kRedoButton:
      form.WriteText->SetText(QString());
      // With the bubble gone, the next Enter checks the new attempt instead of leaving the
      // sentence.
      form.Picture7(elements::kSentenceRightBubble).SetVisible(false);
      break;
    case kFirstNotice: app.library().SetFristCue(); break;
    case kFirstButton:
      if (form.SenBegainCommand->Enabled()) app.modes().SenBegainCommand_Click();
      // Cleared even when the first-sentence button is disabled and no move takes place.
      form.WriteText->SetText(QString());
      break;
    case kDeleteButton:
      stop(Slot::kSpellingDeleteHold, Slot::kSpellingDeleteRepeat);
      WriteBackText();
      break;
    case kFillButton:
      stop(Slot::kSpellingNextHold, Slot::kSpellingNextRepeat);
      WriteNextText();
      break;
    default: break;
  }
  // The click took the focus to a button; typing can go on without a click in the box.
  FocusSpellingBox();
}

// Tells whether a held button may still act. The mode, the panel or the button can change while
// the mouse is down, for instance when a step disables the button.
bool Dictation::SpellingHoldValid(int index) const {
  Form1& form = *app.Form1;
  const CommandButton* button = form.WriteModeCommand[index];
  return button && button->Enabled() && button->Visible() && form.WriteModePicture->Visible() &&
         app.state.ModeIndex == StudyMode::FreeSpelling;
}

void Dictation::HeldSpellingTick(int index) {
  auto& form = app.Form1.Get();
  const bool fill = index == kFillButton;
  if (!SpellingHoldValid(index)) {
    // The repeat stops itself here, so it does not depend on a mouse release arriving at the
    // button.
    form.Timer25[fill ? Slot::kSpellingNextRepeat : Slot::kSpellingDeleteRepeat]->setEnabled(false);
    return;
  }
  if (fill) {
    WriteNextText();
  } else {
    WriteBackText();
  }
}

// ---- The mouse on the panel and on the typing box

void Dictation::WriteModePicture_MouseDown(int button) {
  if (button == vbLeftButton) app.media().VoicePause();
  app.modes().SetFoc();
}

void Dictation::WriteModePicture_MouseMove() {
  HideFirstSentenceTip();
  // In word edit mode the card stays, so moving the mouse across the panel does not start its
  // hiding.
  if (!app.state.WordEditMode) app.Form1->Timer25[Slot::kHideWordCard]->setEnabled(true);
}

void Dictation::WriteModePicture_MouseUp(int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (button == vbLeftButton) {
    if (s.WriteEnglishCheck == 0) {
      // IsLoaded is asked first, so the window is looked into only when it exists. The state is
      // read before the card is hidden below: a click with the card open just closes it and does
      // not leave the sentence.
      const bool cardShown = app.wordCard().Window.IsLoaded() && app.wordCard().Window->isVisible();
      // While a hint shows the sentence, a click on the panel goes on to the next one, or to the
      // first from the last. With the mask in the box the click only returns the focus.
      if (!cardShown && form.RichTextBox2->Text() == SpellingSentence()) {
        if (form.SenNextCommand->Enabled()) {
          app.modes().SenNextCommand_Click();
        } else {
          app.modes().SenBegainCommand_Click();
        }
      }
      FocusSpellingBox();
    }
    app.wordCard().HideWordPictureForm();
  }
  // Cleared for either button, so the next mouse move over the panel can start hiding the card
  // again.
  s.WordEditMode = false;
}

void Dictation::WriteText_MouseDown(int button) {
  if (button == vbLeftButton) app.media().VoicePause();
  app.wordCard().HideWordPictureForm();
}

}  // namespace sundrel
