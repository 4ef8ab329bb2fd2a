// What a change paints again, on an offscreen window: a property set to what it already is paints
// nothing, a drawn control's change paints its picture box only where the control stood and
// stands, and after any change the window shows exactly what a fresh drawing of it gives.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/buttons.h"
#include "platform/controls/drawn_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"

namespace sundrel {
namespace {

// The paints a widget receives and the region they cover.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;
  QRegion painted;
  void Clear() {
    count = 0;
    painted = QRegion();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count;
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

// Delivers every repaint asked for.
void FlushPaints() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

struct Window {
  Form form{"Form1"};
  DrawnPictureBox* box = nullptr;
  DrawnArray<DrawnLabel> words{"SenWordLabel"};

  Window() {
    form.Move(0, 0, 7500, 4500);
    form.SetBackColor(RGB(230, 230, 230));
    box = new DrawnPictureBox(&form, "SenModePicture");
    box->Move(300, 300, 6000, 3600);
    box->SetBackColor(RGB(255, 255, 255));
    for (int i = 1; i <= 3; ++i) {
      DrawnLabel& word = *words.Add(i, box);
      word.SetBackStyle(0);
      word.SetFont(FontSpec{QStringLiteral("DejaVu Sans"), 12});
      word.SetAutoSize(true);
      word.Move(300, 300 + 900 * (i - 1), 15, 15);
      word.SetCaption(QStringLiteral("word %1").arg(i));
    }
  }
  // Qt controls made after this show only with the window's next showing.
  bool Show() {
    form.show();
    const bool exposed = QTest::qWaitForWindowExposed(&form);
    FlushPaints();
    return exposed;
  }
  // What the window shows against what a fresh drawing of it gives: empty when they agree.
  std::string ScreenFaults() {
    FlushPaints();
    const QImage shown = form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != fresh.size()) return "the window shows another size";
    int differ = 0;
    for (int y = 0; y < fresh.height(); ++y)
      for (int x = 0; x < fresh.width(); ++x) differ += shown.pixel(x, y) != fresh.pixel(x, y);
    return differ == 0 ? std::string() : std::to_string(differ) + " pixels differ from a fresh drawing";
  }
};

// The program sets many properties again to what they hold, on every sentence and every mode: a
// control that would show the same is not painted again, and one that shows a change is.
TEST(RepaintTest, ASettingThatChangesNothingPaintsNothing) {
  Window window;
  auto* label = new Label(&window.form, "Label1", 7);
  label->Move(300, 3900, 2400, 300);
  label->SetCaption(QStringLiteral("第一课 问候"));
  auto* button = new CommandButton(&window.form, "ABReadCommand");
  button->Move(3000, 3900, 1200, 300);
  button->SetCaption(QStringLiteral("A-B"));
  auto* panel = new PictureBox(&window.form, "NoneNotePicture");
  panel->Move(4500, 3900, 1200, 300);
  auto* note = new TextBox(&window.form, "SenNoteText");
  note->Move(6000, 3900, 1200, 450);
  note->SetMultiLine(true);
  ASSERT_TRUE(window.Show());
  auto* notePage = note->findChild<QPlainTextEdit*>();
  ASSERT_NE(notePage, nullptr);
  DrawnLabel& word = window.words(2);
  struct Case {
    const char* what;
    QWidget* painted;
    std::function<void()> same, changed;
  };
  const std::vector<Case> cases = {
      {"a label's caption", label, [&] { label->SetCaption(QStringLiteral("第一课 问候")); },
       [&] { label->SetCaption(QStringLiteral("第二课 我的家")); }},
      {"a label's colour", label, [&] { label->SetForeColor(label->ForeColor()); },
       [&] { label->SetForeColor(RGB(200, 0, 0)); }},
      {"a label's alignment", label, [&] { label->SetAlignment(label->Alignment()); }, [&] { label->SetAlignment(2); }},
      {"a button's caption", button->findChild<QToolButton*>(), [&] { button->SetCaption(QStringLiteral("A-B")); },
       [&] { button->SetCaption(QStringLiteral("A-")); }},
      {"a picture box's colour", panel, [&] { panel->SetBackColor(panel->BackColor()); },
       [&] { panel->SetBackColor(RGB(0, 0, 128)); }},
      {"an empty many-line box's text", notePage->viewport(), [&] { note->SetText(QString()); },
       [&] { note->SetText(QStringLiteral("a note")); }},
      {"a drawn label's caption", window.box, [&] { word.SetCaption(word.Caption()); },
       [&] { word.SetCaption(QStringLiteral("another")); }},
      {"a drawn label's colour", window.box, [&] { word.SetForeColor(word.ForeColor()); },
       [&] { word.SetForeColor(RGB(0, 0, 255)); }},
  };
  FlushPaints();
  for (const Case& c : cases) {
    PaintLog log(c.painted);
    c.same();
    FlushPaints();
    EXPECT_EQ(log.count, 0) << c.what << " set to what it is";
    c.changed();
    FlushPaints();
    EXPECT_GT(log.count, 0) << c.what << " changed";
    EXPECT_EQ(window.ScreenFaults(), "") << c.what;
  }
}

// A drawn control's change paints its picture box where the control stood and where it stands,
// not the whole box: a page's tokens and a panel's words are its drawn controls.
TEST(RepaintTest, ADrawnControlsChangePaintsOnlyWhereItStoodAndStands) {
  Window window;
  ASSERT_TRUE(window.Show());
  DrawnLabel& word = window.words(2);
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"a longer caption", [&] { word.SetCaption(QStringLiteral("a much longer caption")); }},
      {"a shorter caption", [&] { word.SetCaption(QStringLiteral("short")); }},
      {"a move", [&] { word.Move(2400, 2400); }},
      {"hidden", [&] { word.SetVisible(false); }},
      {"shown", [&] { word.SetVisible(true); }},
      {"in front", [&] { word.ZOrder(0); }},
      {"a larger font", [&] { word.SetFontSize(20); }},
  };
  for (const Case& c : cases) {
    FlushPaints();
    const QRect before = word.Visible() ? word.PixelRect() : QRect();
    PaintLog log(window.box);
    c.change();
    const QRect after = word.Visible() ? word.PixelRect() : QRect();
    FlushPaints();
    EXPECT_GT(log.count, 0) << c.what;
    EXPECT_TRUE((log.painted - QRegion(before) - QRegion(after)).isEmpty())
        << c.what << ": painted " << log.painted.boundingRect().width() << "x" << log.painted.boundingRect().height();
    EXPECT_TRUE((QRegion(after) - log.painted).isEmpty()) << c.what << ": its new place is painted";
    EXPECT_EQ(window.ScreenFaults(), "") << c.what;
  }
}

// A word's underline put under it anew (the full-text page moves every token's at each layout) is
// painted where it lay and where it lies, not along the way its ends took one after another.
TEST(RepaintTest, AnUnderlineMovedPaintsOnlyWhereItLayAndLies) {
  Window window;
  DrawnArray<DrawnLine> lines("AllWordLine");
  DrawnLine& line = *lines.Add(1, window.box);
  const DrawnLabel& word = window.words(1);
  const auto placeUnder = [&] {
    const float bottom = word.Top() + word.Height();
    line.SetEnds(word.Left(), bottom, word.Left() + word.Width(), bottom);
  };
  placeUnder();
  ASSERT_TRUE(window.Show());
  struct Case {
    const char* what;
    float left, top;
  };
  // Each case moves the word, then puts the line under it.
  const std::vector<Case> cases = {
      {"to the right, on another line", 3600, 2400},
      {"back to the left, higher", 300, 600},
      {"along its line", 1500, 600},
  };
  for (const Case& c : cases) {
    window.words(1).Move(c.left, c.top);
    FlushPaints();
    const QRect before = line.PixelRect();
    PaintLog log(window.box);
    placeUnder();
    const QRect after = line.PixelRect();
    FlushPaints();
    EXPECT_GT(log.count, 0) << c.what;
    EXPECT_TRUE((log.painted - QRegion(before) - QRegion(after)).isEmpty())
        << c.what << ": painted " << log.painted.boundingRect().width() << "x" << log.painted.boundingRect().height();
    EXPECT_EQ(line.X1(), word.Left()) << c.what;
    EXPECT_EQ(line.X2(), word.Left() + word.Width()) << c.what;
    EXPECT_EQ(line.Y1(), word.Top() + word.Height()) << c.what;
    EXPECT_EQ(line.Y2(), line.Y1()) << c.what;
    EXPECT_EQ(window.ScreenFaults(), "") << c.what;
  }
}

// A layout pass brings light controls forward in a crowded window (the edge tiles, each over the
// one before) and they go back under the windowed controls before the window paints. What paints
// again is where the light controls stand, not the windowed controls they went under: the course
// tree and a study panel were repainted whole by every pass, a font step's among them.
TEST(RepaintTest, LightControlsBroughtForwardInACrowdedWindowRepaintNoWindowedControl) {
  Window window;
  auto* tree = new PictureBox(&window.form, "TreeView1");
  tree->Move(300, 300, 2400, 3000);
  auto* panel = new PictureBox(&window.form, "AllWordModePicture");
  panel->Move(3000, 300, 3000, 3000);
  std::vector<Image*> tiles;
  for (int i = 1; i <= 4; ++i) {
    tiles.push_back(new Image(&window.form, "Image5", i));
    tiles.back()->Move(1500 * (i - 1), 3900, 1800, 300);
  }
  for (int i = 0; i < 100; ++i) new Label(&window.form, "Label1", 300 + i);
  ASSERT_TRUE(window.Show());
  for (Image* tile : tiles) tile->ZOrder(0);
  FlushPaints();
  PaintLog treePaints(tree), panelPaints(panel);
  QRegion tileRegion;
  for (Image* tile : tiles) tileRegion += tile->geometry();
  PaintLog formPaints(&window.form);
  // A pass lays the tiles again, each in front of the one before: the stack ends as it was.
  for (Image* tile : tiles) tile->ZOrder(0);
  FlushPaints();
  EXPECT_EQ(treePaints.count, 0);
  EXPECT_EQ(panelPaints.count, 0);
  EXPECT_TRUE((formPaints.painted - tileRegion).isEmpty()) << formPaints.painted.boundingRect().width();
  // Still under the windowed controls, and still each over the one before.
  const QPoint treeOverTile = tree->geometry().bottomLeft() + QPoint(2, -2);
  tiles[0]->Move(300, 3000, 1800, 600);
  FlushPaints();
  EXPECT_EQ(window.form.childAt(treeOverTile), tree);
  const QPoint overlap = tiles[2]->geometry().topLeft() + QPoint(2, 2);
  EXPECT_EQ(window.form.childAt(overlap), tiles[2]);
  EXPECT_EQ(window.ScreenFaults(), "");
}

// A layout pass that brings the same light controls forward in the same order as the pass before
// (the edge tiles each over the one before, the edge strip over them) ends with the stack as it
// stands: nothing is painted again (a font step's lesson reload repainted the window's whole skin
// for it). A light control brought forward in between puts the next pass's tiles back over it, and
// one sent back after being brought forward in the same turn ends at the back; a paint asked for at
// once shows one brought forward in its place.
TEST(RepaintTest, LightControlsBroughtForwardAgainInTheOrderTheyStandPaintNothing) {
  Window window;
  auto* tree = new PictureBox(&window.form, "TreeView1");
  tree->Move(300, 300, 2400, 3000);
  std::vector<Image*> tiles;
  for (int i = 1; i <= 4; ++i) {
    tiles.push_back(new Image(&window.form, "Image5", i));
    tiles.back()->Move(1500 * (i - 1), 3900, 1800, 300);
  }
  auto* strip = new Label(&window.form, "Label1", 238);
  strip->Move(0, 4050, 6300, 150);
  for (int i = 0; i < 100; ++i) new Label(&window.form, "Label1", 300 + i);
  ASSERT_TRUE(window.Show());
  const auto pass = [&] {
    for (Image* tile : tiles) tile->ZOrder(0);
    strip->ZOrder(0);
  };
  pass();
  FlushPaints();
  const QPoint tileOverTile = tiles[1]->geometry().topLeft() + QPoint(2, 2);       // tile 2 over tile 1
  const QPoint stripOverTile = tiles[0]->geometry().bottomLeft() + QPoint(2, -2);  // the strip over tile 1
  ASSERT_EQ(window.form.childAt(tileOverTile), tiles[1]);
  ASSERT_EQ(window.form.childAt(stripOverTile), strip);

  PaintLog formPaints(&window.form);
  pass();
  FlushPaints();
  EXPECT_EQ(formPaints.count, 0);
  EXPECT_EQ(window.form.childAt(tileOverTile), tiles[1]);
  EXPECT_EQ(window.form.childAt(stripOverTile), strip);

  // Tile 1 brought forward alone comes over tile 2 and the strip; the next pass puts them back.
  tiles[0]->ZOrder(0);
  FlushPaints();
  EXPECT_EQ(window.form.childAt(tileOverTile), tiles[0]);
  EXPECT_EQ(window.form.childAt(stripOverTile), tiles[0]);
  formPaints.Clear();
  pass();
  FlushPaints();
  EXPECT_GT(formPaints.count, 0);
  EXPECT_EQ(window.form.childAt(tileOverTile), tiles[1]);
  EXPECT_EQ(window.form.childAt(stripOverTile), strip);

  // Brought forward and sent back in one turn: at the back, under the other tiles and the strip.
  strip->ZOrder(0);
  strip->ZOrder(1);
  FlushPaints();
  EXPECT_EQ(window.form.childAt(stripOverTile), tiles[0]);
  EXPECT_EQ(window.form.childAt(tree->geometry().topLeft() + QPoint(2, 2)), tree);

  // A paint asked for at once (before slow work in the same handler) shows it in its place.
  tiles[0]->ZOrder(0);
  window.form.PaintNow();
  EXPECT_EQ(window.form.childAt(tileOverTile), tiles[0]);
  EXPECT_EQ(window.form.childAt(tree->geometry().topLeft() + QPoint(2, 2)), tree);
  EXPECT_EQ(window.ScreenFaults(), "");
}

// Whatever changes and in whatever order, the window ends showing what it draws: opaque controls
// over the drawn ones, elements that grow past their place, a picture box moved, a box hidden with
// changes made meanwhile.
TEST(RepaintTest, TheWindowShowsWhatItDrawsAfterEveryChange) {
  Window window;
  DrawnPictureBox& box = *window.box;
  auto* cover = new Label(&box, "Label1", 114);
  cover->Move(1500, 900, 1800, 600);
  cover->SetBackColor(RGB(199, 237, 204));
  cover->SetCaption(QStringLiteral("你好！"));
  auto* note = new Label(&box, "NoneNoteLabel");
  note->SetBackStyle(0);
  note->Move(3600, 300, 1800, 300);
  note->SetCaption(QStringLiteral("[点此添加注释]"));
  auto* inner = new PictureBox(&window.form, "Picture7", 49);
  inner->Move(6450, 300, 900, 900);
  inner->SetBackColor(RGB(255, 255, 200));
  Shape frame(&box, QStringLiteral("ModeShape"), 3);
  frame.Move(150, 150, 5400, 3000);
  frame.SetFillStyle(0);
  frame.SetFillColor(RGB(241, 245, 251));
  DrawnArray<DrawnLine> lines("WriteWordLine");
  DrawnLine& line = *lines.Add(1, &box);
  line.SetX1(300);
  line.SetY1(3300);
  line.SetX2(1800);
  line.SetY2(3300);
  DrawnArray<DrawnImage> images("IconImage");
  DrawnImage& icon = *images.Add(1, &box);
  QPixmap small(8, 8);
  small.fill(Qt::red);
  icon.SetPicture(small);
  icon.Move(4500, 2400);
  QPixmap large(40, 30);
  large.fill(Qt::darkGreen);
  DrawnLabel& first = window.words(1);
  DrawnLabel& second = window.words(2);
  // An element that goes while the box shows it: the box's last element takes its place in the
  // box's list, and that one's own place on screen must follow it.
  auto passing = std::make_unique<DrawnArray<DrawnLabel>>("SenExplainLabel");
  DrawnLabel& passer = *passing->Add(1, &box);
  passer.SetBackStyle(0);
  passer.Move(3600, 2700, 1500, 300);
  passer.SetCaption(QStringLiteral("goes soon"));
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  ASSERT_TRUE(window.Show());
  const std::vector<Step> steps = {
      {"a caption under an opaque label", [&] { second.SetCaption(QStringLiteral("under the cover, and past it")); }},
      {"the cover moved", [&] { cover->Move(300, 1800); }},
      {"the cover made clear", [&] { cover->SetBackStyle(0); }},
      {"a word in front of the cover's old place", [&] { first.Move(1500, 900); }},
      {"a word's width set, then its caption again", [&] {
         first.SetWidth(150);
         first.SetCaption(first.Caption());
       }},
      {"a line's end", [&] { line.SetX2(4500); }},
      {"a larger picture in a fixed place", [&] {
         icon.SetStretch(true);
         icon.Move(4500, 2400, 120, 120);
         icon.SetStretch(false);
         icon.SetWidth(120);
         icon.SetPicture(large);
       }},
      {"the frame's fill", [&] { frame.SetFillColor(RGB(255, 240, 240)); }},
      {"the inner box moved", [&] { inner->Move(6000, 2400); }},
      {"words changed while the box is hidden", [&] {
         box.SetVisible(false);
         FlushPaints();
         first.SetCaption(QStringLiteral("changed out of sight"));
         second.Move(3000, 3000);
         box.SetVisible(true);
       }},
      {"many words at once", [&] {
         for (int i = 4; i <= 80; ++i) {
           window.words.Load(i);
           window.words(i).Move(300 + 450 * (i % 12), 300 * (i / 12), 15, 15);
           window.words(i).SetCaption(QString::number(i));
           window.words(i).SetVisible(true);
         }
       }},
      {"one word after many", [&] { window.words(40).SetCaption(QStringLiteral("forty")); }},
      // While the box is to paint whole, its words' places are not noted: a word hidden then, or
      // one under an opaque label, is not drawn by that paint, and its next change must still
      // clear where it was last drawn.
      {"many words at once, some hidden or covered meanwhile, then moved", [&] {
         for (int i = 4; i <= 80; ++i) window.words(i).Move(450 + 450 * (i % 12), 300 * (i / 12));
         cover->SetBackStyle(1);
         window.words(20).SetVisible(false);
         window.words(21).Move(300, 1800, 900, 240);
         FlushPaints();
         window.words(20).SetVisible(true);
         window.words(20).Move(4800, 600);
         cover->Move(300, 2700);
         window.words(21).Move(4800, 900);
       }},
      {"a word sent to the back, then it and one behind which it went moved", [&] {
         window.words(41).ZOrder(1);
         FlushPaints();
         window.words(41).Move(4800, 3000);
         window.words(3).Move(4800, 3300);
       }},
      {"an element gone, then the one that took its place moved", [&] {
         passing.reset();
         FlushPaints();
         window.words(80).Move(600, 3000);
       }},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(window.ScreenFaults(), "") << step.what;
  }
}

}  // namespace
}  // namespace sundrel
