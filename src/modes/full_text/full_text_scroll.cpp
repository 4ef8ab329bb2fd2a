// The full-text page's own scroll bar (the step buttons, the Up and Down keys of the page's focus
// holder Combo2 and the draggable thumb) and the handlers of the page's empty parts: the page
// itself, its viewport and the mode panel around them. The page scrolls by moving its Top inside
// the viewport; the thumb follows by the thumb rule.

#include <cmath>

#include "app/app.h"
#include "app/settings_slots.h"
#include "library/course_catalogue.h"
#include "media/playback.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

constexpr float kStepTwips = 500;
constexpr int kLeftButton = 1;
constexpr int kUpKey = 38;
constexpr int kDownKey = 40;
constexpr int kFocusMoves = 5;

void HideTip(Form1& form, ElementIndex<elements::Picture7> index) {
  if (form.Picture7.Exists(index)) form.Picture7(index).SetVisible(false);
}

}  // namespace

void FullText::ScrollPageUp() {
  PictureBox& page = *app.Form1->AllWordMainPicture;
  const float step = kStepTwips * app.state.DpiRatio;
  page.SetTop(page.Top() <= -step ? page.Top() + step : 0);
}

void FullText::ScrollPageDown() {
  auto& form = app.Form1.Get();
  PictureBox& page = *form.AllWordMainPicture;
  const float view = form.AllWordTextPicture->Height();
  const float step = kStepTwips * app.state.DpiRatio;
  const float rest = page.Height() + page.Top() - view;
  page.SetTop(step <= rest ? page.Top() - step : view - page.Height());
}

void FullText::AllWordUpCommand_Click() {
  ScrollPageUp();
  ThumbRule();
  app.Form1->Combo2->SetFocus();
  app.wordCard().HideWordPictureForm();
}

void FullText::AllWordDownCommand_Click() {
  ScrollPageDown();
  ThumbRule();
  app.Form1->Combo2->SetFocus();
  app.wordCard().HideWordPictureForm();
}

void FullText::Combo2_KeyDown(int keyCode) {
  auto& form = app.Form1.Get();
  // Only while the page is taller than its viewport (the bar shows).
  if (!form.AllWordMoveImage->Visible()) return;
  if (keyCode == kUpKey || keyCode == kDownKey) {
    app.wordCard().HideWordPictureForm();
    form.Picture7(elements::kFullTextTip).SetVisible(false);
  }
  if (keyCode == kUpKey) ScrollPageUp();
  if (keyCode == kDownKey) ScrollPageDown();
  ThumbRule();
}

void FullText::AllWordMoveImage_MouseDown(float x, float y) {
  thumbPressX_ = x;
  thumbPressY_ = y;
}

void FullText::AllWordMoveImage_MouseMove(int button, float y) {
  auto& form = app.Form1.Get();
  app.wordCard().HideWordPictureForm();
  if (button != kLeftButton) return;
  PictureBox& sheet = *form.AllWordMainPicture;
  const std::optional<float> top =
      page::DragThumb(*form.AllWordMoveImage, thumbPressY_, y, form.AllWordUpCommand->Top(),
                      form.AllWordDownCommand->Top(), form.AllWordTextPicture->Height(), sheet.Height(),
                      app.state.DpiRatio);
  // A track too short to move along leaves the page at its top (the page's place would be
  // divided by it).
  sheet.SetTop(top.value_or(0));
}

// ---- The empty parts of the page.

void FullText::AllWordMainPicture_Click() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  s.MenuWordSen = false;
  app.wordCard().HideWordPictureForm();
  for (auto tip : {elements::kEnglishOnlyHint, elements::kLookUpTip, elements::kEngineTip, elements::kFullTextTip,
                  elements::kSentenceTipBox})
    HideTip(form, tip);
  s.NoteReadSen = true;
  app.media().VoicePause();
  s.WordEditMode = false;
  form.Combo2->SetFocus();
}

void FullText::AllWordTextPicture_Click() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  s.MenuWordSen = false;
  app.wordCard().HideWordPictureForm();
  for (auto tip : {elements::kLookUpTip, elements::kEngineTip, elements::kFullTextTip, elements::kSentenceTipBox}) HideTip(form, tip);
  s.NoteReadSen = true;
  app.media().VoicePause();
  form.Combo2->SetFocus();
  s.WordEditMode = false;
}

void FullText::AllWordModePicture_Click() {
  auto& form = app.Form1.Get();
  app.wordCard().HideWordPictureForm();
  HideTip(form, elements::kSentenceTipBox);
  form.Combo2->SetFocus();
  app.state.WordEditMode = false;
}

// The right button's menu is opened by the menu openers, which name the key-sentence item first.
void FullText::AllWordMainPicture_MouseDown() { app.Form1->Combo2->SetFocus(); }

void FullText::AllWordTextPicture_MouseDown() {
  auto& form = app.Form1.Get();
  form.Picture7(elements::kFullTextTip).SetVisible(false);
  form.Combo2->SetFocus();
}

// The steps of the page's pointer move that the viewport and the mode panel share.
void FullText::CountPageMove() {
  auto& s = app.state;
  s.FullTextHoverCount = s.FullTextHoverCount + 1;
  if (s.FullTextHoverCount < kFocusMoves) app.Form1->Combo2->SetFocus();
}

void FullText::StopListHoverRead() {
  if (app.state.WordStudyIndex == 3) app.Form1->Timer25[Form1::kListHoverReading]->setEnabled(false);
}

void FullText::ClearNotebookModifiers() {
  auto& s = app.state;
  if (s.CurrentBook != kNoteBook) return;
  s.SenSetWord = false;
  s.AllSetWord = 0;
  s.CtrlDown = 0;
  s.ShiftDown = false;
}

void FullText::StartHidingWordCard() {
  if (!app.state.WordEditMode) app.Form1->Timer25[Form1::kHideWordCard]->setEnabled(true);
}

void FullText::HideTipUnlessFromMenu() {
  if (!app.state.MenuWordSen) HideTip(app.Form1.Get(), elements::kSentenceTipBox);
}

void FullText::HideBubbleUnlessPlayingOn() {
  if (app.state.TM24.text() == QLatin1String(kContinuousPlayOff)) app.Form1->Picture7(elements::kFullTextTip).SetVisible(false);
}

void FullText::AllWordMainPicture_MouseMove() {
  auto& form = app.Form1.Get();
  HideTipUnlessFromMenu();
  HideTip(form, elements::kEnglishOnlyHint);
  CountPageMove();
  StopListHoverRead();
  ClearNotebookModifiers();
  StartHidingWordCard();
  HideBubbleUnlessPlayingOn();
  for (auto badge : {elements::kListLevelStrip, elements::kListExamTag}) HideTip(form, badge);
  if (form.ModeShape.Exists(elements::kListHoverFrame)) form.ModeShape(elements::kListHoverFrame).SetVisible(false);
}

void FullText::AllWordTextPicture_MouseMove() {
  auto& form = app.Form1.Get();
  HideTipUnlessFromMenu();
  StopListHoverRead();
  ClearNotebookModifiers();
  HideBubbleUnlessPlayingOn();
  StartHidingWordCard();
  for (auto badge : {elements::kListLevelStrip, elements::kListExamTag}) HideTip(form, badge);
}

void FullText::AllWordModePicture_MouseMove() {
  CountPageMove();
  StopListHoverRead();
  StartHidingWordCard();
}

}  // namespace sundrel
