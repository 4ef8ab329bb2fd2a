// The full layout pass of the main window: the skin tiled along the edges, the title buttons, the
// study panels stretched to the window with their frames and bottom rows, and the sentence text
// block, at the screen ratios 1 and 0.8 (the window's design scaled as start-up scales it).

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "app/screen_scaling.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "platform/controls/menu_item.h"
#include "platform/media/fake_media_player.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::Record;
using testing::StudySession;

constexpr float kRatios[] = {1.0f, 0.8f};
constexpr float kTolerance = 0.05f;

struct Pass {
  explicit Pass(float ratio, const QStringList& records = {Record({"Hello", "world"}, "0", "1")})
      : r(ratio), session(records) {
    session.platform.screen = {0, 0, 1920, 1080};
    session.platform.work = {0, 0, 1920, 1040};
    if (ratio != 1.0f) ScaleFormForScreen(form(), ratio);
    session.state().DpiRatio = ratio;
  }
  Form1& form() { return session.form(); }
  // The window at `width` x `height` design twips, then the pass.
  void LayOut(float width, float height) {
    form().SetWidth(width * r);
    form().SetHeight(height * r);
    session.app.frame().WinMax();
  }
  float r;
  StudySession session;
};

// Place and size of every control of the window, by object name.
std::map<QString, std::tuple<float, float, float, float, bool>> Geometry(Form1& form) {
  std::map<QString, std::tuple<float, float, float, float, bool>> all;
  for (const Control* control : form.findChildren<Control*>())
    all[control->objectName()] = {control->Left(), control->Top(), control->Width(), control->Height(),
                                  control->Visible()};
  return all;
}

TEST(LayoutPassSkin, TilesStepByTheirSizeLess60rAndTheLastStartsPastTheEdge) {
  for (const float r : kRatios) {
    SCOPED_TRACE(r);
    Pass p(r);
    p.LayOut(12780, 8700);
    Form1& f = p.form();
    EXPECT_NEAR(f.FaceImage(1).Left(), 11865 * r, kTolerance);
    EXPECT_NEAR(f.FaceImage(2).Left(), 13185 * r, kTolerance);
    const float bottomTiles[] = {3315, 6405, 9495, 12585, 15675};
    for (int i = 1; i <= 5; ++i) {
      EXPECT_NEAR(f.Image5(i).Left(), bottomTiles[i - 1] * r, kTolerance) << "Image5(" << i << ")";
      EXPECT_NEAR(f.Image5(i).Top() + f.Image5(i).Height(), f.Height(), kTolerance);
      EXPECT_TRUE(f.Image5(i).Visible());
    }
    // The side edges down past the bottom, the right one at the right edge (tiles of a taller
    // window before stay below the bottom).
    float lowestLeft = 0;
    for (const Image* tile : f.Image8.Elements()) lowestLeft = std::max(lowestLeft, tile->Top());
    EXPECT_GT(lowestLeft, f.Height());
    for (const Image* tile : f.Image14.Elements()) {
      if (tile->Top() > f.Height()) continue;
      EXPECT_NEAR(tile->Left() + tile->Width(), f.Width(), kTolerance);
    }
    // The grip's bottom at the window's bottom, the top-right piece at the right edge.
    EXPECT_NEAR(f.Image9(1).Top() + f.Image9(1).Height(), f.Height(), kTolerance);
    EXPECT_NEAR(f.Image9(1).Left() + f.Image9(1).Width(), f.Width(), kTolerance);
    EXPECT_NEAR(f.Image9(2).Left() + f.Image9(2).Width(), f.Width(), kTolerance);
    EXPECT_NEAR(f.Image9(0).Top() + f.Image9(0).Height(), f.Height(), kTolerance);
  }
}

TEST(LayoutPassSkin, ASecondPassAtTheSameSizeMovesNothingAndShrinkingAddsNoTile) {
  for (const float r : kRatios) {
    SCOPED_TRACE(r);
    Pass p(r);
    Form1& f = p.form();
    p.LayOut(28800, 15600);
    const auto first = Geometry(f);
    const int faces = f.FaceImage.Count(), bottoms = f.Image5.Count(), sides = f.Image8.Count();
    p.LayOut(28800, 15600);
    EXPECT_EQ(Geometry(f), first);
    p.LayOut(12780, 8700);
    EXPECT_EQ(f.FaceImage.Count(), faces);
    EXPECT_EQ(f.Image5.Count(), bottoms);
    EXPECT_EQ(f.Image8.Count(), sides);
    // The title strip still reaches past the right edge; the tiles of the larger window stay beyond it.
    EXPECT_GT(f.FaceImage(faces - 1).Left(), f.Width());
  }
}

// The paints of a window and its controls, by the name of what was painted.
class WindowPaints : public QObject {
 public:
  explicit WindowPaints(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~WindowPaints() override { qApp->removeEventFilter(this); }
  QStringList painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_)
      painted << watched->objectName();
    return false;
  }

 private:
  QWidget& window_;
};

// A pass at the size the window has (every lesson load runs one, a font item's among them) paints
// nothing of the window's skin again: the edge tiles come forward in the order they stand, and the
// divider's last tile goes straight to its place (each raise repainted the skin, and the last tile
// stood for a moment under the one before).
TEST(LayoutPassSkin, ASecondPassAtTheSameSizePaintsNoneOfTheSkin) {
  Pass p(1.0f);
  Form1& f = p.form();
  p.LayOut(14700, 10200);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  p.LayOut(14700, 10200);
  QTest::qWait(20);
  WindowPaints paints(f);
  p.LayOut(14700, 10200);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const QRegularExpression skin(QStringLiteral("^(Form1|(FaceImage|Image5|Image6|Image8|Image9|Image14)\\(\\d+\\)|"
                                               "Label1\\((112|237|238)\\))$"));
  EXPECT_EQ(paints.painted.filter(skin).join(u' ').toStdString(), "");
}

TEST(LayoutPassSkin, DividerStripEndsExactly400rAboveTheBottomWithNoTileLeftBelow) {
  for (const float r : kRatios) {
    SCOPED_TRACE(r);
    Pass p(r);
    Form1& f = p.form();
    for (const float height : {15600.0f, 8700.0f, 11000.0f}) {
      SCOPED_TRACE(height);
      p.LayOut(14700, height);
      p.LayOut(14700, height);  // from the template's new top
      float lowest = 0;
      for (const Image* tile : f.Image6.Elements()) {
        if (!tile->Visible()) continue;
        EXPECT_NEAR(tile->Left(), f.Picture6->Left() + f.Picture6->Width() - 225 * r, kTolerance);
        lowest = std::max(lowest, tile->Top() + tile->Height());
      }
      EXPECT_NEAR(lowest, f.Height() - 400 * r, kTolerance);
      EXPECT_NEAR(f.Image6(0).Top(), f.AllWordModePicture->Top(), kTolerance);
    }
  }
}

TEST(LayoutPassFrame, TitleButtonsStandRightToLeftFromTheRightEdge) {
  for (const float r : kRatios) {
    SCOPED_TRACE(r);
    Pass p(r);
    Form1& f = p.form();
    p.LayOut(20000, 12000);
    EXPECT_NEAR(f.ExitCommand->Left() + f.ExitCommand->Width(), f.Width(), kTolerance);
    EXPECT_NEAR(f.MaxCommand->Left() + f.MaxCommand->Width(), f.ExitCommand->Left(), kTolerance);
    EXPECT_NEAR(f.NormalCommand->Left(), f.MaxCommand->Left(), kTolerance);
    EXPECT_NEAR(f.MiniCommand->Left() + f.MiniCommand->Width(), f.MaxCommand->Left(), kTolerance);
    EXPECT_NEAR(f.Label1(elements::kVersionLabel).Top(), f.Height() - 290 * r, kTolerance);
    EXPECT_NEAR(f.mailLabel->Top(), f.Height() - 290 * r, kTolerance);
  }
}

// `check` on a pass at each ratio, in the smallest window and in a large one.
template <typename Check>
void AtEachRatioAndSize(Check check) {
  for (const float r : kRatios) {
    for (const auto& [width, height] : {std::pair{12780.0f, 8700.0f}, std::pair{28800.0f, 15600.0f}}) {
      SCOPED_TRACE(::testing::Message() << r << " " << width << " x " << height);
      Pass p(r);
      p.LayOut(width, height);
      check(p, r);
    }
  }
}

TEST(LayoutPassPanels, EveryPanelAndFrameFollowsTheWindow) {
  AtEachRatioAndSize([](Pass& p, float r) {
    Form1& f = p.form();
    const PictureBox& sentence = *f.SenModePicture;
    EXPECT_NEAR(sentence.Left() + sentence.Width(), f.Width() - 90 * r, kTolerance);
    EXPECT_NEAR(sentence.Top() + sentence.Height(), f.Height() - 400 * r, kTolerance);
    for (const PictureBox* panel : {static_cast<PictureBox*>(f.VoiceModePicture), f.WriteModePicture,
                                    f.ClickWordModePicture, f.OrderModePicture}) {
      EXPECT_FLOAT_EQ(panel->Width(), sentence.Width()) << panel->objectName().toStdString();
      EXPECT_FLOAT_EQ(panel->Height(), sentence.Height()) << panel->objectName().toStdString();
    }
    for (const int frame : {3, 4, 7, 8, 10}) {
      EXPECT_NEAR(f.ModeShape(frame).Width(), sentence.Width() - 45 * r, kTolerance) << frame;
      EXPECT_NEAR(f.ModeShape(frame).Height(), sentence.Height() - 960 * r, kTolerance) << frame;
    }
    // Free spelling's box stands at its frame's right end, at its design top and size.
    const PictureBox& edgeBox = f.Picture7(elements::kFreeSpellingEdgeBox);
    EXPECT_EQ(edgeBox.Container(), f.WriteModePicture);
    EXPECT_NEAR(edgeBox.Left(), f.ModeShape(elements::kFreeSpellingTextArea).Width(), kTolerance);
    EXPECT_NEAR(edgeBox.Top(), 450 * r, kTolerance);
    EXPECT_NEAR(edgeBox.Height(), 6045 * r, kTolerance);
    // The text pages: one geometry, frames 30r larger than the scrolled areas.
    const PictureBox& recall = *f.TextModePicture;
    EXPECT_NEAR(recall.Left() + recall.Width(), f.Width() - 90 * r, kTolerance);
    EXPECT_FLOAT_EQ(f.AllWordModePicture->Width(), recall.Width());
    EXPECT_FLOAT_EQ(f.AllWordModePicture->Height(), recall.Height());
    EXPECT_NEAR(f.TextPicture->Top() + f.TextPicture->Height(), recall.Height() - 560 * r, kTolerance);
    EXPECT_FLOAT_EQ(f.AllWordTextPicture->Width(), f.TextPicture->Width());
    for (const int frame : {9, 6}) {
      EXPECT_NEAR(f.ModeShape(frame).Width(), f.TextPicture->Width() + 30 * r, kTolerance) << frame;
      EXPECT_NEAR(f.ModeShape(frame).Height(), f.TextPicture->Height() + 30 * r, kTolerance) << frame;
    }
    // The scroll bar along the scrolled area's right edge, its thumb back at the top.
    EXPECT_NEAR(f.VScrollImage->Left() + f.VScrollImage->Width(), f.TextPicture->Width(), kTolerance);
    EXPECT_NEAR(f.DownCommand->Top() + f.DownCommand->Height(), f.TextPicture->Height(), kTolerance);
    EXPECT_NEAR(f.MoveImage->Top(), 255 * r, kTolerance);
    EXPECT_FLOAT_EQ(f.MainPicture->Top(), 0);
    // The video panel: 60r on the right, the sentence panel's height.
    EXPECT_NEAR(f.VideoModePicture->Left() + f.VideoModePicture->Width(), f.Width() - 60 * r, kTolerance);
    EXPECT_FLOAT_EQ(f.VideoModePicture->Height(), sentence.Height());
    EXPECT_NEAR(f.Picture8->Width(), f.VideoModePicture->Width() - 120 * r, kTolerance);
    // The bottom rows keep their distance to the bottom edge.
    EXPECT_NEAR(f.Label1(38).Top(), sentence.Height() - 370 * r, kTolerance);
    EXPECT_NEAR(f.IconImage(1).Top(), sentence.Height() - 415 * r, kTolerance);
    EXPECT_NEAR(f.Label1(11).Top(), f.VoiceModePicture->Height() - 365 * r, kTolerance);
    EXPECT_NEAR(f.Label1(8).Top(), recall.Height() - 360 * r, kTolerance);
    EXPECT_NEAR(f.ResetCommand->Top(), recall.Height() - 465 * r, kTolerance);
    EXPECT_NEAR(f.SenChineseCheckImage->Left(), sentence.Width() - 1200 * r, kTolerance);
    EXPECT_NEAR(f.SenChineseCheckImage->Top(), f.IconImage(1).Top() + 15 * r, kTolerance);
    EXPECT_NEAR(f.SenShowChineseLabel->Left(), f.SenChineseCheckImage->Left() + 310 * r, kTolerance);
    // The counters right-aligned 330r from the panel's right edge; the sentence panel's, which
    // shares its row with the show-Chinese switch, no further right than left of the switch.
    const Label& counter = f.Label1(elements::kSentenceCounter);
    const Label& recallCounter = f.Label1(elements::kRecallCounter);
    EXPECT_NEAR(f.Label1(elements::kReverseCounter).Left(), recallCounter.Left(), kTolerance);
    EXPECT_NEAR(recallCounter.Left() + counter.Width(), sentence.Width() - 330 * r, kTolerance);
    EXPECT_LE(counter.Left() + counter.Width(), f.SenChineseCheckImage->Left());
  });
}

// A sentence change re-places the counters for their new captions by the pass's own rule: where a
// pass at the same size puts them, the sentence panel's clear of its show-Chinese switch.
TEST(LayoutPassPanels, ASentenceChangePlacesTheCountersWhereThePassPutsThem) {
  QStringList records;
  for (int i = 1; i <= 12; ++i) records << Record({"Hello", "world"}, QString::number(i), QString::number(i + 1));
  for (const float r : kRatios) {
    SCOPED_TRACE(r);
    Pass p(r, records);
    Form1& f = p.form();
    p.LayOut(14700, 10200);
    for (int step = 1; step < 10; ++step) p.session.app.modes().SenNextCommand_Click();
    ASSERT_EQ(p.session.state().f, 10);
    std::map<elements::Label1, float> changed;
    for (auto counter : elements::kSentenceCounters) changed[counter] = f.Label1(counter).Left();
    const Label& counter = f.Label1(elements::kSentenceCounter);
    EXPECT_LE(counter.Left() + counter.Width(), f.SenChineseCheckImage->Left()) << "after the change";
    p.LayOut(14700, 10200);
    for (auto i : elements::kSentenceCounters)
      EXPECT_NEAR(changed[i], f.Label1(i).Left(), kTolerance) << "Label1(" << elements::Number(i) << ")";
  }
}

TEST(LayoutPassVideo, BackupDisplayIsCentredInWholeTwipsInTheVideoArea) {
  Pass p(1.0f);
  Form1& f = p.form();
  for (const float width : {14700.0f, 20001.0f, 28800.0f}) {
    SCOPED_TRACE(width);
    p.LayOut(width, 10200);
    const float expected = std::floor(std::nearbyint(f.Picture8->Width()) / 2) -
                           std::floor(std::nearbyint(f.Picture9->Width()) / 2);
    EXPECT_FLOAT_EQ(f.Picture9->Left(), expected);
  }
}

// The English line of the sentence panel as the pass wraps it: a one-line width of once, 1.5 times
// and twice the wrap width gives one line, two and three (45r is added before the division).
TEST(LayoutPassSentenceLines, LinesWiderThanTheWrapWidthWrapToIt) {
  for (const float r : kRatios) {
    SCOPED_TRACE(r);
    Pass p(r);
    Form1& f = p.form();
    Label& english = *f.SenEnglishTextLabel;
    const Label& line = f.Label1(elements::kEnglishLineReference);
    english.SetCaption(QStringLiteral("A sentence long enough to measure its width on one line"));
    english.SetAutoSize(true);
    const float oneLine = english.Width();
    struct Case { float wrap; int lines; };
    const Case cases[] = {{oneLine, 1}, {oneLine / 1.5f, 2}, {oneLine / 2, 3}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.lines);
      FitOrWrap(english, c.wrap, line, r);
      if (c.lines == 1) {
        EXPECT_FLOAT_EQ(english.Width(), oneLine);
        EXPECT_TRUE(english.AutoSize());
      } else {
        EXPECT_FLOAT_EQ(english.Width(), c.wrap);
        EXPECT_FLOAT_EQ(english.Height(), c.lines * line.Height());
      }
    }
  }
}

TEST(LayoutPassSentenceLines, WordBrowsingTwinsTakeTheSentenceLinesSizes) {
  const QString longWords = QStringLiteral(
      "This is a rather long sentence that the pass has to wrap when the window is at its smallest width");
  Pass p(1.0f, {Record(longWords.split(' '), "0", "1",
                       QStringLiteral("这是一个相当长的句子，窗口最小时排版必须把它折成几行，好让学习者看全。"))});
  Form1& f = p.form();
  for (const float width : {12780.0f, 28800.0f}) {
    SCOPED_TRACE(width);
    p.LayOut(width, 10200);
    EXPECT_FLOAT_EQ(p.session.state().SenTextWidth, f.TextPicture->Width() - 800);
    EXPECT_LE(f.SenEnglishTextLabel->Width(), p.session.state().SenTextWidth);
    EXPECT_LE(f.SenChineseLabel->Width(), p.session.state().SenTextWidth);
    EXPECT_FLOAT_EQ(f.VoiceEnglishTextLabel->Width(), f.SenEnglishTextLabel->Width());
    EXPECT_FLOAT_EQ(f.VoiceEnglishTextLabel->Height(), f.SenEnglishTextLabel->Height());
    // The word-by-word Chinese line takes the wrap width itself in the second half of the pass.
    EXPECT_FLOAT_EQ(f.VoiceChineseTextLabel->Width(), p.session.state().SenTextWidth);
    EXPECT_FLOAT_EQ(f.VoiceChineseTextLabel->Height(), f.SenChineseLabel->Height());
    // The note box and its placeholder 155 under the Chinese line.
    const float noteTop = f.SenChineseLabel->Top() + f.SenChineseLabel->Height() + 155;
    EXPECT_FLOAT_EQ(f.SenNoteText->Top(), noteTop);
    EXPECT_FLOAT_EQ(f.NoneNotePicture->Top(), noteTop);
  }
  // At the smallest width the English line needs more than one line.
  p.LayOut(12780, 10200);
  EXPECT_GT(f.SenEnglishTextLabel->Height(), f.Label1(elements::kEnglishLineReference).Height());
}

// The Chinese line stands under the current sentence's last word label, also after a longer
// sentence left more word labels behind, and in free spelling, whose own words are counted apart.
TEST(LayoutPassSentenceLines, ChineseLineIsAnchoredOnTheCurrentSentencesLastWord) {
  const auto sentence = [](int words) {
    QStringList list;
    for (int i = 0; i < words; ++i) list << QStringLiteral("word") + QChar(u'a' + i % 26);
    return list;
  };
  const QStringList lesson = {Record(sentence(60), "0", "1"), Record(sentence(25), "1", "2")};
  for (const StudyMode mode : {StudyMode::SentenceStudy, StudyMode::FreeSpelling}) {
    SCOPED_TRACE(mode);
    Pass p(1.0f, lesson);
    Form1& f = p.form();
    p.session.state().ModeIndex = mode;
    p.session.SetLesson(lesson, 1);
    p.session.SetLesson(lesson, 2);
    const int words = p.session.state().SenWordCount;
    ASSERT_TRUE(f.SenWordLabel.Exists(words + 1));  // left from the longer sentence
    f.SenChineseLabel->SetTop(9999);
    p.LayOut(14700, 10200);
    const DrawnLabel& last = f.SenWordLabel(words);
    EXPECT_GT(last.Top(), f.SenWordLabel(1).Top()) << "the sentence wraps";
    EXPECT_FLOAT_EQ(f.SenChineseLabel->Top(), last.Top() + last.Height() + 135);
  }
}

TEST(LayoutPassSentenceLines, SentenceWithoutWordsKeepsTheChineseLineWhereItIs) {
  Pass p(1.0f, {Record({}, "0", "1")});
  Form1& f = p.form();
  ASSERT_EQ(p.session.state().SenWordCount, 0);
  f.SenChineseLabel->SetTop(1545);
  p.LayOut(14700, 10200);
  EXPECT_FLOAT_EQ(f.SenChineseLabel->Top(), 1545);
}

// ---- The second half of the pass.

TEST(LayoutPassDictation, ProgressStripStands910rAboveTheBottomAndTheChineseLinesAreCopied) {
  for (const float r : kRatios) {
    SCOPED_TRACE(r);
    Pass p(r, {Record({"Hello", "world"}, "0", "1", QStringLiteral("你好，世界。"))});
    Form1& f = p.form();
    p.LayOut(14700, 10200);
    EXPECT_NEAR(f.Picture7(27).Top(), f.Height() - 910 * r, kTolerance);
    const Label& chinese = *f.SenChineseLabel;
    EXPECT_EQ(f.WriteWordChineseLabel->Caption(), chinese.Caption());
    EXPECT_NEAR(f.WriteWordChineseLabel->Top(), chinese.Top() + 30 * r, kTolerance);
    EXPECT_FLOAT_EQ(f.ClickWordChineseLabel->Top(), chinese.Top());
    EXPECT_FLOAT_EQ(f.WriteSenChineseLabel->Height(), chinese.Height());
    // Free spelling: the typing box 110r under its Chinese line, its caption on the box's first line.
    EXPECT_NEAR(f.WriteText->Top(), f.WriteSenChineseLabel->Top() + f.WriteSenChineseLabel->Height() + 110 * r,
                kTolerance);
    // The box ends 900r above the panel's bottom, 60r above the button row.
    EXPECT_NEAR(f.WriteText->Height(), f.WriteModePicture->Height() - f.WriteText->Top() - 900 * r, kTolerance);
    EXPECT_NEAR(f.WriteText->Top() + f.WriteText->Height(), f.WriteSenBackCommand->Top() - 60 * r, kTolerance);
    EXPECT_FLOAT_EQ(f.WriteWordModePicture->Width(), f.SenModePicture->Width());
    EXPECT_FLOAT_EQ(f.ModeShape(5).Height(), f.ModeShape(3).Height());
    // The hint rows and their "更多" labels of dictation, word fill-in and free spelling.
    for (const int label : {42, 74, 85, 155}) EXPECT_FLOAT_EQ(f.Label1(label).Top(), f.Label1(41).Top()) << label;
  }
}

TEST(LayoutPassVideo, BackupDisplayIsCentredDownwardsAndTheBarCentredUnderTheVideo) {
  Pass p(1.0f);
  Form1& f = p.form();
  // The video area 901 high under a bar of the rest, a display 400 high: 450 - 200 + 60.
  f.Picture9->SetHeight(400);
  p.LayOut(14700, 10200);
  f.Picture4->SetHeight(f.VideoModePicture->Height() - 520 - 901);
  // A panel 9001 wide under a bar 6000 wide: 4500 - 3000 (in video mode the size step leaves the
  // panel's place alone).
  p.session.state().ModeIndex = StudyMode::Video;
  f.VideoModePicture->SetLeft(14700 - 60 - 9001);
  f.Picture4->SetWidth(6000);
  p.LayOut(14700, 10200);
  EXPECT_FLOAT_EQ(f.Picture8->Height(), 901);
  EXPECT_FLOAT_EQ(f.Picture9->Top(), 310);
  EXPECT_FLOAT_EQ(f.VideoModePicture->Width(), 9001);
  EXPECT_FLOAT_EQ(f.Picture4->Left(), 1500);
}

TEST(LayoutPassVideo, ControlBarAndSegmentBarStayUnderTheVideoAreaInsideThePanel) {
  AtEachRatioAndSize([](Pass& p, float r) {
    Form1& f = p.form();
    const DrawnPictureBox& panel = *f.VideoModePicture;
    const PictureBox& area = *f.Picture8;
    const PictureBox& bar = *f.Picture4;
    EXPECT_NEAR(bar.Top() + bar.Height(), panel.Height() - 45 * r, kTolerance);
    EXPECT_NEAR(area.Top() + area.Height(), bar.Top() - 115 * r, kTolerance);
    ASSERT_TRUE(f.Label3.Exists(1));
    EXPECT_FLOAT_EQ(f.Label3(1).Top(), area.Top() + area.Height());
    EXPECT_LE(f.Label3(1).Top() + f.Label3(1).Height(), bar.Top());
    EXPECT_GE(bar.Left(), 0);
    EXPECT_LE(bar.Left() + bar.Width(), panel.Width());
  });
}

// The shows, hides and raises of a window, counted as Qt tells the window of each; the raises
// also go into a list shared by the windows watched, in their order.
class WindowChanges : public QObject {
 public:
  WindowChanges(QWidget& window, std::vector<QObject*>& raised) : raised_(raised) { window.installEventFilter(this); }
  int shows = 0, hides = 0, raises = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    shows += event->type() == QEvent::Show;
    hides += event->type() == QEvent::Hide;
    if (event->type() == QEvent::ZOrderChange) {
      ++raises;
      raised_.push_back(watched);
    }
    return false;
  }

 private:
  std::vector<QObject*>& raised_;
};

// A pass in video mode hides the media-player window with the preview's placement and shows it
// again over the video area, with the caption bar in front of it. Once both stand shown and in
// front, a pass at the same size or at another leaves them so and asks the window system nothing
// of them: no show, hide or raise. With the main window brought in front of them, the next pass
// brings them forward again, the bar in front of the video.
TEST(LayoutPassVideo, APassLeavesTheVideoAndItsCaptionBarShownInFrontWithoutShowingOrRaisingThem) {
  StudySession session(testing::TimedLesson(3), StudyMode::Video);
  session.state().CurrentBook = QStringLiteral("情景英语第一册视频版");
  session.app.modes().ModeSelect();
  ASSERT_EQ(session.state().ModeIndex, StudyMode::Video);
  Form1& form = session.form();
  form.show();
  session.app.frame().WinMax();
  VideoForm& video = *session.app.VideoForm;
  Form15& bar = *session.app.Form15;
  ASSERT_TRUE(video.isVisible() && bar.isVisible());
  std::vector<QObject*> raised;
  WindowChanges videoChanges(video, raised), barChanges(bar, raised);
  auto expectInFront = [&] {
    EXPECT_TRUE(video.isVisible());
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(video.parentWidget(), &form) << "the video stands in front of the main window";
    EXPECT_EQ(bar.parentWidget(), &video) << "the caption bar stands in front of the video";
  };
  const std::pair<float, float> sizes[] = {{form.Width(), form.Height()}, {19200, 12000}, {28800, 16200}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(width);
    form.SetWidth(width);
    form.SetHeight(height);
    session.app.frame().WinMax();
    expectInFront();
    EXPECT_EQ(videoChanges.shows + videoChanges.hides + videoChanges.raises, 0);
    EXPECT_EQ(barChanges.shows + barChanges.hides + barChanges.raises, 0);
  }
  form.raise();
  session.app.frame().WinMax();
  expectInFront();
  EXPECT_EQ(raised, (std::vector<QObject*>{&video, &bar}));
  EXPECT_EQ(videoChanges.shows + videoChanges.hides + barChanges.shows + barChanges.hides, 0);
}

TEST(LayoutPassIcons, SettingsIconsStandInOneColumnAtTheSentencePanelsRightEdge) {
  for (const float r : kRatios) {
    SCOPED_TRACE(r);
    Pass p(r);
    Form1& f = p.form();
    p.LayOut(20000, 12000);
    const float column = f.SenModePicture->Width() - 595 * r;
    for (const int icon : {0, 1, 2, 3, 5, 6, 7, 9}) EXPECT_NEAR(f.Image10(icon).Left(), column, kTolerance) << icon;
    EXPECT_NEAR(f.Image10(8).Left(), column + 60 * r, kTolerance);
    EXPECT_NEAR(f.Image10(4).Left(), f.ModeShape(9).Left() + f.ModeShape(9).Width() - 685 * r, kTolerance);
    // Every panel's hint row on the sentence panel's: the help icons, the hints and their "更多".
    for (const int icon : {0, 3, 5, 6, 8, 15, 65}) EXPECT_FLOAT_EQ(f.IconImage(icon).Top(), f.IconImage(1).Top()) << icon;
    for (const int hint : {41, 14, 42, 74, 48, 85, 155, 65, 70, 109, 266, 267})
      EXPECT_FLOAT_EQ(f.Label1(hint).Top(), f.Label1(38).Top()) << hint;
    // The bottom rows' counters on one row, 360r above the panel's bottom.
    for (const int counter : {43, 9, 83, 10, 49, 71, 20})
      EXPECT_NEAR(f.Label1(counter).Top(), f.ClickWordModePicture->Height() - 360 * r, kTolerance) << counter;
  }
}

// A fill-in case: the hint captions shown (or none), the word at CurrentWriteIndex.
struct FillInCase {
  const char* name;
  QStringList words;
  bool hints;
};

TEST(LayoutPassFillIn, BoxTakesTheWordsPlaceAtLeastOneLetterWideOrStaysWithoutHints) {
  const FillInCase cases[] = {{"one narrow letter", {"I", "am", "here"}, true},
                              {"a long word", {"Wonderful", "day"}, true},
                              {"no hint shows", {"I", "am"}, false}};
  for (const float r : kRatios) {
    for (const FillInCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << r << " " << c.name);
      Pass p(r, {Record(c.words, "0", "1", QStringLiteral("中文。"))});
      Form1& f = p.form();
      p.session.state().CurrentWriteIndex = 1;
      for (int k = 0; k <= 3; ++k) f.CurrentWordTextLabel(k).SetCaption(QString());
      if (c.hints) f.CurrentWordTextLabel(1).SetCaption(QStringLiteral("我"));
      TextBox& box = *f.CurrentWordWriteText;
      box.Move(11, 22, 33, 44);
      p.LayOut(14700, 10200);
      const DrawnLabel& word = f.SenWordLabel(1);
      if (c.hints) {
        EXPECT_FLOAT_EQ(box.Left(), word.Left());
        EXPECT_FLOAT_EQ(box.Top(), word.Top());
        EXPECT_FLOAT_EQ(box.Width(), std::max(word.Width(), f.Label1(60).Width()));
        EXPECT_FLOAT_EQ(box.Height(), word.Height());
        const Label& meaning = f.CurrentWordTextLabel(1);
        EXPECT_NEAR(f.Picture7(0).Top(), meaning.Top() + meaning.Height() + 165 * r, kTolerance);
      } else {
        EXPECT_EQ(std::tuple(box.Left(), box.Top(), box.Width(), box.Height()),
                  std::tuple(11.0f * 1, 22.0f, 33.0f, 44.0f));
        EXPECT_FLOAT_EQ(f.Picture7(0).Top(), f.SenChineseLabel->Top());
      }
      EXPECT_FLOAT_EQ(f.Picture7(59).Top(), f.Picture7(0).Top());
    }
  }
  // The one-letter word is narrower than the letter "A" the box keeps as its least width.
  Pass p(1.0f, {Record({"I"}, "0", "1")});
  EXPECT_LT(p.form().SenWordLabel(1).Width(), p.form().Label1(60).Width());
}

TEST(LayoutPassReverse, HintPanelFollowsTheTypingBoxOnlyInReverseDictation) {
  for (const float r : kRatios) {
    for (const StudyMode mode : {StudyMode::ReverseDictation, StudyMode::SentenceStudy}) {
      for (const float width : {28800.0f, 12780.0f}) {
        SCOPED_TRACE(::testing::Message() << r << " mode " << mode << " width " << width);
        Pass p(r);
        Form1& f = p.form();
        p.session.state().ModeIndex = mode;
        PictureBox& hints = *f.WordCuePicture;
        const PictureBox& input = f.Picture7(3);
        // The typing box near the panel's right edge: a narrow window pulls the panel in.
        f.BackText->SetLeft(8000 * r);
        hints.Move(1, 2, hints.Width(), hints.Height());
        // The panel reads the input area's top before the pass moves the area: the second pass
        // sees the area where the first put it.
        if (mode == StudyMode::ReverseDictation) p.LayOut(width, 10200);
        p.LayOut(width, 10200);
        if (mode != StudyMode::ReverseDictation) {
          EXPECT_FLOAT_EQ(hints.Left(), 1);
          EXPECT_FLOAT_EQ(hints.Top(), 2);
          continue;
        }
        const float plain = input.Left() + f.BackText->Left() + f.BackModePicture->Left() - 15;
        EXPECT_NEAR(hints.Top(), input.Top() + 1515 * r, kTolerance);
        if (plain + hints.Width() <= f.Width() - 180 * r) {
          EXPECT_FLOAT_EQ(hints.Left(), plain);
          EXPECT_EQ(width, 28800.0f) << "the wide window leaves it at the box";
        } else {
          EXPECT_NEAR(hints.Left() + hints.Width(), f.Width() - 180 * r, kTolerance);
          EXPECT_EQ(width, 12780.0f) << "the narrow window pulls it in";
        }
      }
    }
  }
}

TEST(LayoutPassNewWords, SeparatorsFollowTheListWidthWhileTheListHasRows) {
  for (const float r : kRatios) {
    for (const int rows : {5, 0}) {
      SCOPED_TRACE(::testing::Message() << r << " rows " << rows);
      Pass p(r);
      Form1& f = p.form();
      // Separators of an earlier list of 30 rows.
      for (int i = 1; i <= 30; ++i) {
        f.WordLineLabel.Load(i);
        f.WordLineLabel(i).SetWidth(77);
      }
      p.session.state().NewWordRowCount = rows;
      p.LayOut(20000, 12000);
      const float list = f.AllWordMainPicture->Width() + 30 * r;
      EXPECT_NEAR(f.WordListPicture->Width(), list, kTolerance);
      EXPECT_NEAR(f.WordLineLabel(0).Width(), list - 90 * r, kTolerance);
      EXPECT_NEAR(f.Label1(134).Width(), list, kTolerance);
      EXPECT_FLOAT_EQ(f.Label1(135).Width(), f.WordLineLabel(0).Width());
      for (int i = 1; i <= 30; ++i)
        EXPECT_NEAR(f.WordLineLabel(i).Width(), rows > 0 ? list - 90 * r : 77, kTolerance) << i;
    }
  }
}

// The full-text page and the text-recall rows are laid out by the pass only while one of their
// panels shows; a page left while hidden is laid out for the window as it then is once shown.
TEST(LayoutPassTextPages, AHiddenPageIsLaidOutWhenShownNotAtEveryPass) {
  const QStringList records = {Record({"One", "two", "three", "four", "five", "six"}, "0", "1"),
                               Record({"Seven", "eight"}, "1", "2")};
  for (const StudyMode hiddenIn : {StudyMode::SentenceStudy, StudyMode::DictationTest}) {
    for (const StudyMode shownIn : {StudyMode::FullText, StudyMode::TextRecall}) {
      SCOPED_TRACE(::testing::Message() << "hidden in " << hiddenIn << ", shown in " << shownIn);
      // A window laid out in the mode to be shown is what the deferred layout must come to.
      Pass wanted(1.0f, records);
      wanted.session.state().ModeIndex = shownIn;
      wanted.session.app.modes().ModeSelect();
      wanted.LayOut(9000, 9000);

      Pass p(1.0f, records);
      Form1& f = p.form();
      SharedState& s = p.session.state();
      s.ModeIndex = hiddenIn;
      p.session.app.modes().ModeSelect();
      p.LayOut(20000, 12000);
      // Marked so that a layout of the hidden page would show.
      for (int k = 1; k <= s.AllWordCount; ++k) f.AllWordTextLabel(k).Move(-7, -7);
      f.EnglishTextLabel(2).SetTop(-7);
      p.LayOut(9000, 9000);
      for (int k = 1; k <= s.AllWordCount; ++k) {
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(k).Left(), -7) << k;
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(k).Top(), -7) << k;
      }
      EXPECT_FLOAT_EQ(f.EnglishTextLabel(2).Top(), -7);

      s.ModeIndex = shownIn;
      p.session.app.modes().ModeSelect();
      Form1& w = wanted.form();
      ASSERT_EQ(s.AllWordCount, wanted.session.state().AllWordCount);
      for (int k = 1; k <= s.AllWordCount; ++k) {
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(k).Left(), w.AllWordTextLabel(k).Left()) << k;
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(k).Top(), w.AllWordTextLabel(k).Top()) << k;
        EXPECT_EQ(f.AllWordTextLabel(k).Visible(), w.AllWordTextLabel(k).Visible()) << k;
      }
      EXPECT_FLOAT_EQ(f.EnglishTextLabel(2).Top(), w.EnglishTextLabel(2).Top());
      // Shown once, it follows every pass again.
      f.AllWordTextLabel(1).Move(-7, -7);
      p.LayOut(9000, 9000);
      EXPECT_FLOAT_EQ(f.AllWordTextLabel(1).Left(), w.AllWordTextLabel(1).Left());
    }
  }
}

TEST(LayoutPassVideo, APassInVideoModeShowsTheCaptionBarAndTheNextModeChangeLaysOutOnce) {
  Pass p(1.0f);
  Form1& f = p.form();
  SharedState& s = p.session.state();
  App& app = p.session.app;
  s.ModeIndex = StudyMode::Video;
  p.LayOut(20000, 12000);
  EXPECT_TRUE(app.Form15->isVisible());
  EXPECT_EQ(s.VideoLayoutMark, StudyMode::Video);
  // Out of video mode: one more pass (it parks the backup engine's frame again), the mark cleared.
  s.ModeIndex = StudyMode::FullText;
  f.Picture13->SetTop(0);
  app.modes().sck();
  EXPECT_FLOAT_EQ(f.Picture13->Top(), 2175);
  EXPECT_EQ(s.VideoLayoutMark, StudyMode::None);
  // Another change runs none.
  s.ModeIndex = StudyMode::SentenceStudy;
  f.Picture13->SetTop(0);
  app.modes().sck();
  EXPECT_FLOAT_EQ(f.Picture13->Top(), 0);
}

// What the pass reads through an index that names no element is left out: its target keeps its
// place, and the steps after it still run.
TEST(LayoutPassFaults, MissingElementsLeaveTheirTargetsAndThePassRunsToItsEnd) {
  for (const float r : kRatios) {
    SCOPED_TRACE(r);
    Pass p(r);
    Form1& f = p.form();
    SharedState& s = p.session.state();
    s.BackPointIndex = 999;
    s.OrderSlotIndex = 999;
    s.CurrentWriteIndex = 999;
    s.SenBlankCount = 999;
    f.CurrentWordTextLabel(1).SetCaption(QStringLiteral("我"));
    f.Picture7(24).Move(1, 2, 60, 60);
    f.Label1(68).Move(3, 4, 120, 120);
    f.CurrentWordWriteText->Move(5, 6, 70, 80);
    f.Label1(120).SetTop(7);
    f.Picture4->SetLeft(-1);
    p.LayOut(20000, 12000);
    EXPECT_FLOAT_EQ(f.Picture7(24).Left(), 1);
    EXPECT_FLOAT_EQ(f.Picture7(24).Top(), 2);
    EXPECT_FLOAT_EQ(f.Label1(68).Left(), 3);
    EXPECT_FLOAT_EQ(f.CurrentWordWriteText->Left(), 5);
    EXPECT_FLOAT_EQ(f.CurrentWordWriteText->Width(), 70);
    // The last steps ran: the bar is centred and the ordering score box placed under the mask.
    EXPECT_GE(f.Picture4->Left(), 0);
    EXPECT_NEAR(f.Picture7(55).Top(), f.Label1(120).Top() + f.Label1(120).Height() + 135 * r, kTolerance);
  }
}

// ---- The settings icons.

class SettingsIcons : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPopupHook([this](MenuItem& menu, const QPoint&) { opened << menu.Caption(); });
  }
  void TearDown() override { SetPopupHook({}); }
  QStringList opened;
};

TEST_F(SettingsIcons, EachIconOpensItsPanelsMenuAndOnlyTheFullTextIconNamesTheKeySentenceItem) {
  Pass p(1.0f, {Record({"Hello", "world"}, "0", "1"), Record({"Good", "bye"}, "1", "2")});
  Form1& f = p.form();
  App& app = p.session.app;
  // A sentence playing: no icon pauses it.
  app.media().VoicePlay();
  const qsizetype pauses = p.session.Player().count(PlayerCall::Kind::Pause);
  MenuItem& keyItem = *app.Form2->SetKeySen;
  keyItem.SetCaption(QStringLiteral("untouched"));
  // The learner's click on each icon of the shown window.
  f.show();
  const auto click = [&f](int icon) { QTest::mouseClick(&f.Image10(icon), Qt::LeftButton, {}, QPoint(3, 3)); };
  for (int icon : {0, 1, 2, 3, 5, 6, 7, 8, 9}) click(icon);
  EXPECT_EQ(opened, (QStringList{"句子排序设置", "句子回想设置", "句子浏览设置", "听写测试设置", "自由拼写设置",
                                 "逆向听写设置", "单词填空设置", "视频播放设置", "跟读对比"}));
  EXPECT_EQ(keyItem.Caption(), QStringLiteral("untouched"));
  // The full-text icon on a key sentence (its first token opaque), then on one that is not.
  DrawnLabel& first = f.AllWordTextLabel(p.session.state().PrevEndToken + 1);
  first.SetBackStyle(1);
  opened.clear();
  click(4);
  EXPECT_EQ(opened, QStringList{"全文模式设置"});
  EXPECT_EQ(keyItem.Caption(), QStringLiteral("取消当前句为重点句"));
  first.SetBackStyle(0);
  click(4);
  EXPECT_EQ(keyItem.Caption(), QStringLiteral("将当前句设为重点句"));
  EXPECT_EQ(p.session.Player().count(PlayerCall::Kind::Pause), pauses);
}

// The word card stood beside a word the learner pressed; a press on a settings icon is a press
// elsewhere, so the card is gone before the panel's menu opens, whichever icon it is.
TEST_F(SettingsIcons, EveryIconLetsTheWordCardGoBeforeItsMenuOpens) {
  Pass p(1.0f, {Record({"Hello", "world"}, "0", "1"), Record({"Good", "bye"}, "1", "2")});
  Form1& f = p.form();
  WordPictureForm& card = *p.session.app.wordCard().Window;
  std::vector<bool> cardShownAtMenu;
  SetPopupHook([&](MenuItem&, const QPoint&) { cardShownAtMenu.push_back(card.isVisible()); });
  f.show();
  for (int icon = 0; icon < 10; ++icon) {
    card.Show(f);
    ASSERT_TRUE(card.isVisible()) << icon;
    QTest::mouseClick(&f.Image10(icon), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(card.isVisible()) << "after the menu of icon " << icon;
  }
  EXPECT_EQ(cardShownAtMenu, std::vector<bool>(10, false));
}

}  // namespace
}  // namespace sundrel
