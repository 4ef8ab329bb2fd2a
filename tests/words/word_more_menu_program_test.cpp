// The running program on a copy of the sample folder with the real backends: a click on the word
// card's more icon pops the word menu up, captioned for the card's phrase, and its "添加词组" opens
// the add-phrase dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "app/app.h"
#include "app/qt_platform.h"
#include "authoring/form13.h"
#include "menus/form2.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

QAction* ActionNamed(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

QStringList VisibleTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (action->isVisible() && !action->isSeparator()) texts << action->text();
  }
  return texts;
}

TEST(WordMoreMenuProgramTest, TheMoreIconPopsUpTheWordMenuAndItsAddPhraseOpensTheDialog) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  WordCard& card = app.wordCard();
  s.ParsedBaseForm = QStringLiteral("look after");
  s.CurrentWord = s.ParsedBaseForm;
  app.words().FindCurrentWord();
  card.WordPictureSet();
  card.ShowWordPicture();
  WordPictureForm& window = *card.Window;
  ASSERT_TRUE(window.isVisible());
  ASSERT_TRUE(window.WordMoreImage->isVisible());

  QStringList shown, lookUps;
  bool popped = false;
  QTimer::singleShot(0, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!popup) return;
    popped = true;
    shown = VisibleTexts(*popup);
    if (QAction* web = ActionNamed(*popup, QStringLiteral("网络查词")); web && web->menu())
      lookUps = VisibleTexts(*web->menu());
    QAction* edit = ActionNamed(*popup, QStringLiteral("编辑当前单词"));
    QAction* addPhrase = edit && edit->menu() ? ActionNamed(*edit->menu(), QStringLiteral("添加词组")) : nullptr;
    if (addPhrase) addPhrase->trigger();
    popup->close();
  });
  QTest::mouseClick(window.WordMoreImage, Qt::LeftButton, {}, QPoint(3, 3));
  // A popup that did not open would leave the timer's check for later: let it run now.
  QCoreApplication::processEvents();

  ASSERT_TRUE(popped) << "the word menu popped up";
  EXPECT_TRUE(shown.contains(QStringLiteral("将当前句设为重点句")) || shown.contains(QStringLiteral("取消当前句为重点句")));
  EXPECT_TRUE(shown.contains(QStringLiteral("将该单词设为生词")) || shown.contains(QStringLiteral("取消该单词为生词")));
  ASSERT_FALSE(lookUps.isEmpty());
  EXPECT_EQ(lookUps.first(), QStringLiteral("查询“look after”"));
  EXPECT_TRUE(app.Form13->isVisible()) << "添加词组 opens the add-phrase dialog";
  EXPECT_TRUE(s.WordEditMode);
  EXPECT_FALSE(window.isVisible());

  app.Form13->close();
  app.Form1->ExitCommand->Click(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace sundrel
