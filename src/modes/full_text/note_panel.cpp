// The note panel Picture7(22) with the note box AllNoteText: opened beside the current sentence
// from the full-text page (its note icons and the page menu), over the word card from the word menu,
// centred in video and mini mode, and closed by its own icon. What the box holds is the current
// sentence's note (the current-sentence routine fills it); leaving the box stores it.

#include <algorithm>

#include "app/app.h"
#include "media/playback.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

PictureBox& NotePanel(App& app) { return app.Form1->Picture7(elements::kNotePanel); }

// In front and shown, its right and bottom edges pulled in by the margins when they pass the window.
void ShowInside(Form1& form, PictureBox& panel, float rightMargin, float bottomMargin) {
  panel.ZOrder(0);
  if (panel.Left() + panel.Width() > form.Width()) panel.SetLeft(form.Width() - panel.Width() - rightMargin);
  if (panel.Top() + panel.Height() > form.Height()) panel.SetTop(form.Height() - panel.Height() - bottomMargin);
  panel.SetVisible(true);
}

// In front, in the middle of the main window (sizes rounded to whole twips, halves without the
// remainder), shown.
void ShowCentred(Form1& form, PictureBox& panel) {
  const auto half = [](float twips) { return static_cast<int>(std::nearbyint(twips)) / 2; };
  panel.ZOrder(0);
  panel.Move(half(form.Width()) - half(panel.Width()), half(form.Height()) - half(panel.Height()));
  panel.SetVisible(true);
}

}  // namespace

void FullText::SetAnnoShow() {
  const auto& s = app.state;
  Form1& form = *app.Form1;
  const float r = s.DpiRatio;
  PictureBox& panel = NotePanel(app);
  // 1, 2. Below the token before the sentence (the end token of the sentence before); the first
  // sentence has none (token 0 is the template), so the panel anchors to the page's top.
  const float pageTop = form.AllWordMainPicture->Top() + form.AllWordTextPicture->Top() + form.AllWordModePicture->Top();
  const float pageLeft = form.AllWordMainPicture->Left() + form.AllWordTextPicture->Left() + form.AllWordModePicture->Left();
  const int first = std::clamp(s.PrevEndToken + 1, 0, std::max(0, s.AllWordCount));
  const DrawnLabel* anchor = s.PrevEndToken >= 1 ? form.AllWordTextLabel[s.PrevEndToken] : nullptr;
  const DrawnLabel* start = form.AllWordTextLabel[first];
  float top = pageTop + 60 * r;
  if (anchor) top += anchor->Top() + anchor->Height();
  // 3. From where the sentence begins, a little to its left.
  const float left = pageLeft + (start ? start->Left() : 0) - 375 * r;
  panel.Move(std::max(0.0f, left), top);
  // 4 - 7.
  ShowInside(form, panel, 230 * r, 420 * r);
}

void FullText::NoteImage_Click(int sentence) {
  auto& s = app.state;
  if (sentence < 1 || sentence > s.AllSenCount) return;
  s.f = sentence;
  app.presentation().ShowCurrentSen();
  app.words().GetWord();
  app.media().VoicePause();
  SetAnnoShow();
}

void FullText::NoneNoteLabel_Click() {
  Form1& form = *app.Form1;
  form.NoneNotePicture->SetVisible(false);
  form.SenNoteText->SetFocus();
  app.wordCard().HideWordPictureForm();
}

void FullText::WordSetAll_Click() {
  const auto& s = app.state;
  Form1& form = *app.Form1;
  ModeControl& modes = app.modes();
  PictureBox& panel = NotePanel(app);
  if (s.ModeIndex == StudyMode::Video) {
    // 1. Full screen ends and the video pauses; the picture of the default engine would cover the panel.
    Form2& menus = *app.Form2;
    if (menus.AllScreen->Caption() == QStringLiteral("退出全屏")) {
      menus.xxcc();
      app.video().VideoPauseCommand_Click();
    }
    if (modes.DefaultEngine()) modes.HideVideoForm();
    ShowCentred(form, panel);
  } else if (s.ModeIndex == StudyMode::Mini) {
    // 2.
    app.frame().MiniClose();
    ShowCentred(form, panel);
  } else {
    // 3. Where the word card stands, kept inside the window.
    if (const WordPictureForm* card = app.wordCard().Window.IfLoaded()) {
      panel.Move(card->Left() - form.Left(), card->Top() - form.Top());
    }
    ShowInside(form, panel, 170 * s.DpiRatio, 420 * s.DpiRatio);
  }
}

void FullText::CloseNotePanel() {
  ModeControl& modes = app.modes();
  NotePanel(app).SetVisible(false);
  if (app.state.ModeIndex == StudyMode::Video && modes.DefaultEngine()) {
    modes.ShowVideoForm();
  } else {
    modes.SetFoc();
  }
  SetKeyImage();
}

}  // namespace sundrel
