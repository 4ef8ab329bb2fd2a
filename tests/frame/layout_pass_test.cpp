// The full layout pass of the main window: the skin tiled along the edges, the title buttons, the
// study panels stretched to the window with their frames and bottom rows, and the sentence text
// block, at the screen ratios 1 and 0.8 (the window's design scaled as start-up scales it).

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "app/app.h"
#include "app/screen_scaling.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/form1.h"
#include "window/form1_elements.h"
#include "window/window_frame.h"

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

TEST(LayoutPassPanels, EveryPanelAndFrameFollowsTheWindow) {
  for (const float r : kRatios) {
    for (const auto& [width, height] : {std::pair{12780.0f, 8700.0f}, std::pair{28800.0f, 15600.0f}}) {
      SCOPED_TRACE(::testing::Message() << r << " " << width << " x " << height);
      Pass p(r);
      Form1& f = p.form();
      p.LayOut(width, height);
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
    }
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
    EXPECT_FLOAT_EQ(p.session.state().SenWrapWidth, f.TextPicture->Width() - 800);
    EXPECT_LE(f.SenEnglishTextLabel->Width(), p.session.state().SenWrapWidth);
    EXPECT_LE(f.SenChineseLabel->Width(), p.session.state().SenWrapWidth);
    EXPECT_FLOAT_EQ(f.VoiceEnglishTextLabel->Width(), f.SenEnglishTextLabel->Width());
    EXPECT_FLOAT_EQ(f.VoiceEnglishTextLabel->Height(), f.SenEnglishTextLabel->Height());
    // The word-by-word Chinese line takes the wrap width itself in the second half of the pass.
    EXPECT_FLOAT_EQ(f.VoiceChineseTextLabel->Width(), p.session.state().SenWrapWidth);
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
  for (const int mode : {StudyMode::SentenceStudy, StudyMode::FreeSpelling}) {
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

}  // namespace
}  // namespace sundrel
