// Who opens which settings menu: the right button on a study panel opens that panel's menu, the
// right button on a play button the speed menu while the default engine plays; and which box each
// explaining item of the menus opens.
#include <gtest/gtest.h>

#include "app/fake_platform.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::Record;
using testing::StudySession;

// Records which menus are asked to pop up, in order and by object name, through a hook that the
// tests install. The tests send MouseDown to the controls directly, so no real mouse is needed.
class MenuOpenersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPopupHook([this](MenuItem& menu, const QPoint&) { opened << menu.objectName(); });
  }
  // The hook captures this fixture and is not a member of it, so it has to be taken out before the
  // fixture is destroyed. Otherwise a popup in a later test would call into a dead object.
  void TearDown() override { SetPopupHook({}); }

  QStringList opened;
};

// Button codes for the second argument of MouseDown. The first argument is the index within a
// control array, or -1 for a control that stands alone: VoiceModeCommand(3) sends 3,
// SenPlayCommand sends -1.
constexpr int kLeft = 1;
constexpr int kRight = 2;

TEST_F(MenuOpenersTest, TheRightButtonOnAPanelOpensItsMenu) {
  StudySession session({Record({"One", "two"}, "1", "2")}, 2);
  Form1& f = session.form();
  struct Case {
    Control* control;
    const char* menu;
  };
  // Some menus serve two controls, such as Yl for MainPicture and TextPicture, so a menu name may
  // appear twice while each control has one row.
  const Case cases[] = {
      {f.SenModePicture, "SenModeSet"},          {f.VoiceModePicture, "RecordSet"},
      {f.BackModePicture, "BackSet"},            {f.OrderModePicture, "OrderSet"},
      {f.MainPicture, "Yl"},                     {f.TextPicture, "Yl"},
      {f.WriteWordModePicture, "WriteSet"},      {f.ClickWordModePicture, "ClickSet"},
      {f.WriteModePicture, "PenModeSet"},        {f.WriteText, "PenModeSet"},
      {f.CurrentWordModePicture, "CurrentWordModeSet"}, {f.AllWordMainPicture, "AllModeSet"},
      {f.AllWordTextPicture, "AllModeSet"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.control, nullptr) << c.menu;
    SCOPED_TRACE(c.control->objectName().toStdString());
    // Without clearing, the menu of the previous row would still be in the list and the
    // left-button check would fail.
    opened.clear();
    emit c.control->MouseDown(-1, kLeft, 0, 100, 100);
    EXPECT_TRUE(opened.isEmpty()) << "the left button opens nothing";
    emit c.control->MouseDown(-1, kRight, 0, 100, 100);
    // Comparing the whole list checks that one menu opened and no second one with it.
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.menu)});
  }
}

TEST_F(MenuOpenersTest, TheFullTextMenuNamesTheKeySentenceActionForTheCurrentSentence) {
  for (const bool key : {false, true}) {
    SCOPED_TRACE(key ? "key sentence" : "plain sentence");
    const QString record = Record({"One", "two"}, "1", "2");
    // The suffix @# on the record is what makes the sentence a key sentence; the two sessions
    // differ in nothing else.
    StudySession session({key ? record + "@#" : record}, 1);
    emit session.form().AllWordMainPicture->MouseDown(-1, kRight, 0, 100, 100);
    // The caption is read after the right click, which brings it up to date. It names what a click
    // would do, not the present state: a key sentence offers to cancel the setting, a plain one
    // offers to make it.
    EXPECT_EQ(session.app.Form2->SetKeySen->Caption(),
              key ? QStringLiteral("取消当前句为重点句") : QStringLiteral("将当前句设为重点句"));
  }
}

TEST_F(MenuOpenersTest, PlayButtonsOpenTheSpeedMenuOnlyWithTheDefaultEngine) {
  for (const bool backup : {false, true}) {
    SCOPED_TRACE(backup ? "backup engine" : "default engine");
    StudySession session({Record({"One", "two"}, "1", "2")}, 2, backup);
    Form1& f = session.form();
    // Makes sure the session really runs on the intended engine; otherwise an expected count of 0
    // or 3 would prove nothing.
    ASSERT_EQ(f.Option3->Value(), backup);
    opened.clear();
    emit f.SenPlayCommand->MouseDown(-1, kRight, 0, 10, 10);
    emit f.SenPlayCommand->MouseDown(-1, kLeft, 0, 10, 10);
    // Square brackets give a pointer that is null for an absent element, so they are used to ask
    // whether the button exists before it is used by reference.
    ASSERT_NE(f.VoiceModeCommand[3], nullptr);
    emit f.VoiceModeCommand(3).MouseDown(3, kRight, 0, 10, 10);
    emit f.VoiceModeCommand(3).MouseDown(3, kLeft, 0, 10, 10);
    if (CommandButton* other = f.VoiceModeCommand[2]) emit other->MouseDown(2, kRight, 0, 10, 10);
    emit f.Command8->MouseDown(-1, kRight, 0, 10, 10);
    emit f.Command8->MouseDown(-1, kLeft, 0, 10, 10);
    // With the default engine the right presses on SenPlayCommand, VoiceModeCommand(3) and
    // Command8 open one menu each, which makes 3. The three left presses and the right press on
    // VoiceModeCommand(2), if there is one, must add nothing.
    const int expected = backup ? 0 : 3;
    EXPECT_EQ(opened.size(), expected) << opened.join(',').toStdString();
    for (const QString& menu : opened) EXPECT_EQ(menu, QStringLiteral("RightMenu"));
  }
}

TEST_F(MenuOpenersTest, EachExplainingItemOpensItsBox) {
  StudySession session({Record({"One", "two"}, "1", "2")}, 9);
  Form2& m = *session.app.Form2;
  // Looks an item up by object name and gives null when there is none, which the loop checks
  // before using it.
  const auto named = [&m](const char* name) { return m.findChild<MenuItem*>(QString::fromLatin1(name)); };
  struct Case {
    MenuItem* item;
    const char16_t* caption;
    const char16_t* title;
    const char16_t* opening;
  };
  // A null caption means that the caption is not compared. The opening is only the start of the
  // message, so the text after it can be reworded without touching this table.
  const Case cases[] = {
      {&m.SetTheWord(1), u"填空词类型", u"说明", u"“单词浏览”和“句子填空”界面中所选单词的类型："},
      {named("WriteSet6"), u"查看评分标准", u"评分标准", u"听写中使用词义"},
      {named("LookTip"), u"查看评分标准", u"评分标准", u"听写中使用词义"},
      {&m.nlf(0), u"添加/取消生词", u"提示", u"添加生词方法"},
      {named("ListAddWord"), nullptr, u"提示", u"请使用鼠标右键点击课文中需要添加的单词"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.item, nullptr) << QString::fromUtf16(c.title).toStdString();
    SCOPED_TRACE(c.item->objectName().toStdString());
    if (c.caption) {
      EXPECT_EQ(c.item->Caption(), QString::fromUtf16(c.caption));
    }
    // Emptied for each row, so that the single entry expected below belongs to this click.
    session.platform.dialogs.ClearLog();
    testing::Choose(*c.item);
    ASSERT_EQ(session.platform.dialogs.Log().size(), 1u);
    EXPECT_EQ(session.platform.dialogs.Log()[0].title, QString::fromUtf16(c.title));
    EXPECT_TRUE(session.platform.dialogs.Log()[0].prompt.startsWith(QString::fromUtf16(c.opening)));
  }
}

}  // namespace
}  // namespace sundrel
