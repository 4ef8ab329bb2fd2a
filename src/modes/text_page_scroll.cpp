// The self-drawn scroll bars of the two text pages (full text, text recall) and the text-recall
// page's step buttons, reset button and clicks. A page scrolls by moving its Top inside its
// viewport; the thumb's place is derived from that Top by the whole percentage scrolled.

#include <cmath>

#include "app/app.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

constexpr float kStepTwips = 500;

// The four parts of a scroll bar shown, the two end images hidden, or the reverse.
void ShowScrollBar(bool shown, Control* up, Control* down, Control* thumb, Control* track, Control& topEnd,
                   Control& bottomEnd) {
  for (Control* part : {up, down, thumb, track})
    if (part) part->SetVisible(shown);
  topEnd.SetVisible(!shown);
  bottomEnd.SetVisible(!shown);
}

}  // namespace

std::optional<float> page::DragThumb(Image& thumb, float pressY, float y, float upTop, float downTop,
                                     float viewHeight, float pageHeight, float r) {
  const float highest = kThumbTop * r;
  const double track = downTop - upTop - thumb.Height() - highest;
  if (track <= 0) return std::nullopt;
  thumb.SetTop(thumb.Top() - pressY + y);
  if (thumb.Top() < highest) thumb.SetTop(highest);
  if (thumb.Top() + thumb.Height() > downTop) thumb.SetTop(downTop - thumb.Height());
  if (thumb.Top() == highest) return 0.0f;
  const double percent = std::floor(100 * (thumb.Top() - highest) / track);
  return static_cast<float>(percent * (viewHeight - pageHeight) / 100);
}

void ModeControl::SetVScroll() {
  auto& f1 = app.Form1.Get();
  ShowScrollBar(f1.AllWordMainPicture->Height() > f1.AllWordTextPicture->Height(), f1.AllWordUpCommand,
                f1.AllWordDownCommand, f1.AllWordMoveImage, f1.AllWordVScrollImage, f1.IconImage(elements::kFullTextBarTopEnd),
                f1.IconImage(elements::kFullTextBarBottomEnd));
  if (!f1.MainPicture) return;
  ShowScrollBar(f1.MainPicture->Height() > f1.TextPicture->Height(), f1.UpCommand, f1.DownCommand, f1.MoveImage,
                f1.VScrollImage, f1.IconImage(elements::kRecallBarTopEnd), f1.IconImage(elements::kRecallBarBottomEnd));
}

float ModeControl::TextPageThumbTop() const {
  auto& f1 = app.Form1.Get();
  const float r = app.state.DpiRatio;
  const float range = f1.MainPicture->Height() - f1.TextPicture->Height();
  if (range <= 0) return page::kThumbTop * r;
  const float percent = std::floor(-f1.MainPicture->Top() / range * 100);
  const float track = f1.DownCommand->Top() - f1.UpCommand->Top() - f1.MoveImage->Height() - page::kThumbTop * r;
  return page::kThumbTop * r + percent * track / 100;
}

void ModeControl::UpCommand_Click() {
  auto& f1 = app.Form1.Get();
  if (!f1.MainPicture || !f1.MoveImage) return;
  const float step = kStepTwips * app.state.DpiRatio;
  // 1. One step up, or to the top when less than a step is left.
  f1.MainPicture->SetTop(f1.MainPicture->Top() <= -step ? f1.MainPicture->Top() + step : 0);
  // 2, 3.
  f1.MoveImage->SetTop(TextPageThumbTop());
  f1.Combo1->SetFocus();
}

void ModeControl::DownCommand_Click() {
  auto& f1 = app.Form1.Get();
  if (!f1.MainPicture || !f1.MoveImage) return;
  const float step = kStepTwips * app.state.DpiRatio;
  const float lowest = -(f1.MainPicture->Height() - f1.TextPicture->Height());
  if (lowest >= 0) return;
  f1.MainPicture->SetTop(f1.MainPicture->Top() - step >= lowest ? f1.MainPicture->Top() - step : lowest);
  f1.MoveImage->SetTop(TextPageThumbTop());
  f1.Combo1->SetFocus();
}

void ModeControl::ResetCommand_Click() {
  auto& s = app.state;
  auto& f1 = app.Form1.Get();
  const double value = s.ClickMode.number();
  app.exercises().CoverRecallRows(value == 1 || value == 2 || value == 3 ? static_cast<int>(value) : 0);
  if (f1.MainPicture) f1.MainPicture->SetTop(0);
  if (f1.MoveImage) f1.MoveImage->SetTop(page::kThumbTop * s.DpiRatio);
  f1.Combo1->SetFocus();
}

void ModeControl::TextModePicture_MouseMove() {
  auto& s = app.state;
  auto& f1 = app.Form1.Get();
  s.TextPanelHoverCount = s.TextPanelHoverCount + 1;
  if (s.TextPanelHoverCount < 5) f1.Combo1->SetFocus();
  if (f1.Picture7.Exists(elements::kEnglishOnlyHint) && f1.Picture7(elements::kEnglishOnlyHint).Visible())
    f1.Picture7(elements::kEnglishOnlyHint).SetVisible(false);
  if (!s.WordEditMode) f1.Timer25[Form1::kHideWordCard]->setEnabled(true);
}

void ModeControl::TextPicture_Click() {
  app.wordCard().HideWordPictureForm();
  app.Form1->Combo1->SetFocus();
  app.state.WordEditMode = false;
}

void ModeControl::TextPicture_MouseDown(int button) {
  // The same as a press on the page: the left button pauses, the right one opens the menu.
  app.exercises().MainPicture_MouseDown(button);
}

}  // namespace sundrel
