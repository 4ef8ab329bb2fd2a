// Text recall (mode 3): the page of rows in its viewport. It follows the current sentence while
// another mode is studied, scrolls by the bar's buttons, its thumb and the Up and Down keys of the
// focus holder Combo1, reads a row from its speaker icon and keeps the focus on the panel.

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

constexpr int kUpKey = 38;
constexpr int kDownKey = 40;
constexpr int kFocusMoves = 5;
constexpr float kSpeakerPress = 15;

}  // namespace

void Exercises::ScrollTextToCurrent() {
  Form1& form = *app.Form1;
  if (!form.MainPicture || !form.MoveImage) return;
  PictureBox& page = *form.MainPicture;
  const float view = form.TextPicture->Height();
  if (!(page.Height() > view)) return;
  const DrawnLabel* row = form.EnglishTextLabel[app.state.f];
  if (!row || app.state.f < 1) return;
  // The current row's English line in the middle of the viewport, within the page's ends.
  float top = view / 2 - row->Top();
  if (page.Height() - view < -top) top = view - page.Height();
  if (top > 0) top = 0;
  page.SetTop(top);
  form.MoveImage->SetTop(app.modes().TextPageThumbTop());
}

void Exercises::Combo1_KeyDown(int keyCode) {
  Form1& form = *app.Form1;
  if (!form.MoveImage || !form.MoveImage->Visible()) return;
  if (keyCode == kUpKey || keyCode == kDownKey) {
    app.wordCard().HideWordPictureForm();
    form.Picture7(elements::kFullTextTip).SetVisible(false);
  }
  if (keyCode == kUpKey) app.modes().UpCommand_Click();
  if (keyCode == kDownKey) app.modes().DownCommand_Click();
  form.MoveImage->SetTop(app.modes().TextPageThumbTop());
}

void Exercises::MoveImage_MouseDown(float y) { thumbPressY_ = y; }

void Exercises::MoveImage_MouseMove(int button, float y) {
  Form1& form = *app.Form1;
  if (button != vbLeftButton || !form.MainPicture || !form.MoveImage) return;
  const std::optional<float> top =
      page::DragThumb(*form.MoveImage, thumbPressY_, y, form.UpCommand->Top(), form.DownCommand->Top(),
                      form.TextPicture->Height(), form.MainPicture->Height(), app.state.DpiRatio);
  // A track too short to move along moves nothing.
  if (top) form.MainPicture->SetTop(*top);
}

void Exercises::HornImage_MouseDown(int row) {
  DrawnImage* icon = app.Form1->HornImage[row];
  if (!icon || row < 1) return;
  icon->Move(icon->Left() + kSpeakerPress, icon->Top() + kSpeakerPress * app.state.DpiRatio);
  PlaySpellingSound("MouDown.wav");
}

void Exercises::HornImage_MouseUp(int row, int button) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  DrawnImage* icon = form.HornImage[row];
  if (!icon || row < 1 || row > s.AllSenCount) return;
  s.ViewMode = 1;
  icon->Move(icon->Left() - kSpeakerPress, icon->Top() - kSpeakerPress * s.DpiRatio);
  PlaySpellingSound("MouUp.wav");
  PlayRecallRow(row);
  // The speed menu belongs to the default engine.
  if (button == vbRightButton && !app.media().BackupEngine()) app.Form2->RightMenu->Popup();
  form.Combo1->SetFocus();
}

void Exercises::MainPicture_MouseDown(int button) {
  if (button == vbLeftButton) app.media().VoicePause();
  if (button == vbRightButton) OptionCommand_Click();
  app.Form1->Combo1->SetFocus();
}

void Exercises::OptionCommand_Click() {
  // Popup returns once the menu has closed and the chosen item has acted.
  app.Form2->Yl->Popup();
  MarkRecallDirection();
}

void Exercises::MainPicture_MouseMove() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  if (!s.WordEditMode) form.Timer25[Form1::kHideWordCard]->setEnabled(true);
  s.TextPanelHoverCount = s.TextPanelHoverCount + 1;
  if (s.TextPanelHoverCount < kFocusMoves) form.Combo1->SetFocus();
}

void Exercises::TextPicture_MouseMove() { app.Form1->Timer25[Form1::kHideWordCard]->setEnabled(true); }

void Exercises::TextModePicture_MouseUp() {
  app.wordCard().HideWordPictureForm();
  app.state.WordEditMode = false;
}

}  // namespace sundrel
