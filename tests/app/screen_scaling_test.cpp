// The window designed for 96 pixels per inch on screens of other settings.

#include "app/screen_scaling.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/fake_platform.h"
#include "platform/controls/buttons.h"
#include "platform/controls/drawn_array.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/units.h"
#include "support/program_folder.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

TEST(ScreenScalingTest, EveryControlKeepsItsDesignedPixelsAt120) {
  Form form(QStringLiteral("Form9"));
  form.Move(300, 150, 6000, 4500);
  auto* label = new Label(&form, QStringLiteral("Label1"), 3);
  label->Move(1500, 600, 3000, 300);
  label->SetFontSize(9);
  auto* line = new Line(&form, QStringLiteral("Line1"));
  line->SetX2(1500);
  line->SetY2(600);
  auto* button = new CommandButton(&form, QStringLiteral("Command1"));
  button->Move(150, 150, 1200, 450);
  button->SetCaption(QStringLiteral("确定"));
  button->SetEnabled(false);
  // An image that does not stretch its picture keeps the picture's size (30 x 20 pixels).
  auto* image = new Image(&form, QStringLiteral("Image1"));
  QPixmap picture(30, 20);
  picture.fill(Qt::red);
  image->SetPicture(picture);
  image->Move(1500, 3000);

  ScaleFormForScreen(form, DpiRatio(120));

  EXPECT_FLOAT_EQ(form.Left(), 240);
  EXPECT_FLOAT_EQ(form.Width(), 4800);
  EXPECT_FLOAT_EQ(label->Left(), 1200);
  EXPECT_FLOAT_EQ(label->Width(), 2400);
  EXPECT_FLOAT_EQ(label->Top(), 480);
  EXPECT_FLOAT_EQ(label->FontSize(), 7.2f);
  EXPECT_FLOAT_EQ(line->X1(), 0);
  EXPECT_FLOAT_EQ(line->X2(), 1200);
  EXPECT_FLOAT_EQ(line->Y2(), 480);
  EXPECT_FALSE(button->Enabled());
  EXPECT_FLOAT_EQ(button->FontSize(), 7.2f);
  EXPECT_EQ(button->Caption(), QStringLiteral("确定"));
  EXPECT_FLOAT_EQ(image->Left(), 1200);
  EXPECT_FLOAT_EQ(image->Top(), 2400);
  EXPECT_FLOAT_EQ(image->Width(), 450);
  EXPECT_FLOAT_EQ(image->Height(), 300);
}

TEST(ScreenScalingTest, DrawnElementsOfAPictureBoxAreScaledAsItsControlsAre) {
  Form form(QStringLiteral("Form9"));
  form.Move(0, 0, 6000, 4500);
  auto* page = new DrawnPictureBox(&form, QStringLiteral("Picture1"));
  page->Move(300, 300, 4500, 3000);
  DrawnArray<DrawnLabel> labels(QStringLiteral("Label1"));
  DrawnLabel* label = labels.Add(0, page);
  label->Move(1500, 600, 3000, 300);
  label->SetFontSize(10);
  DrawnArray<DrawnLine> lines(QStringLiteral("Line1"));
  DrawnLine* line = lines.Add(0, page);
  line->SetX1(150);
  line->SetX2(1500);
  line->SetY1(600);
  line->SetY2(600);
  DrawnArray<DrawnImage> images(QStringLiteral("Image1"));
  DrawnImage* image = images.Add(0, page);
  QPixmap picture(30, 20);
  picture.fill(Qt::red);
  image->SetPicture(picture);
  image->Move(1500, 3000);
  image->ZOrder(0);  // in front of the line before scaling

  ScaleFormForScreen(form, 0.8f);

  EXPECT_FLOAT_EQ(page->Left(), 240);
  EXPECT_FLOAT_EQ(label->Left(), 1200);
  EXPECT_FLOAT_EQ(label->Top(), 480);
  EXPECT_FLOAT_EQ(label->Width(), 2400);
  EXPECT_FLOAT_EQ(label->Height(), 240);
  EXPECT_FLOAT_EQ(label->FontSize(), 8);
  EXPECT_FLOAT_EQ(line->X1(), 120);
  EXPECT_FLOAT_EQ(line->X2(), 1200);
  EXPECT_FLOAT_EQ(line->Y1(), 480);
  EXPECT_FLOAT_EQ(line->Y2(), 480);
  EXPECT_EQ(page->DrawnControls().back(), line) << "a scaled line comes to the front";
  EXPECT_FLOAT_EQ(image->Left(), 1200);
  EXPECT_FLOAT_EQ(image->Top(), 2400);
  EXPECT_EQ(image->PixelRect().size(), QSize(30, 20)) << "an image that does not stretch keeps its picture's size";
  // An element loaded afterwards copies its scaled template.
  ASSERT_TRUE(labels.Load(1));
  EXPECT_FLOAT_EQ(labels(1).FontSize(), 8);
  EXPECT_FLOAT_EQ(labels(1).Width(), 2400);
}

// What the drawn elements of the main window's pages and panels are at a screen's ratio, against the
// same window on a screen that reports no setting (never scaled). Every element's font size is times
// the ratio, also of the rows, tokens and per-word labels the first lesson loaded; the templates'
// places, sizes and line ends are too (the loaded elements are laid out by their measured captions).
// Auto-sized labels and images that take their picture's size keep their measured pixels, so only
// their place is compared.
const QStringList kSavedSizeArrays = {"SenWordLabel",     "RecordWordLabel", "AllWordTextLabel", "AllChineseLabel",
                                      "EnglishTextLabel", "Text2",           "ChineseTextLabel", "MiniEnglishTextLabel",
                                      "WordEnglishLabel", "WordPronLabel",   "WordChineseLabel"};
// The ordering bank takes the size of the sentence's first word too (ShowClickSet).
const QStringList kSentenceSizeWords = {"WriteWordLabel", "ClickWordLabel", "CurrentWordSenLabel", "OrderLabel",
                                        "BackLabel",      "ShowClickLabel"};
// Placed at the first-word margin by their width, or below a line of saved-font labels by its height.
const QStringList kPlacedByFont = {"SenWordLabel", "RecordWordLabel", "WriteWordLabel", "ClickWordLabel",
                                   "CurrentWordSenLabel", "OrderLabel", "BackLabel", "ChineseTextLabel",
                                   "ShowClickLabel", "WordEnglishLabel"};

TEST(ScreenScalingTest, MainWindowsDrawnElementsFollowTheScreen) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  FakePlatform unscaledPlatform(0);
  App unscaled(folder.Path(), unscaledPlatform);
  const QList<DrawnPictureBox*> unscaledPages = unscaled.Form1->findChildren<DrawnPictureBox*>();
  ASSERT_FALSE(unscaledPages.empty());
  struct Case {
    int dpi;
    float ratio;
  };
  for (const Case c : {Case{96, 1.0f}, Case{120, 0.8f}}) {
    SCOPED_TRACE(c.dpi);
    FakePlatform platform(c.dpi);
    App app(folder.Path(), platform);
    const QList<DrawnPictureBox*> pages = app.Form1->findChildren<DrawnPictureBox*>();
    ASSERT_EQ(pages.size(), unscaledPages.size());
    int templates = 0;
    int loaded = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
      const std::vector<DrawnControl*> elements = pages[p]->DrawnControls();
      std::map<std::pair<QString, int>, const DrawnControl*> reference;
      for (const DrawnControl* designed : unscaledPages[p]->DrawnControls())
        reference[{designed->Name(), designed->Index()}] = designed;
      ASSERT_EQ(elements.size(), reference.size()) << pages[p]->Name().toStdString();
      for (const DrawnControl* scaled : elements) {
        const DrawnControl& element = *scaled;
        SCOPED_TRACE(element.Name().toStdString() + "(" + std::to_string(element.Index()) + ")");
        ASSERT_TRUE(reference.count({element.Name(), element.Index()}));
        const DrawnControl& designed = *reference.at({element.Name(), element.Index()});
        // The sentence and full-text fonts are the saved ones (the new-word list follows them),
        // applied as saved on every screen;
        // the words of the other sentence panels take the sentence's size when they are shown.
        const QString& name = element.Name();
        if (kSavedSizeArrays.contains(name)) {
          EXPECT_NEAR(element.FontSize(), designed.FontSize(), 0.01) << "a saved size is not scaled again";
        } else if (!kSentenceSizeWords.contains(name)) {
          EXPECT_NEAR(element.FontSize(), designed.FontSize() * c.ratio, 0.01);
        }
        if (element.Index() != 0) {
          ++loaded;
          continue;
        }
        // Placed by its measured size in the saved font.
        if (kPlacedByFont.contains(name)) {
          ++templates;
          continue;
        }
        if (auto* line = dynamic_cast<const DrawnLine*>(&element)) {
          auto* designedLine = dynamic_cast<const DrawnLine*>(&designed);
          EXPECT_NEAR(line->X1(), designedLine->X1() * c.ratio, 0.5);
          EXPECT_NEAR(line->X2(), designedLine->X2() * c.ratio, 0.5);
          EXPECT_NEAR(line->Y1(), designedLine->Y1() * c.ratio, 0.5);
          EXPECT_NEAR(line->Y2(), designedLine->Y2() * c.ratio, 0.5);
          ++templates;
          continue;
        }
        // Within a pixel: a template that the current sentence places below another label
        // follows that label's measured height.
        EXPECT_NEAR(element.Left(), designed.Left() * c.ratio, kTwipsPerPixel);
        EXPECT_NEAR(element.Top(), designed.Top() * c.ratio, kTwipsPerPixel);
        auto* label = dynamic_cast<const DrawnLabel*>(&element);
        auto* image = dynamic_cast<const DrawnImage*>(&element);
        if (!(label && label->AutoSize()) && !(image && !image->Stretch())) {
          EXPECT_NEAR(element.Width(), designed.Width() * c.ratio, kTwipsPerPixel);
          EXPECT_NEAR(element.Height(), designed.Height() * c.ratio, kTwipsPerPixel);
        }
        ++templates;
      }
    }
    EXPECT_GT(templates, 20);
    EXPECT_GT(loaded, 100) << "the opened lesson's rows and tokens are among them";
  }
}

TEST(ScreenScalingTest, MainWindowAndWordListFollowTheScreen) {
  struct Case {
    int dpi;
    float ratio;
    bool shownByScaling;
  };
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  for (const Case c : {Case{96, 1.0f, false}, Case{120, 0.8f, true}, Case{0, 1.0f, false}}) {
    SCOPED_TRACE(c.dpi);
    FakePlatform platform(c.dpi);
    App app(folder.Path(), platform);
    Form1& form = app.Form1.Get();  // loads the window: the start-up runs, nothing shows it
    EXPECT_EQ(app.state.DPI, c.dpi);
    EXPECT_FLOAT_EQ(app.state.DpiRatio, c.ratio);
    // The first lesson load gives the window its saved normal size: the default one, scaled.
    EXPECT_FLOAT_EQ(form.Width(), 14700 * c.ratio);
    EXPECT_FLOAT_EQ(form.Height(), 10200 * c.ratio);
    // The new-word list, built by the first lesson load, is as wide as the page and 30 more.
    EXPECT_FLOAT_EQ(form.WordListPicture->Width(), form.AllWordMainPicture->Width() + 30 * c.ratio);
    EXPECT_FLOAT_EQ(form.TreeView1->Left(), 30 * c.ratio);
    EXPECT_FLOAT_EQ(form.ExitCommand->Width(), 645 * c.ratio);
    EXPECT_EQ(form.isVisible(), c.shownByScaling);
  }
}

}  // namespace
}  // namespace sundrel
