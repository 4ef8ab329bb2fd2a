// The running program on a copy of the sample folder: a note typed into the sentence panel's
// note box is kept when the learner steps on to the next sentence, and after a restart it is in
// the lesson file, its icon shows on the text page and the box shows it again. On the full-text
// page the page menu's "查看/添加当前句注释" opens the note panel by the current sentence; a note
// typed into it is stored when the panel's close icon is pressed, and after a restart a press on
// the sentence's note icon opens the panel again with that note.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/run_events.h"
#include "presentation/current_sentence.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// The note field of sentence `sentence` (from 1) as the lesson file holds it; nullopt when the
// file has no such sentence.
std::optional<QString> SavedNote(const QString& lessonPath, int sentence) {
  const QStringList records = lesson::SplitRecords(lesson::ReadLessonFile(lessonPath).value_or(QString()));
  if (sentence < 1 || sentence > records.size()) return std::nullopt;
  return lesson::Field(records[sentence - 1], 5).value_or(QString());
}

TEST(SentenceNoteProgramTest, ATypedNoteIsKeptAcrossARestart) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString note = QStringLiteral("stress on the first word");
  int noted = 0;
  QString lessonPath;
  {
    QtPlatform platform;
    App app(folder.Path(), platform);
    app.Start();
    ASSERT_EQ(app.state.ModeIndex, StudyMode::SentenceStudy);
    Form1& form = *app.Form1;
    noted = app.state.f;
    lessonPath = app.library().LessonPath(app.state.CurrentBook, app.state.LessonIndex);
    ASSERT_TRUE(form.SenNoteText->Text().isEmpty()) << "the sample sentence has a note already";
    ASSERT_TRUE(form.NoteImage.Exists(noted));
    ASSERT_FALSE(form.NoteImage(noted).Visible());

    QWidget* box = testing::FocusNoteBox(form);
    ASSERT_NE(box, nullptr) << "the note box took no focus";
    QTest::keyClicks(box, note);

    // "下一句": the box loses the focus to the button, and the note is stored and saved.
    QAbstractButton* next = testing::ReachableButton(form.SenNextCommand);
    ASSERT_NE(next, nullptr);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(app.state.f, noted + 1);
    EXPECT_TRUE(form.NoteImage(noted).Visible());
    EXPECT_TRUE(form.SenNoteText->Text().isEmpty()) << "the next sentence shows its own note";
    // Closed without the exit button: nothing but the note's own save keeps it.
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(SavedNote(lessonPath, noted), note);

  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  ASSERT_TRUE(form.NoteImage.Exists(noted));
  EXPECT_TRUE(form.NoteImage(noted).Visible()) << "the note's icon on the text page";
  app.state.f = noted;
  app.presentation().ShowCurrentSen();
  EXPECT_EQ(form.SenNoteText->Text(), note);
}

// A word of the sentence pressed while the learner is in the note box: the box loses the focus
// to the sentence panel, which stores the note and closes the word card, and then the word's card
// shows (the closing must not take away the card the press opens).
TEST(SentenceNoteProgramTest, AWordPressedFromTheNoteBoxStoresTheNoteAndShowsItsCard) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  ASSERT_EQ(app.state.ModeIndex, StudyMode::SentenceStudy);
  Form1& form = *app.Form1;
  const int noted = app.state.f;
  QWidget* box = testing::FocusNoteBox(form);
  ASSERT_NE(box, nullptr) << "the note box took no focus";
  QTest::keyClicks(box, QStringLiteral("a greeting"));
  int word = 1;
  while (form.SenWordLabel[word] && form.SenWordLabel[word]->MousePointer() != vbCustom) ++word;
  ASSERT_NE(form.SenWordLabel[word], nullptr) << "the sentence has no word to press";

  app.words().SenWordLabel_MouseDown(word, vbLeftButton);
  app.words().SenWordLabel_MouseUp();
  EXPECT_EQ(lesson::Field(form.BasicLabel(noted).Caption(), 5).value_or(QString()), QStringLiteral("a greeting"));
  EXPECT_FALSE(box->hasFocus());
  const WordPictureForm* card = app.wordCard().Window.IfLoaded();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isVisible()) << "the word's card did not stay";
  EXPECT_FALSE(card->WordEnglishTextLabel->Caption().isEmpty());
}

TEST(NotePanelProgramTest, ANoteTypedIntoThePanelIsKeptAndItsIconOpensItAgain) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString note = QStringLiteral("linking: put_off");
  int noted = 0;
  QString lessonPath;
  {
    QtPlatform platform;
    App app(folder.Path(), platform);
    app.Start();
    Form1& form = *app.Form1;
    form.show();
    app.modes().TabImage_Click(StudyMode::FullText);
    ASSERT_EQ(app.state.ModeIndex, StudyMode::FullText);
    app.state.f = 2;
    app.presentation().ShowCurrentSen();
    noted = app.state.f;
    lessonPath = app.library().LessonPath(app.state.CurrentBook, app.state.LessonIndex);
    ASSERT_TRUE(form.AllNoteText->Text().isEmpty()) << "the sample sentence has a note already";

    app.Form2->irk(5).Action()->trigger();
    PictureBox& panel = form.Picture7(elements::kNotePanel);
    ASSERT_TRUE(panel.isVisible());
    EXPECT_LE(panel.Left() + panel.Width(), form.Width());
    EXPECT_LE(panel.Top() + panel.Height(), form.Height());
    QWidget* box = testing::FocusTextBox(*form.AllNoteText);
    ASSERT_NE(box, nullptr) << "the note box took no focus";
    QTest::keyClicks(box, note);
    EXPECT_EQ(form.SenNoteText->Text(), note) << "the sentence panel's box follows";

    QAbstractButton* close = testing::ReachableButton(&form.Command12(elements::kNoteClose));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    RunEventsUntil([&panel] { return !panel.isVisible(); }, 10000);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(form.NoteImage(noted).Visible());
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(SavedNote(lessonPath, noted), note);

  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  form.show();
  app.modes().TabImage_Click(StudyMode::FullText);
  app.state.f = 1;
  app.presentation().ShowCurrentSen();
  ASSERT_TRUE(form.NoteImage.Exists(noted));
  const DrawnImage& icon = form.NoteImage(noted);
  ASSERT_TRUE(icon.Visible());
  // A press on the icon where the page draws it.
  const QPoint at(static_cast<int>((icon.Left() + icon.Width() / 2) / 15), static_cast<int>((icon.Top() + icon.Height() / 2) / 15));
  QTest::mouseClick(form.AllWordMainPicture, Qt::LeftButton, {}, at);
  EXPECT_EQ(app.state.f, noted);
  EXPECT_TRUE(form.Picture7(elements::kNotePanel).isVisible());
  EXPECT_EQ(form.AllNoteText->Text(), note);
}

}  // namespace
}  // namespace sundrel
