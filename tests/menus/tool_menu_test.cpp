// The tools at the end of the full-text settings menu, and the blank strip window.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/fake_platform.h"
#include "media/form17.h"
#include "menus/form2.h"
#include "platform/units.h"
#include "support/study_fixture.h"
#include "tutorials/form3.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

#include "menu_choice.h"

namespace sundrel {
namespace {

using testing::Choose;
using testing::Record;
using testing::StudySession;

const QString kNoVolume = QStringLiteral(
    "您当前使用的备用发音引擎不支持音量调节功能，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。");

// Each pass builds a fresh session, so the dialog log and the state of Form17 come from that
// engine alone. The item is picked twice because a refusal shown only the first time would leave
// one entry instead of two.
TEST(ToolMenuTest, TheVolumeItemRefusesUnderTheBackupEngineEachTime) {
  for (const bool backup : {true, false}) {
    SCOPED_TRACE(backup ? "backup engine" : "default engine");
    StudySession session({Record({"One", "two"}, "1", "2")}, 2, backup);
    Form2& menus = *session.app.Form2;
    for (int i = 0; i < 2; ++i) Choose(menus.ytg(1));
    const auto& log = session.platform.dialogs.Log();
    if (backup) {
      ASSERT_EQ(log.size(), 2u);
      for (const auto& shown : log) {
        EXPECT_EQ(shown.prompt, kNoVolume);
        EXPECT_EQ(shown.title, QStringLiteral("提示"));
      }
      EXPECT_FALSE(session.app.Form17.IsLoaded());
    } else {
      EXPECT_TRUE(log.empty());
      // IsLoaded is asserted first, so a volume window that never opened stops the test before
      // Form17 is reached through its pointer.
      ASSERT_TRUE(session.app.Form17.IsLoaded());
      EXPECT_TRUE(session.app.Form17->isVisible());
    }
  }
}

// The panel must start hidden and stay so after the other items, which ties its appearance to item
// 2. The second pick must leave it visible, so the item shows the panel rather than toggling it.
TEST(ToolMenuTest, TheEngineItemShowsTheEnginePanelAndTheOthersDoNothing) {
  StudySession session({Record({"One", "two"}, "1", "2")}, 2);
  Form2& menus = *session.app.Form2;
  EXPECT_EQ(menus.ytg(2).Caption(), QStringLiteral("选择发音引擎"));
  PictureBox& panel = session.form().Picture7(elements::kEnginePanel);
  ASSERT_FALSE(panel.Visible());
  for (int i : {0, 3, 4, 5, 9}) Choose(menus.ytg(i));
  EXPECT_FALSE(panel.Visible());
  EXPECT_TRUE(session.platform.dialogs.Log().empty());
  for (int i = 0; i < 2; ++i) {
    Choose(menus.ytg(2));
    EXPECT_TRUE(panel.Visible());
  }
}

TEST(BlankStripTest, HiddenAtTheDesignedRatioShownAndScaledOnAnother) {
  struct Case {
    int dpi;
    bool shown;
    float width, height;
  };
  // The expected size shrinks by 96 / dpi: at 144, 4080 * 96 / 144 = 2720 and 525 * 96 / 144 =
  // 350.
  for (const Case& c : {Case{96, false, 4080, 525}, Case{144, true, 2720, 350}}) {
    SCOPED_TRACE(c.dpi);
    FakePlatform platform(c.dpi);
    App app(QString(), platform);
    // Both values are stored before this test first reaches Form3, whose visibility and size are
    // then checked against them.
    app.state.DPI = c.dpi;
    app.state.DpiRatio = DpiRatio(c.dpi);
    Form3& strip = *app.Form3;
    EXPECT_TRUE(strip.TopMost());
    EXPECT_FALSE(strip.ShowInTaskbar());
    EXPECT_EQ(strip.isVisible(), c.shown);
    EXPECT_NEAR(strip.Width(), c.width, 1);
    EXPECT_NEAR(strip.Height(), c.height, 1);
    app.Form3.Unload();
  }
}

}  // namespace
}  // namespace sundrel
