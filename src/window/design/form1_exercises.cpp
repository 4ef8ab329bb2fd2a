// The main window's design: what word ordering (mode 10) and identification by ear (mode 8) add to
// their panels (the buttons beside the stepping ones, the ordering bubble and results panel, the
// by-ear end bubble) and the events of both panels.

#include "app/app.h"
#include "modes/exercises/exercises.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

namespace sundrel {

using design::CaptionLabel;
using design::Hidden;
using design::kSmallFont;
using design::PanelButton;

namespace {

// A bubble's text at its top left and its frame as large as the bubble.
void BubbleContents(Form1& form, elements::Picture7 bubble, elements::Label1 text, elements::ModeShape frame) {
  // The bubble is looked up by its index, not added, so it must already exist and have its size
  // when this runs: the frame below copies that size once and does not follow a later change.
  PictureBox& box = form.Picture7(bubble);
  CaptionLabel(form.Label1, text, &box, QString(), 120, 60, kSmallFont);
  form.ModeShape.Add(frame, &box)->Move(0, 0, box.Width(), box.Height());
}

}  // namespace

// Puts the new controls inside panels and bubbles that are already there: OrderModePicture and
// ClickWordModePicture are dereferenced, and the two bubbles and the results panel are looked up.
// It therefore has to run after they are created.
void Form1::CreateExerciseControls() {
  using namespace elements;
  // ---- Word ordering: the buttons, the result bubble and the results panel.
  PanelButton(OrderModeCommand.Add(3, OrderModePicture), *OrderModePicture, 1000, QStringLiteral("朗读"));
  // The number given to Add is the one OrderModeCommand_Click receives, so changing it here
  // changes what the click handler is told. The left edges go up in steps of 1100, from 1000 to
  // 2100.
  PanelButton(OrderModeCommand.Add(4, OrderModePicture), *OrderModePicture, 2100, QStringLiteral("重置"));
  BubbleContents(*this, kOrderingBubble, kOrderingBubbleText, kOrderingBubbleFrame);
  PictureBox& results = Picture7(kOrderingResults);
  results.SetWidth(8200);
  results.SetHeight(660);
  results.SetVisible(true);
  // The shape that fills the panel behind its rows, in the text area's colour (dml gives it the
  // colour theme's, as it gives the panel).
  Shape* back = ModeShape.Add(kOrderingResultsShape, &results);
  // Reads the panel's size back, so the width and height have to be set before this line.
  back->Move(0, 0, results.Width(), results.Height());
  back->SetBorderStyle(0);
  back->SetFillStyle(0);
  back->SetFillColor(design::kPageColor);
  // Sends the shape to the back of the drawing order, so that its solid fill does not cover the
  // captions and the bar.
  back->ZOrder(1);
  // Plain char pointers let the table be constexpr, which a QString member would not allow; the
  // loop below turns the UTF-8 bytes into QStrings.
  struct Caption {
    ElementIndex<elements::Label1> index;
    const char* text;
    float left, top;
  };
  // Two rows, at tops 60 and 360, inside the panel's height of 660. The places are absolute, so a
  // longer caption does not push its value along: 单词数 starts at 60 and its count stays at 800.
  constexpr Caption kCaptions[] = {
      {242, "单词数：", 60, 60},           {kOrderingWordCount, "", 800, 60},       {243, "点击数：", 1100, 60},
      {kOrderingClickCount, "0", 1850, 60}, {244, "正确率：", 2150, 60},           {kOrderingScore, "-", 2900, 60},
      {kOrderingStatus, "（未完成）", 3300, 60}, {245, "完成数：", 60, 360},         {kOrderingDoneCount, "0", 800, 360},
      {250, "/", 1000, 360},              {kOrderingSentenceCount, "0", 1150, 360}, {256, "句", 1400, 360},
      {252, "平均正确率：", 4000, 360},    {kOrderingAverage, "", 5150, 360},
  };
  for (const Caption& c : kCaptions)
    CaptionLabel(Label1, c.index, &results, QString::fromUtf8(c.text), c.left, c.top, kSmallFont);
  // The bar runs from 1700 to 3500, between 句 at 1400 and the all-done mark at 3560, so widening
  // it means moving its neighbours too.
  PictureBox* bar = Picture7.Add(kOrderingBar, &results);
  bar->Move(1700, 405, 1800, 150);
  bar->SetBorderStyle(1);
  // A child of the bar, so its left edge of 0 is the bar's own. It starts hidden and without
  // width; as the bar is 1800 wide, a fill of 900 would cover half.
  Label* fill = Hidden(Label1.Add(kOrderingBarFill, bar));
  fill->Move(0, 0, 0, 150);
  fill->SetBackColor(RGB(110, 180, 90));
  for (auto mark : {kOrderingDoneMark, kOrderingAllDoneMark}) {
    Image* icon = Hidden(IconImage.Add(mark, &results));
    // The done mark stands in the upper row and the all-done mark in the lower one. Their tops, 45
    // and 345, are 15 above the text of their rows.
    icon->Move(mark == kOrderingDoneMark ? 4260 : 3560, mark == kOrderingDoneMark ? 45 : 345, 240, 240);
    icon->LoadPicture(app.Path(QStringLiteral("Bitmap\\Done.png")));
  }

  // ---- Identification by ear: the buttons and the end bubble.
  PanelButton(ClickWordModeCommand.Add(0, ClickWordModePicture), *ClickWordModePicture, 1000, QStringLiteral("朗读"));
  // Index 1 is not added here, so an index is not a button's place in the row: 0, 2, 3 and 4 stand
  // at 1000, 2100, 3200 and 4300.
  PanelButton(ClickWordModeCommand.Add(2, ClickWordModePicture), *ClickWordModePicture, 2100, QStringLiteral("全显"));
  PanelButton(ClickWordModeCommand.Add(3, ClickWordModePicture), *ClickWordModePicture, 3200, QStringLiteral("中文"));
  PanelButton(ClickWordModeCommand.Add(4, ClickWordModePicture), *ClickWordModePicture, 4300, QStringLiteral("重置"));
  BubbleContents(*this, kByEarEndBubble, kByEarEndText, kByEarEndFrame);
}

// Passes the events on to Exercises with only the arguments its handlers take. The lambdas hold
// that object by reference, so it has to outlive the connections, and the single controls given as
// pointers must exist before this is called.
void Form1::ConnectExercisePanels() {
  using namespace elements;
  Exercises& exercises = app.exercises();
  // ---- Word ordering.
  ShowClickLabel.Connect(&DrawnEvents::MouseDown, this,
                         [&exercises](int index, int, int, float, float) { exercises.ShowClickLabel_MouseDown(index); });
  ShowClickLabel.Connect(&DrawnEvents::MouseUp, this, [&exercises](int index, int button, int, float, float) {
    exercises.ShowClickLabel_MouseUp(index, button);
  });
  ShowClickLabel.Connect(&DrawnEvents::MouseMove, this,
                         [&exercises](int index, int, int, float, float) { exercises.ShowClickLabel_MouseMove(index); });
  OrderLabel.Connect(&DrawnEvents::Click, this, [&exercises](int index) { exercises.OrderLabel_Click(index); });
  OrderLabel.Connect(&DrawnEvents::MouseMove, this,
                     [&exercises](int index, int, int, float, float) { exercises.OrderLabel_MouseMove(index); });
  connect(OrderModePicture, &Control::MouseDown, this,
          [&exercises](int, int button, int, float, float) { exercises.OrderModePicture_MouseDown(button); });
  // The page click hangs on the release and the button is dropped, so the handler cannot tell
  // which button was let go.
  connect(OrderModePicture, &Control::MouseUp, this, [&exercises](int, int, int, float, float) { exercises.OrderPageClick(); });
  connect(OrderModePicture, &Control::MouseMove, this,
          [&exercises](int, int, int, float, float) { exercises.OrderModePicture_MouseMove(); });
  OrderModeCommand.Connect(&Control::Click, this, [&exercises](int index) { exercises.OrderModeCommand_Click(index); });
  OrderModeCommand.Connect(&Control::MouseMove, this,
                           [&exercises](int index, int, int, float, float) { exercises.OrderModeCommand_MouseMove(index); });

  // ---- Identification by ear.
  ClickWordLabel.Connect(&DrawnEvents::MouseDown, this, [&exercises](int index, int button, int, float, float) {
    exercises.ClickWordLabel_MouseDown(index, button);
  });
  ClickWordLabel.Connect(&DrawnEvents::MouseUp, this, [&exercises](int index, int button, int, float, float) {
    exercises.ClickWordLabel_MouseUp(index, button);
  });
  ClickWordLabel.Connect(&DrawnEvents::DblClick, this, [&exercises](int index) { exercises.ClickWordLabel_DblClick(index); });
  ClickWordLabel.Connect(&DrawnEvents::MouseMove, this,
                         [&exercises](int index, int, int, float, float) { exercises.ClickWordLabel_MouseMove(index); });
  connect(ClickWordModePicture, &Control::MouseDown, this,
          [&exercises](int, int button, int, float, float) { exercises.ClickWordModePicture_MouseDown(button); });
  connect(ClickWordModePicture, &Control::MouseMove, this,
          [&exercises](int, int, int, float, float) { exercises.ClickWordModePicture_MouseMove(); });
  // Here the page click comes from Click, not from the release as on the ordering panel.
  connect(ClickWordModePicture, &Control::Click, this, [&exercises](int) { exercises.ClickWordModePicture_Click(); });
  ClickWordModeCommand.Connect(&Control::Click, this, [&exercises](int index) { exercises.ClickWordModeCommand_Click(index); });
  connect(WordBegainCommand, &Control::Click, this, [&exercises](int) { exercises.WordBegainCommand_Click(); });
  connect(WordBegainCommand, &Control::MouseMove, this,
          [&exercises](int, int, int, float, float) { exercises.WordBegainCommand_MouseMove(); });
  connect(ClickWordChineseLabel, &Control::Click, this, [&exercises](int) { exercises.ClickWordChineseLabel_Click(); });
}

}  // namespace sundrel
