// The full-text page's extent and its scroll position: the new-word list under what lies lowest on
// the page, the page's height, and the centring of the current sentence in the viewport with the
// thumb of the page's own scroll bar at the matching place.

#include <cmath>

#include "app/app.h"
#include "library/course_catalogue.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"

namespace sundrel {

void FullText::ThumbRule() {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  PictureBox& page = *form.AllWordMainPicture;
  const double range = page.Height() - form.AllWordTextPicture->Height();
  const double track = form.AllWordDownCommand->Top() - form.AllWordUpCommand->Top() -
                       form.AllWordMoveImage->Height() - page::kThumbTop * r;
  // A page no taller than its viewport has nowhere to move: it stays at its top and the thumb
  // where it is (the percentage would divide by nothing).
  if (range <= 0) {
    page.SetTop(0);
    return;
  }
  if (track <= 0) return;
  const double percent = std::floor(100 * -page.Top() / range);
  form.AllWordMoveImage->SetTop(static_cast<float>(percent * track / 100 + page::kThumbTop * r));
}

void FullText::AllSen() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  PictureBox& page = *form.AllWordMainPicture;
  const PictureBox& view = *form.AllWordTextPicture;
  if (page.Height() > view.Height()) {
    // The previous sentence's end token stands where the current sentence begins.
    const int base = std::clamp(s.PrevEndToken, 0, std::max(0, s.AllWordCount));
    // Kept within the page, and set once: a page moved and moved back repaints the viewport twice.
    float top = view.Height() / 2 - form.AllWordTextLabel(base).Top();
    if (page.Height() - view.Height() < -top) top = view.Height() - page.Height();
    if (top > 0) top = 0;
    page.SetTop(top);
    ThumbRule();
  }
  if (s.f == 1) {
    page.SetTop(0);
    if (form.AllWordMoveImage->Visible()) ThumbRule();
  }
}

void FullText::SetWordTop() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  // 1. The bottom of what lies lowest: the last line, the lowest picture, or the last Chinese line.
  float bottom = 0;
  const bool chinese = s.AllChineseCheck.number() != 0;
  if (!chinese && CourseCatalogue::PictureEveryLessonBooks().contains(s.CurrentBook)) {
    const DrawnImage& picture = form.LessonImage(form.LessonImage.Exists(LessonImageCount) ? LessonImageCount : 0);
    bottom = picture.Top() + picture.Height();
  } else if (!chinese) {
    const float lineHeight = form.AllWordTextLabel(1).Height();
    bottom = lineHeight + form.AllWordTextLabel(s.AllWordCount).Top();
  } else {
    const DrawnLabel& line = form.AllChineseLabel(s.AllSenCount);
    bottom = line.Top() + line.Height();
  }
  // 2, 3. The list 135 r under it, or hidden.
  PictureBox& list = *form.WordListPicture;
  if (s.CloseWord == 0) {
    list.SetVisible(true);
    list.SetTop(bottom + 135 * r);
    form.AllWordMainPicture->SetHeight(bottom + 90 * r + list.Height());
  } else {
    list.SetVisible(false);
    form.AllWordMainPicture->SetHeight(bottom + 90 * r);
  }
  // 4.
  app.modes().SetVScroll();
  AllSen();
}

}  // namespace sundrel
