// The main window's design and events for the clicks of the full-text page and of the new-word
// list's rows: the two first-run tips on the page, the translation bubble's text, the list's level
// strips and hover frame; every event goes to FullText (src/modes/full_text/full_text_clicks.cpp,
// full_text_list_rows.cpp).

#include "app/app.h"
#include "modes/full_text/full_text.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "window/design/link_in_gap.h"

namespace sundrel {

using design::Bubble;
using design::Hidden;

namespace {

// AutoSize takes the label's size from its caption, so Move is given only a place, by default 90
// in and 60 down from the bubble's corner. The label is returned so that a caller can go on
// changing it, as the translation text does with its font.
Label* BubbleText(Label* label, const QString& caption, float left = 90, float top = 60) {
  label->SetFont(design::kSmallFont);
  label->SetBackStyle(0);
  label->SetAutoSize(true);
  label->SetCaption(caption);
  label->Move(left, top);
  return label;
}

}  // namespace

// The two tips are new bubbles on AllWordMainPicture, and their contents are added only if Bubble
// returns a picture. The translation bubble is looked up instead, so it has to exist before this
// runs.
void Form1::CreateFullTextClickControls() {
  // The first-run tips, on the page beside the word released.
  if (PictureBox* tip = Bubble(Picture7, elements::kLookUpTip, AllWordMainPicture, 0, 0, 5400)) {
    BubbleText(Label1.Add(86, tip), QStringLiteral("右键点击句中单词可以查词，右键点击空白处可弹出功能菜单"));
  }
  if (PictureBox* tip = Bubble(Picture7, elements::kEngineTip, AllWordMainPicture, 0, 0, 3600)) {
    // The run of spaces in the caption is the gap for the link, which is a label of its own so
    // that it can have its own colour, underline and pointer. A shorter run would leave 这里 less
    // room between the words.
    Label* text = BubbleText(Label1.Add(93, tip), QStringLiteral("如果不能朗读请点击    更换发音引擎"));
    // Starts at the same default place as the sentence, so it lies over the sentence's beginning
    // until it is moved.
    Label* link = BubbleText(Label1.Add(94, tip), QStringLiteral("这里"));
    link->SetForeColor(RGB(0, 0, 255));
    link->SetFontUnderline(true);
    link->SetMousePointer(vbCustom);
    KeepLinkInGap(*text, *link);
  }
  // The translation bubble's text.
  BubbleText(Label1.Add(elements::kFullTextTipText, &Picture7(elements::kFullTextTip)), QString(), 30, 15)->SetFont(design::kTextChineseFont);
  // The new-word list: the clicked row's frequency strip and the hover frame (the exam-tag strip is the page's).
  PictureBox* level = Hidden(Picture7.Add(elements::kListLevelStrip, WordListPicture));
  level->Move(0, 0, 1800, 240);
  level->SetBackColor(design::kPageColor);
  // A child of the strip, so it is hidden and moved together with it; its left of 240 is counted
  // from the strip's edge.
  BubbleText(Label1.Add(elements::kListLevelText, level), QString(), 240, 15);
  // Only the border colour is set here. The frame stays hidden and is given no place or size yet.
  Shape* frame = Hidden(ModeShape.Add(elements::kListHoverFrame, WordListPicture));
  frame->SetBorderColor(RGB(153, 180, 209));
}

// Attaches the page's and the list's events to FullText. The lambdas hold that object by
// reference, so it has to outlive the connections. The index an event brings, a token or a row
// number, is passed on only where the handler takes one.
void Form1::ConnectFullTextClicks() {
  FullText& page = app.fullText();
  // The page's tokens, speaker icons, Chinese lines and key icons.
  AllWordTextLabel.Connect(&DrawnEvents::MouseDown, this,
                           [&page](int k, int button, int, float, float) { page.AllWordTextLabel_MouseDown(k, button); });
  AllWordTextLabel.Connect(&DrawnEvents::MouseUp, this,
                           [&page](int k, int button, int, float, float) { page.AllWordTextLabel_MouseUp(k, button); });
  AllWordTextLabel.Connect(&DrawnEvents::MouseMove, this,
                           [&page](int k, int, int, float, float) { page.AllWordTextLabel_MouseMove(k); });
  // Click hands over no token number, unlike the press, the release and the double click, so its
  // handler cannot learn the token from the call.
  AllWordTextLabel.Connect(&DrawnEvents::Click, this, [&page](int) { page.AllWordTextLabel_Click(); });
  AllWordTextLabel.Connect(&DrawnEvents::DblClick, this, [&page](int k) { page.AllWordTextLabel_DblClick(k); });
  AllVoiceImage.Connect(&DrawnEvents::MouseDown, this,
                        [&page](int n, int, int, float, float) { page.AllVoiceImage_MouseDown(n); });
  AllVoiceImage.Connect(&DrawnEvents::MouseUp, this,
                        [&page](int n, int button, int, float, float) { page.AllVoiceImage_MouseUp(n, button); });
  AllVoiceImage.Connect(&DrawnEvents::MouseMove, this,
                        [&page](int n, int, int, float, float) { page.AllVoiceImage_MouseMove(n); });
  AllChineseLabel.Connect(&DrawnEvents::Click, this, [&page](int) { page.AllChineseLabel_Click(); });
  AllChineseLabel.Connect(&DrawnEvents::MouseMove, this,
                          [&page](int, int, int, float, float) { page.AllChineseLabel_MouseMove(); });
  KeyImage.Connect(&DrawnEvents::Click, this, [&page](int) { page.KeyImage_Click(); });

  // The new-word list's rows.
  using Cell = FullText::ListCell;
  // Both columns share one set of handlers, and the cell value tells them which column was used: a
  // click on row 3 of ChineseClickLabel becomes ClickLabel_Click(Cell::Meaning, 3).
  for (auto [labels, cell] : {std::pair{&EnglishClickLabel, Cell::English}, std::pair{&ChineseClickLabel, Cell::Meaning}}) {
    // A lambda cannot capture a structured binding before C++20, so the cell is copied into an
    // ordinary constant. The lambdas take it by value because the loop is over when the events
    // arrive.
    const Cell which = cell;
    labels->Connect(&DrawnEvents::MouseDown, this, [&page, which](int r, int button, int, float, float) {
      page.ClickLabel_MouseDown(which, r, button);
    });
    labels->Connect(&DrawnEvents::MouseUp, this, [&page](int, int, int, float, float) { page.ClickLabel_MouseUp(); });
    labels->Connect(&DrawnEvents::Click, this, [&page, which](int r) { page.ClickLabel_Click(which, r); });
    labels->Connect(&DrawnEvents::DblClick, this, [&page](int) { page.ClickLabel_DblClick(); });
    labels->Connect(&DrawnEvents::MouseMove, this,
                    [&page, which](int r, int, int, float, float) { page.ClickLabel_MouseMove(which, r); });
  }
  WordReadImage.Connect(&DrawnEvents::MouseDown, this, [&page](int r, int, int, float, float) { page.WordReadImage_MouseDown(r); });
  WordReadImage.Connect(&DrawnEvents::MouseUp, this, [&page](int r, int, int, float, float) { page.WordReadImage_MouseUp(r); });
  // Shares the double-click handler of the English and meaning cells, which is told neither the
  // row nor the cell.
  WordReadImage.Connect(&DrawnEvents::DblClick, this, [&page](int) { page.ClickLabel_DblClick(); });
  WordAddImage.Connect(&DrawnEvents::MouseDown, this,
                       [&page](int r, int button, int, float, float) { page.WordAddImage_MouseDown(r, button); });
  // The release reports the button but not the row; the row comes with the press alone.
  WordAddImage.Connect(&DrawnEvents::MouseUp, this,
                       [&page](int, int button, int, float, float) { page.WordAddImage_MouseUp(button); });
  WordPronLabel.Connect(&DrawnEvents::Click, this, [&page](int r) { page.WordPronLabel_Click(r); });
  connect(WordListPicture, &Control::Click, this, [&page](int) { page.WordListPicture_Click(); });
  connect(WordListPicture, &Control::MouseMove, this,
          [&page](int, int, int, float, float) { page.WordListPicture_MouseMove(); });
}

}  // namespace sundrel
