// The sentence segment bar under the video: one segment per sentence, side by side across the
// video area, dark blue up to the current sentence (painted by the current-sentence routine).
// Each segment is W / n wide plus an overlap of 15 twips with the next, so no gap shows; the
// last is trimmed to end exactly at the video area's right edge. A click plays that sentence
// and follows on from there; the pointer on a segment shows its English in a tip, the pointer
// anywhere else on the panel hides it.

#include "app/app.h"
#include "media/playback.h"
#include "media/video.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

void Video::SetPos() {
  const SharedState& s = app.state;
  Form1& form = *app.Form1;
  const float r = s.DpiRatio;
  const PictureBox& area = *form.Picture8;
  const int n = s.AllSenCount;
  const float w = area.Width();
  // A new layout, perhaps of another lesson: the next hover fills the tip afresh.
  LastSegmentIndex = 0;
  // 1. The bar's top edge is the video area's bottom edge.
  DrawnLabel& model = form.Label3(0);
  model.SetTop(area.Top() + area.Height());
  // 2. Each segment after the one before it, overlapping it by 15 twips.
  DrawnLabel* before = &model;
  for (int i = 1; i <= n; ++i) {
    DrawnLabel* segment = form.Label3[i];
    if (!segment) break;
    segment->SetWidth(w / static_cast<float>(n) + 15 * r);
    segment->SetLeft(before->Left() + before->Width() - 15 * r);
    segment->SetTop(before->Top());
    segment->SetVisible(true);
    before = segment;
  }
  // 3. The last segment ends at the video area's right edge. Without sentences there is no
  // segment to trim, and the template keeps the width every later first segment starts from.
  if (before != &model) {
    const float d = area.Left() + w - before->Left();
    if (d >= 0) before->SetWidth(d);
  }
  // 4.
  form.Picture7(elements::kSegmentTip).SetTop(model.Top() + 230 * r);
}

void Video::Label3_Click(int i) {
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  // 1-2. Continuous play from here: the bar offers to pause.
  form.VideoReadCommand->SetVisible(false);
  form.VideoPauseCommand->SetVisible(true);
  form.ReadTimer->setEnabled(false);
  // 3-5.
  s.f = i;
  app.presentation().ShowCurrentSen();
  app.words().GetWord();
  // 6-7.
  app.media().VoiceSetPosition();
  app.media().VoicePlay();
  VideoTimer.setEnabled(true);
}

void Video::Label3_MouseMove(int i) {
  Form1& form = *app.Form1;
  const float r = app.state.DpiRatio;
  PictureBox& tip = form.Picture7(elements::kSegmentTip);
  // 1-2. The same segment again keeps the tip's text and place.
  tip.SetVisible(true);
  tip.ZOrder(0);  // above the control bar it may overlap
  if (i == LastSegmentIndex) return;
  // 3-5.
  LastSegmentIndex = i;
  Label& text = form.Label1(elements::kSegmentTipText);
  text.SetCaption(form.EnglishTextLabel(i).Caption());
  tip.SetWidth(text.Width() + 210 * r);
  // 6-8. Under the segment, inside the panel.
  tip.SetLeft(form.Label3(i).Left());
  const float panelWidth = form.VideoModePicture->Width();
  if (tip.Left() + tip.Width() > panelWidth) tip.SetLeft(panelWidth - tip.Width() - 60 * r);
  if (tip.Left() < 0) tip.SetLeft(0);
}

void Video::VideoModePicture_Click() { app.wordCard().HideWordPictureForm(); }

void Video::VideoModePicture_MouseMove() {
  app.Form1->Picture7(elements::kSegmentTip).SetVisible(false);
  if (!app.state.WordEditMode) app.wordCard().HideWordPictureForm();
}

}  // namespace sundrel
