// Menu items: check marks are data, clicks carry the index, radio groups draw bullets, popups.
#include "platform/controls/menu_item.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTimer>
#include <QStyleOptionMenuItem>
#include <vector>

#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "menus/form2.h"

namespace sundrel {
namespace {

class MenuItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    readCount.SetCaption(QStringLiteral("朗读次数"));
    const char* captions[] = {"不朗读", "1次", "2次", "3次"};
    for (int i = 0; i < 4; ++i) items.Add(i, &readCount)->SetCaption(QString::fromUtf8(captions[i]));
  }

  Form form2{QStringLiteral("Form2")};
  MenuItem senModeSet{&form2, QStringLiteral("SenModeSet")};
  MenuItem readCount{&senModeSet, QStringLiteral("SenModeRead")};
  ControlArray<MenuItem> items{QStringLiteral("SenModeReadSet")};
};

TEST_F(MenuItemTest, CheckMarksAreIndependentData) {
  items(1).SetChecked(true);
  items(3).SetChecked(true);  // a second mark does not clear the first
  EXPECT_TRUE(items(1).Checked());
  EXPECT_TRUE(items(3).Checked());
  EXPECT_FALSE(items(0).Checked());
  EXPECT_TRUE(items(1).Action()->isChecked());
  EXPECT_EQ(items(1).Action()->actionGroup(), nullptr);

  // Choosing an item raises Click with its index and leaves every mark as it was.
  std::vector<int> clicked;
  items.Connect(&MenuItem::Click, &form2, [&clicked](int index) { clicked.push_back(index); });
  items(3).Action()->trigger();
  items(2).Action()->trigger();
  EXPECT_EQ(clicked, std::vector<int>({3, 2}));
  EXPECT_TRUE(items(3).Checked());
  EXPECT_TRUE(items(3).Action()->isChecked());
  EXPECT_FALSE(items(2).Checked());
  EXPECT_FALSE(items(2).Action()->isChecked());
}

// An entry may show a text in place of its caption, whether its menu was built before or after;
// setting its caption again shows the caption.
TEST_F(MenuItemTest, AnEntryShowsTheTextSetInPlaceOfItsCaptionUntilItsCaptionIsSet) {
  for (const bool builtBefore : {false, true}) {
    SCOPED_TRACE(builtBefore ? "menu built before" : "menu built after");
    MenuItem& entry = items(2);
    entry.SetCaption(QStringLiteral("2次"));
    if (builtBefore) readCount.Submenu();
    entry.SetShownText(QStringLiteral("两次"));
    EXPECT_EQ(readCount.Submenu()->actions().at(2)->text(), QStringLiteral("两次"));
    EXPECT_EQ(entry.Caption(), QStringLiteral("2次"));
    entry.SetCaption(QStringLiteral("二次"));
    EXPECT_EQ(entry.Action()->text(), QStringLiteral("二次"));
  }
}

TEST_F(MenuItemTest, MarkedItemsOfARadioGroupShowABullet) {
  for (MenuItem* item : items.Elements()) item->SetRadioStyle(true);
  items(2).SetChecked(true);
  MenuItem tick(&readCount, QStringLiteral("AutoNextLesson"));
  tick.SetCaption(QStringLiteral("自动跳转下一课"));
  tick.SetChecked(true);

  MenuPopup* popup = readCount.Submenu();
  auto checkType = [popup](MenuItem& item) {
    QStyleOptionMenuItem option;
    popup->initStyleOption(&option, item.Action());
    return option.checkType;
  };
  EXPECT_EQ(checkType(items(2)), QStyleOptionMenuItem::Exclusive);
  EXPECT_EQ(checkType(items(1)), QStyleOptionMenuItem::NotCheckable);
  EXPECT_EQ(checkType(tick), QStyleOptionMenuItem::NonExclusive);
}

TEST_F(MenuItemTest, CaptionsSeparatorsAndFlags) {
  MenuItem line(&readCount, QStringLiteral("bjk"), 1);
  line.SetCaption(QStringLiteral("-"));
  EXPECT_TRUE(line.IsSeparator());
  EXPECT_TRUE(line.Action()->isSeparator());
  items(0).SetVisible(false);
  items(1).SetEnabled(false);
  EXPECT_FALSE(items(0).Action()->isVisible());
  EXPECT_FALSE(items(1).Action()->isEnabled());
  EXPECT_EQ(readCount.Items().size(), 5u);
  EXPECT_EQ(items(3).objectName(), QStringLiteral("SenModeReadSet(3)"));
}

TEST_F(MenuItemTest, PopupsGoThroughTheHookInTests) {
  std::vector<QString> opened;
  SetPopupHook([&opened](MenuItem& menu, const QPoint&) { opened.push_back(menu.Name()); });
  senModeSet.Popup();
  readCount.Popup(&form2, 150, 300);
  SetPopupHook(nullptr);
  EXPECT_EQ(opened, std::vector<QString>({QStringLiteral("SenModeSet"), QStringLiteral("SenModeRead")}));
}

// A menu closed (Escape, an item chosen) and opened again shows in the window it had: a closed
// window is destroyed, and every opening made, mapped and painted a new one. Closed, it still ends
// its opening, and opened again it works.
TEST_F(MenuItemTest, AClosedMenuKeepsItsWindowForTheNextOpening) {
  std::vector<int> clicks;
  QObject::connect(&items(2), &MenuItem::Click, &form2, [&clicks](int index) { clicks.push_back(index); });
  MenuPopup* popup = readCount.Submenu();
  WId first = 0;
  // Each opening is answered by its keys once it shows.
  auto open = [&](const std::vector<Qt::Key>& keys) {
    QTimer::singleShot(0, popup, [&, keys] {
      if (!QTest::qWaitForWindowExposed(popup)) {
        ADD_FAILURE() << "the menu did not show";
        return popup->hide();
      }
      if (!first) first = popup->internalWinId();
      EXPECT_EQ(popup->internalWinId(), first) << "the same window";
      for (Qt::Key key : keys) QTest::keyClick(popup, key);
    });
    readCount.Popup(&form2, 150, 300);
    EXPECT_FALSE(popup->isVisible());
  };
  open({Qt::Key_Escape});
  ASSERT_NE(first, WId{0});
  EXPECT_EQ(popup->internalWinId(), first);
  open({Qt::Key_Escape});
  open({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});  // the third item
  EXPECT_EQ(clicks, std::vector<int>({2}));
  // A choice closes it too.
  open({Qt::Key_Escape});
}

// A menu's entries are made when it is first needed, and show what was set on the items before:
// captions, separators, marks, bullets, hidden and disabled items, submenus and the order that
// PlaceAfter gave, the same as entries made at once.
TEST_F(MenuItemTest, EntriesMadeWhenTheMenuIsFirstNeededShowWhatWasSetBefore) {
  MenuItem lazyMenu(&form2, QStringLiteral("Lazy"));
  lazyMenu.SetCaption(QStringLiteral("显示"));
  MenuItem first(&lazyMenu, QStringLiteral("First"));
  first.SetCaption(QStringLiteral("第一"));
  first.SetChecked(true);
  first.SetRadioStyle(true);
  MenuItem line(&lazyMenu, QStringLiteral("Line"));
  line.SetCaption(QStringLiteral("-"));
  MenuItem hidden(&lazyMenu, QStringLiteral("Hidden"));
  hidden.SetCaption(QStringLiteral("隐藏"));
  hidden.SetVisible(false);
  hidden.SetEnabled(false);
  MenuItem sub(&lazyMenu, QStringLiteral("Sub"));
  sub.SetCaption(QStringLiteral("子菜单"));
  MenuItem inner(&sub, QStringLiteral("Inner"));
  inner.SetCaption(QStringLiteral("里面"));
  MenuItem moved(&lazyMenu, QStringLiteral("Moved"));
  moved.SetCaption(QStringLiteral("移动"));
  moved.PlaceAfter(&first);
  EXPECT_EQ(lazyMenu.findChild<QAction*>(), nullptr) << "no entry is made with the items";
  EXPECT_EQ(lazyMenu.Items(), (std::vector<MenuItem*>{&first, &moved, &line, &hidden, &sub}));

  MenuPopup* popup = lazyMenu.Submenu();
  QList<QAction*> entries = popup->actions();
  ASSERT_EQ(entries.size(), 5);
  EXPECT_EQ(popup->title(), QStringLiteral("显示"));
  EXPECT_EQ(entries[0], first.Action());
  EXPECT_EQ(entries[0]->text(), QStringLiteral("第一"));
  EXPECT_TRUE(entries[0]->isChecked());
  QStyleOptionMenuItem option;
  popup->initStyleOption(&option, entries[0]);
  EXPECT_EQ(option.checkType, QStyleOptionMenuItem::Exclusive);
  EXPECT_EQ(entries[1]->text(), QStringLiteral("移动"));
  EXPECT_TRUE(entries[2]->isSeparator());
  EXPECT_FALSE(entries[3]->isVisible());
  EXPECT_FALSE(entries[3]->isEnabled());
  ASSERT_NE(entries[4]->menu(), nullptr) << "an entry with items opens its own menu";
  EXPECT_EQ(entries[4]->menu()->actions(), QList<QAction*>{inner.Action()});

  // Made now, the entries follow later changes and later items as before.
  moved.PlaceAfter(&sub);
  hidden.SetVisible(true);
  MenuItem added(&lazyMenu, QStringLiteral("Added"));
  added.SetCaption(QStringLiteral("新加"));
  entries = popup->actions();
  ASSERT_EQ(entries.size(), 6);
  EXPECT_EQ(entries[4], moved.Action());
  EXPECT_EQ(entries[5]->text(), QStringLiteral("新加"));
  EXPECT_TRUE(hidden.Action()->isVisible());
  MenuItem firstInner(&inner, QStringLiteral("FirstInner"));
  ASSERT_NE(inner.Action()->menu(), nullptr) << "an entry shown before it had items opens a menu once it has";
  EXPECT_EQ(inner.Action()->menu()->actions(), QList<QAction*>{firstInner.Action()});
  std::vector<int> clicked;
  QObject::connect(&added, &MenuItem::Click, &form2, [&clicked](int index) { clicked.push_back(index); });
  added.Action()->trigger();
  EXPECT_EQ(clicked, std::vector<int>{-1});
}

}  // namespace
}  // namespace sundrel
