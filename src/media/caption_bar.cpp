#include "media/caption_bar.h"

#include <QCursor>

#include "app/app.h"
#include "media/caption_layout.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "platform/units.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

// The bar's background: keyed out, so that only the text shows over the video and a press between
// the letters reaches the window below.
constexpr qint32 kKeyColour = RGB(0, 0, 255);

Form15::Form15(App& app_) : Form("Form15"), app(app_) {
  Move(0, 0, 9000, 1200);
  SetBackColor(kKeyColour);
  SetShowInTaskbar(false);
  WordsPicture = new DrawnPictureBox(this, "WordsPicture");
  WordsPicture->Move(0, 0, 9000, 1200);
  WordsPicture->SetBackColor(kKeyColour);
  WordsPicture->SetBorderStyle(0);
  DrawnLabel* word = Label1.Add(0, WordsPicture);
  word->SetVisible(false);
  word->SetBackStyle(0);
  word->SetAutoSize(true);
  word->SetForeColor(RGB(255, 255, 255));
  word->SetFont(FontSpec{QStringLiteral("Arial"), 28.0f, /*bold=*/true});
  word->SetMousePointer(vbCustom);
  word->Move(0, 60);
  Label2 = new Label(WordsPicture, "Label2");
  Label2->SetBackStyle(0);
  Label2->SetForeColor(RGB(255, 255, 255));
  Label2->SetFont(FontSpec{QStringLiteral("微软雅黑"), 18.0f, /*bold=*/true});
  Label2->SetAutoSize(true);
  Label2->Move(0, 700);
  SetColorKey(kKeyColour);
  Label1.Connect(&DrawnEvents::MouseDown, this, [this](int i, int, int, float, float) { Label1_MouseDown(i); });
  Label1.Connect(&DrawnEvents::MouseUp, this, [this](int, int, int, float, float) { Label1_MouseUp(); });
  Label1.Connect(&DrawnEvents::MouseMove, this, [this](int i, int, int, float, float) { Label1_MouseMove(i); });
}

void Form15::Label1_MouseDown(int index) {
  // 1. Held for 300 ms, the word opens in word browsing.
  app.Form1->Timer25[Form1::kCurrentWordToBrowsing]->setEnabled(true);
  // 2.
  app.state.VideoWrite = false;
  // 3.
  const DrawnLabel* word = Label1[index];
  if (!word || word->MousePointer() != vbCustom) return;
  VideoIndex = index;
  app.wordCard().VideoWord(index);
}

void Form15::Label1_MouseUp() { app.Form1->Timer25[Form1::kCurrentWordToBrowsing]->setEnabled(false); }

void Form15::Label1_MouseMove(int index) {
  if (app.state.WordEditMode) return;
  if (index != VideoIndex) app.wordCard().HideWordPictureForm();
}

// ---- The layout (Video, as the main window's procedure xdp)

void Video::xdp() {
  SharedState& s = app.state;
  Form15& bar = *app.Form15;
  Form1& form = *app.Form1;
  // 1-3 read the one-row places the tokens were given; a label not made is not placed.
  CaptionLayoutInput in;
  in.barWidth = bar.Width();
  in.lineWidth = s.CaptionLineWidth;
  in.ratio = s.DpiRatio;
  for (int i = 0; i <= std::max(s.SenWordCount, 0); ++i) {
    const DrawnLabel* label = bar.Label1[i];
    if (!label) break;
    in.tokens.push_back({label->Left(), label->Top(), label->Width(), label->Height(), label->Caption()});
  }
  // 5.1 The Chinese line on one line, and the measure of one line of its font.
  Label& chinese = *bar.Label2;
  chinese.SetWordWrap(false);
  chinese.SetAutoSize(true);
  in.chineseWidth = chinese.Width();
  in.chineseHeight = chinese.Height();
  const Label& measure = form.Label1(elements::kCaptionChineseMeasure);
  in.measureWidth = measure.Width();
  in.measureHeight = measure.Height();
  in.chineseShown = s.VideoChineseCheck == 1;
  const CaptionLayout out = LayOutCaption(in);

  const int n = static_cast<int>(out.tokens.size()) - 1;
  for (int i = 1; i <= n; ++i) bar.Label1(i).Move(out.tokens[i].left, out.tokens[i].top);
  // 4. Only shows: the subtitle switches and each new sentence hide them.
  if (s.VideoEnglishCheck == 1) {
    for (int i = 1; i <= n; ++i) bar.Label1(i).SetVisible(true);
  }
  // 5.3-5.5
  if (!out.chineseAutoSize) {
    chinese.SetAutoSize(false);
    chinese.Move(out.chineseLeft, out.chineseTop, out.chineseWidth, out.chineseHeight);
  } else {
    chinese.Move(out.chineseLeft, out.chineseTop);
  }
  // 6.
  bar.SetHeight(out.barHeight);
  bar.WordsPicture->Move(0, 0, bar.Width(), bar.Height());
  // 7. On the bottom edge of the video: the host window's, or the backup engine's video area.
  if (!app.media().BackupEngine()) {
    const sundrel::VideoForm& host = *app.VideoForm;
    bar.SetLeft(host.Left());
    bar.SetTop(host.Top() + host.Height() - bar.Height());
  } else {
    const Control& panel = *form.VideoModePicture;
    const Control& area = *form.Picture8;
    bar.SetLeft(form.Left() + panel.Left() + area.Left());
    bar.SetTop(form.Top() + panel.Top() + area.Top() + area.Height() - bar.Height());
  }
}

QPointF Video::PointerTwips(float ratio) const {
  const QPointF pixels = PointerPixels();
  const double twipsPerPixel = kTwipsPerPixel * ratio;
  return {pixels.x() * twipsPerPixel, pixels.y() * twipsPerPixel};
}

bool Video::InCaptionArea(QPointF at, float below) const {
  const Form15* bar = app.Form15.IfLoaded();
  const int n = app.state.SenWordCount;
  if (!bar || n < 1) return false;
  const DrawnLabel* first = bar->Label1[1];
  const DrawnLabel* last = bar->Label1[n];
  if (!first || !last) return false;
  const double left = bar->Left() + first->Left();
  const double top = bar->Top() + first->Top();
  const double right = bar->Left() + last->Left() + last->Width();
  const double bottom = bar->Top() + last->Top() + last->Height() + below;
  return at.x() >= left && at.x() <= right && at.y() >= top && at.y() <= bottom;
}

int Video::CaptionWordAt(QPointF at) const {
  // Inside the caption area, and inside the word's own rectangle: a point right of a line's
  // last word, or between the lines, picks nothing.
  if (!InCaptionArea(at, 0)) return 0;
  const Form15& bar = *app.Form15.IfLoaded();
  for (int i = 1; i <= app.state.SenWordCount; ++i) {
    const DrawnLabel* word = bar.Label1[i];
    if (!word || word->MousePointer() != vbCustom) continue;
    const double left = bar.Left() + word->Left();
    const double top = bar.Top() + word->Top();
    if (at.x() >= left && at.x() < left + word->Width() && at.y() >= top && at.y() < top + word->Height()) return i;
  }
  return 0;
}

}  // namespace sundrel
