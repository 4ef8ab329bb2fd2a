// The settings icon of each study panel pops its menu up and leaves the keyboard focus where it was:
// however the menu closes (Esc, one of its items, a click outside it), the learner types on into the
// mode's typing box, and the click outside reaches nothing under the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

enum class Closing { Escape, Item, ClickOutside };

const char* Name(Closing way) {
  switch (way) {
    case Closing::Escape: return "Esc";
    case Closing::Item: return "an item";
    case Closing::ClickOutside: return "a click outside";
  }
  return "";
}

struct IconCase {
  int icon;  // of Image10
  StudyMode mode;
  int writeMode;               // the dictation variant (0: none)
  MenuItem* Form2::*item;      // a top-level item of the icon's menu that keeps the mode
  QWidget* (*typingBox)(Form1&);  // the box the learner types into; nullptr where the mode has none
};

QWidget* WriteWordText(Form1& f) { return f.WriteWordText; }
QWidget* WriteText(Form1& f) { return f.WriteText; }
QWidget* BackText(Form1& f) { return f.BackText; }
QWidget* SpellingBox(Form1& f) { return &f.Text1(3); }

const IconCase kIcons[] = {
    {0, StudyMode::WordOrdering, 0, &Form2::OrderSetChinese, nullptr},
    {1, StudyMode::ByEar, 0, &Form2::ClickSetChinese, nullptr},
    {2, StudyMode::SentenceStudy, 0, &Form2::SenModeChinese, nullptr},
    {3, StudyMode::DictationTest, 2, &Form2::SenSetChinese, WriteWordText},
    {4, StudyMode::FullText, 0, &Form2::CloseWordList, nullptr},
    {5, StudyMode::FreeSpelling, 1, &Form2::SetChineseText, WriteText},
    {6, StudyMode::ReverseDictation, 5, &Form2::BackSetChinese, BackText},
    {7, StudyMode::SentenceFillIn, 0, &Form2::GetChinese, nullptr},
    {8, StudyMode::Video, 0, &Form2::VideoSetChinese, nullptr},
    {9, StudyMode::WordBrowsing, 0, &Form2::WordLate, SpellingBox},
};

// Closes the open menu the way given; false when no menu was open or the way did not close it
// (the menu is then closed all the same, so that the icon's click returns).
bool CloseMenu(Closing way, QAction* item, Form1& form, QWidget& panel) {
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!popup) return false;
  switch (way) {
    case Closing::Escape: QTest::keyClick(popup, Qt::Key_Escape); break;
    case Closing::Item:
      // Chosen from the keyboard, as the menus allow.
      popup->setActiveAction(item);
      QTest::keyClick(popup, Qt::Key_Return);
      break;
    case Closing::ClickOutside: {
      // A point of the panel's text area clear of the menu, pressed through the window system on
      // the main window, whose press the open menu takes.
      const QRect menu = popup->geometry();
      for (const QPoint at : {QPoint(40, panel.height() - 80), QPoint(panel.width() - 40, panel.height() - 80)}) {
        if (menu.contains(panel.mapToGlobal(at))) continue;
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, panel.mapTo(&form, at));
        break;
      }
      break;
    }
  }
  if (QApplication::activePopupWidget() != popup) return true;
  popup->close();
  return false;
}

// The control a focused widget belongs to, by name.
QString NameOf(const QWidget* widget) {
  while (widget && !qobject_cast<const Control*>(widget)) widget = widget->parentWidget();
  return widget ? widget->objectName() : QStringLiteral("nothing");
}

TEST(SettingsIconsFocusTest, EachIconsMenuClosedAnyWayLeavesTheFocusInTheModesTypingBox) {
  for (const IconCase& c : kIcons) {
    for (const Closing way : {Closing::Escape, Closing::Item, Closing::ClickOutside}) {
      SCOPED_TRACE(::testing::Message() << "icon " << c.icon << ", closed by " << Name(way));
      StudySession session(TimedLesson(3));
      Form1& form = session.form();
      if (c.writeMode != 0) session.state().WriteMode = c.writeMode;
      // The lesson is a video lesson where the icon is the video panel's.
      if (c.mode == StudyMode::Video)
        session.app.modes().videoRules.videoCourseList = u'$' + session.state().CurrentBook + u'$';
      session.state().ModeIndex = c.mode;
      session.app.modes().ModeSelect();
      form.show();
      form.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
      Image& icon = form.Image10(c.icon);
      auto* panel = icon.parentWidget();
      ASSERT_TRUE(icon.isVisible());
      // The focus where the mode puts it; the typing box's while the mode has one.
      QWidget* box = c.typingBox ? c.typingBox(form) : nullptr;
      session.app.modes().SetFoc();
      QWidget* before = form.focusWidget();
      if (box) {
        ASSERT_TRUE(before && (before == box || box->isAncestorOf(before))) << NameOf(before).toStdString();
      }
      // Nothing under a click outside hears it.
      int pressesUnder = 0;
      auto* under = static_cast<Control*>(panel);
      QObject::connect(under, &Control::MouseDown, [&pressesUnder] { ++pressesUnder; });

      QAction* item = (session.app.Form2.Get().*c.item)->Action();
      bool closed = false;
      QTimer::singleShot(0, [&] { closed = CloseMenu(way, item, form, *panel); });
      QTest::mouseClick(&icon, Qt::LeftButton, {}, QPoint(4, 4));
      QCoreApplication::processEvents();

      EXPECT_TRUE(closed) << "the icon popped its menu up, and it closed so";
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closed";
      EXPECT_EQ(form.focusWidget(), before) << "focus on " << NameOf(form.focusWidget()).toStdString()
                                            << ", before on " << NameOf(before).toStdString();
      EXPECT_EQ(pressesUnder, 0) << "the panel under the menu heard the click";
    }
  }
}

}  // namespace
}  // namespace sundrel
