// The mini strip's layout (SetMiniMode) and its mouse: the drag band, the word labels (settings menu,
// look-up, hover), the background and "迷你模式".

#include <cmath>

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/picture_box.h"
#include "platform/timer.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"
#include "words/word_lookup.h"
#include "words/token_pick.h"

namespace sundrel {

namespace {

// A twips value brought to the nearest whole twip, halves to the even neighbour.
long WholeTwips(float twips) { return std::lrint(twips); }

}  // namespace

// Rebuilds the strip for the current sentence: word labels first, then the strip's width, the
// window, the Chinese line, and last the height and the two corner buttons. Later steps read sizes
// set by earlier ones, so the order matters. Outside mini mode it returns with nothing changed.
void WindowFrame::SetMiniMode() {
  auto& s = app.state;
  // 1.
  if (s.ModeIndex != StudyMode::Mini) return;
  Form1& f1 = *app.Form1;
  const float r = s.DpiRatio;
  PictureBox& strip = *f1.MiniModePicture;
  Label& chinese = *f1.MiniChineseTextLabel;
  DrawnArray<DrawnLabel>& words = f1.MiniEnglishTextLabel;
  DrawnLabel& model = words(0);
  const PlacingGuard placing(placing_);
  // The window's place and size, set in several steps below, reach the window system as one change.
  const Form::GeometryHold hold(f1);
  // 2, 3.
  model.SetLeft(137 * r - model.Width());
  const float screenWidth = ScreenWidth();
  MiniWrapLimit = screenWidth - 150 * r;
  const float limit = MiniWrapLimit;
  // 4, 5. Elements are never unloaded: the labels past this sentence's tokens are hidden instead, and
  // every label used is made anew from the template.
  const int n = s.SenWordCount;
  for (int i = 1; i <= n; ++i) {
    if (!words.Exists(i)) words.Load(i);
    DrawnLabel& label = words(i);
    DrawnLabel& before = words(i - 1);
    label.CopyFrom(model);
    label.SetCaption(f1.SenWordLabel(i).Caption());
    label.SetVisible(true);
    label.SetLeft(before.Left() + before.Width());
    label.SetTop(before.Top());
    // A token that does not end in a letter, such as a comma, stays on its line even past the
    // limit, next to the word before it. At ratio 1 on a screen 28800 wide the limit is 28650, so
    // a word reaching from 28000 to 28900 goes down one line.
    if (word_flow::EndsInLetter(label.Caption()) && label.Left() + label.Width() > limit) {
      label.SetLeft(words(1).Left());
      label.SetTop(before.Top() + before.Height());
      f1.SetLeft(60 * r);
    }
  }
  for (DrawnLabel* extra : words.Elements()) {
    if (extra->Index() > n) extra->SetVisible(false);
  }
  DrawnLabel& last = words(n);  // the template itself for a sentence without tokens
  // 6.
  chinese.SetLeft(words(n > 0 ? 1 : 0).Left() - 15 * r);
  // 7.
  float width = std::max(last.Left() + last.Width() + 180 * r, 2990 * r);
  // After a wrap the last label lies below the template, and the strip takes the full limit,
  // because the last line may be shorter than those above it.
  if (last.Top() > model.Top()) width = limit;
  strip.SetWidth(width);
  // 8.
  SetWindowWidth(strip.Width());
  SetWindowHeight(strip.Height());
  // 9.
  if (f1.Left() + f1.Width() > screenWidth - 60 * r) f1.SetLeft(screenWidth - f1.Width() - 60 * r);
  // 10, 11.
  Image15->SetWidth(f1.Width());
  chinese.SetTop(last.Top() + last.Height() + 50 * r);
  // 12.
  if (chinese.Width() > limit) {
    chinese.SetAutoSize(false);
    const long wide = WholeTwips(chinese.Width() + 45 * r);
    const long room = WholeTwips(limit - chinese.Left());
    // The line count is the whole quotient plus one: 30045 over a room of 28528 gives 1 + 1 = 2
    // line heights. The check keeps a zero or negative room out of the division.
    if (room > 0) chinese.SetHeight(static_cast<float>(wide / room + 1) * f1.Label1(elements::kMiniChineseLineReference).Height());
    chinese.SetWidth(static_cast<float>(room));
    chinese.SetWordWrap(true);
  }
  // 13.
  if (chinese.Left() + chinese.Width() > strip.Width()) {
    strip.SetWidth(chinese.Left() + chinese.Width());
    SetWindowWidth(strip.Width());
  }
  // 14.
  const bool hidden = app.Form2->MiniChinese->Caption() == QStringLiteral("显示中文");
  chinese.SetVisible(!hidden);
  strip.SetHeight(hidden ? last.Top() + last.Height() + 90 * r : chinese.Top() + chinese.Height() + 90 * r);
  // 15.
  SetWindowHeight(strip.Height());
  // Reads the height back from the window, so strip and window agree whatever SetWindowHeight made
  // of the request.
  strip.SetHeight(f1.Height());
  // 16.
  CommandButton& close = f1.Command12(elements::kMiniCloseButton);
  CommandButton& minimise = f1.Command12(elements::kMiniMinimiseButton);
  close.SetLeft(strip.Width() - close.Width() - 105 * r);
  minimise.SetLeft(close.Left() - minimise.Width());
}

// ---- The strip's mouse

void WindowFrame::Image15_MouseDown(int button, float x, float y) {
  if (button == 1) {
    DragStartX = x;
    DragStartY = y;
  } else {
    app.Form2->MiniSet->Popup();
  }
}

void WindowFrame::Image15_MouseMove(int button, float x, float y) {
  if (button != 1) return;
  Form1& f1 = *app.Form1;
  // The whole window in one call; TM19 and TM20 stay, whatever WindowsMode holds.
  const PlacingGuard placing(placing_);
  // x and y count from the band, which moves with the window, so the pressed point stays under the
  // pointer: pressed at 100 and now at 130, a window at 500 goes to 530.
  f1.Move(f1.Left() - DragStartX + x, f1.Top() - DragStartY + y);
  if (app.modes().DefaultEngine()) app.modes().HideVideoForm();
}

void WindowFrame::MiniModePicture_MouseMove() {
  if (!app.state.WordEditMode) app.Form1->Timer25[Form1::kHideWordCard]->setEnabled(true);
}

void WindowFrame::MiniModePicture_MouseUp() {
  app.state.WordEditMode = false;
  app.Form2->MiniSet->Popup();
}

void WindowFrame::MiniEnglishTextLabel_MouseMove(int index) {
  Form1& f1 = *app.Form1;
  const DrawnLabel* label = f1.MiniEnglishTextLabel[index];
  // An index without a label gives an empty caption, which counts as no letter.
  const QString caption = label ? label->Caption() : QString();
  const bool letter = !caption.isEmpty() && word_flow::IsLatinLetter(caption.front());
  if (!app.state.WordEditMode && index != MiniHoverIndex && letter) {
    f1.Timer25[Form1::kHideWordCard]->setEnabled(true);
  }
  // Updated on every move, even over punctuation, so coming back to a word from a comma counts as
  // a new hover and starts the timer again.
  MiniHoverIndex = index;
}

void WindowFrame::MiniEnglishTextLabel_MouseUp(int index, int button) {
  auto& s = app.state;
  Form1& f1 = *app.Form1;
  if (button == 1) app.Form2->MiniSet->Popup();
  if (button == 2) {
    // 1, 2. Only word tokens carry the custom pointer.
    s.SenCurrentWord = index;
    const DrawnLabel* token = f1.SenWordLabel[index];
    if (token && token->MousePointer() == vbCustom) {
      WordLookup& words = app.words();
      // 3, 4. The new-word mark toggles only while Ctrl is held.
      s.ParseTokenIndex = index;
      words.ParseSenWord();
      s.CurrentWriteIndex = index;
      app.fullText().SetSenKeyWord();
      // 5 to 7.
      PickAndReadToken(app, index);
      app.wordCard().ShowWordPicture();
      words.SetWordNavEnabled();
    }
  }
  // Stops a hide that hovering may have started, so it does not take away the word card just
  // shown.
  f1.Timer25[Form1::kHideWordCard]->setEnabled(false);
  s.WordEditMode = false;
}

// Shifts the label by 15 * r as a press effect. MiniLabel_MouseUp takes the same step back, so the
// two have to come in pairs or the label drifts.
void WindowFrame::MiniLabel_MouseDown() {
  Label& label = *app.Form1->MiniLabel;
  const float step = 15 * app.state.DpiRatio;
  label.Move(label.Left() + step, label.Top() + step);
}

void WindowFrame::MiniLabel_MouseUp() {
  Label& label = *app.Form1->MiniLabel;
  const float step = 15 * app.state.DpiRatio;
  label.Move(label.Left() - step, label.Top() - step);
  EnterMiniMode();
}

void WindowFrame::MiniMinimise_Click() {
  Form1& f1 = *app.Form1;
  f1.SetWindowState(vbMinimized);
  // The sentence-end watch and Timer12 are stopped along with the voice, so neither keeps ticking
  // for a paused sentence.
  f1.ReadTimer->setEnabled(false);
  f1.Timer12->setEnabled(false);
  app.media().VoicePause();
}

}  // namespace sundrel
