// The running program on a copy of the sample folder with the real backends: a meaning edited on
// the word card (a click on the meaning, typing, Enter) is in lib.dll and on the card after a
// restart, and a press on a phrase part of the card asks the word player for the part's recording.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "app/app.h"
#include "app/qt_platform.h"
#include "media/playback.h"
#include "platform/media/media_player.h"
#include "platform/text_files.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

WordPictureForm& Pick(App& app, const QString& word) {
  app.state.ParsedBaseForm = word;
  app.state.CurrentWord = word;
  app.words().FindCurrentWord();
  app.wordCard().WordPictureSet();
  app.wordCard().ShowWordPicture();
  return *app.wordCard().Window;
}

void Exit(App& app) {
  app.Form1->ExitCommand->Click(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WordCardEditingProgramTest, AnEditedMeaningOutlivesARestartAndAPressedPartIsHeard) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString meaning = QStringLiteral("v. 步行；走路");
  QString pron;
  {
    QtPlatform platform;
    App app(folder.Path(), platform);
    app.Start();
    WordPictureForm& card = Pick(app, QStringLiteral("walk"));
    ASSERT_TRUE(card.isVisible());
    pron = card.WordPronTextLabel->Caption();
    // A click on the meaning opens its editor over it.
    QTest::mouseClick(&card.Label5(1), Qt::LeftButton, {}, QPoint(2, 2));
    TextBox& editor = card.Text1(6);
    ASSERT_TRUE(editor.Visible());
    EXPECT_TRUE(app.state.WordEditMode);
    QWidget* box = testing::FocusTextBox(editor);
    ASSERT_NE(box, nullptr) << "the meaning editor took no focus";
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Chinese comes from the input method, committed as a whole.
    QInputMethodEvent typed;
    typed.setCommitString(meaning);
    QCoreApplication::sendEvent(box, &typed);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(editor.Visible());
    EXPECT_FALSE(app.state.WordEditMode);
    EXPECT_EQ(card.WordChineseTextLabel->Caption(), meaning) << "no line break from Enter";
    EXPECT_TRUE(DecodeGbk(folder.ReadBytes(QStringLiteral("SETTING\\lib.dll")))
                    .contains(QStringLiteral("$walk[") + pron + u']' + meaning + u'$'));

    // A phrase part pressed and released: its recording is handed to the engine's word player.
    Pick(app, QStringLiteral("look after"));
    ASSERT_EQ(card.Label1(153).Caption(), QStringLiteral("look"));
    QTest::mouseClick(&card.Label1(153), Qt::LeftButton, {}, QPoint(2, 2));
    Playback& media = app.media();
    MediaPlayer& player = media.BackupEngine() ? media.MMControl3() : media.WindowsMediaPlayer2();
    EXPECT_TRUE(player.source().endsWith(QStringLiteral("Word/l/look.wav"), Qt::CaseInsensitive))
        << player.source().toStdString();
    EXPECT_EQ(app.state.CurrentDic, QStringLiteral("look"));
    Exit(app);
  }

  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  EXPECT_TRUE(app.state.WordData.contains(QStringLiteral("$walk[") + pron + u']' + meaning + u'$'));
  WordPictureForm& card = Pick(app, QStringLiteral("walk"));
  EXPECT_EQ(card.WordChineseTextLabel->Caption(), meaning);
  Exit(app);
}

}  // namespace
}  // namespace sundrel
