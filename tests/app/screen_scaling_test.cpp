// The window designed for 96 pixels per inch on screens of other settings.

#include "app/screen_scaling.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include "app/app.h"
#include "app/fake_platform.h"
#include "platform/controls/buttons.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/units.h"
#include "support/program_folder.h"
#include "window/form1.h"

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
    EXPECT_FLOAT_EQ(form.Width(), 12255 * c.ratio);
    EXPECT_FLOAT_EQ(form.Height(), 9115 * c.ratio);
    EXPECT_FLOAT_EQ(form.WordListPicture->Height(), 360 * c.ratio);
    EXPECT_FLOAT_EQ(form.TreeView1->Left(), 30 * c.ratio);
    EXPECT_FLOAT_EQ(form.ExitCommand->Width(), 645 * c.ratio);
    EXPECT_EQ(form.isVisible(), c.shownByScaling);
  }
}

}  // namespace
}  // namespace sundrel
