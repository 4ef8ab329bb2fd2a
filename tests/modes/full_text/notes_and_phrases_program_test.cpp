// The running program with the real Qt backends on a copy of the sample folder, on the lesson of
// phrase words of the third own book: a note typed into the note panel is stored when the learner
// clicks another sentence of the page; the sample phrase is split into two tokens; the lesson and
// its Chinese are copied to the real clipboard; after a restart the note and the split are in the
// lesson file and the note's icon shows.
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/run_events.h"
#include "presentation/current_sentence.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/commands/commands.h"
#include "window/commands/word_keys.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

const QString kBook = QStringLiteral("[自建]课本3");

// Opens lesson 1 of the third own book on the full-text page.
void OpenPhraseLesson(App& app) {
  Form1& form = *app.Form1;
  form.show();
  const int node = form.TreeView1->NodeIndex(kBook);
  ASSERT_GT(node, 0);
  app.library().TreeView1_NodeClick(node + 1);
  ASSERT_EQ(app.state.CurrentBook, kBook);
  ASSERT_EQ(app.state.AllSenCount, 3);
  app.modes().TabImage_Click(StudyMode::FullText);
  ASSERT_EQ(app.state.ModeIndex, StudyMode::FullText);
}

// A press and release where the page draws full-text token `k`.
void ClickToken(Form1& form, int k) {
  const DrawnLabel& token = form.AllWordTextLabel(k);
  const QPoint at(static_cast<int>((token.Left() + token.Width() / 2) / 15),
                  static_cast<int>((token.Top() + token.Height() / 2) / 15));
  QTest::mouseClick(form.AllWordMainPicture, Qt::LeftButton, {}, at);
}

// The first page token of sentence `n`.
int FirstToken(Form1& form, const SharedState& s, int n) {
  int ends = 0;
  for (int i = 1; i <= s.AllWordCount; ++i) {
    if (ends == n - 1 && !form.AllWordTextLabel(i).Caption().trimmed().isEmpty()) return i;
    if (form.AllWordTextLabel(i).Caption().startsWith(u'#')) ++ends;
  }
  return 0;
}

TEST(NotesAndPhrasesProgramTest, ANoteASplitAndTheClipboardOnTheSampleLesson) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString note = QStringLiteral("grandpa = granddad");
  QString lessonPath;
  {
    QtPlatform platform;
    ScriptedDialogs dialogs;
    App app(folder.Path(), platform);
    app.Start();
    Form1& form = *app.Form1;
    OpenPhraseLesson(app);
    lessonPath = app.library().LessonPath(kBook, 1);
    app.state.f = 1;
    app.presentation().ShowCurrentSen();

    // The note typed into the panel, then a click on the second sentence of the page.
    app.Form2->irk(5).Action()->trigger();
    ASSERT_TRUE(form.Picture7(elements::kNotePanel).isVisible());
    QWidget* box = testing::FocusTextBox(*form.AllNoteText);
    ASSERT_NE(box, nullptr) << "the note box took no focus";
    QTest::keyClicks(box, note);
    EXPECT_EQ(form.SenNoteText->Text(), note);
    const int second = FirstToken(form, app.state, 2);
    ASSERT_GT(second, 0);
    ClickToken(form, second);
    RunEventsUntil([&] { return app.state.f == 2; }, 10000);
    EXPECT_EQ(app.state.f, 2);
    EXPECT_TRUE(form.NoteImage(1).Visible());

    // The phrase "looked after" of sentence 1, clicked in the sentence and split from the word menu.
    app.state.f = 1;
    app.presentation().ShowCurrentSen();
    app.words().PickSentenceWord(5);
    app.words().ShowWordCardOfCurrentWord();
    ASSERT_EQ(form.SenWordLabel(5).Caption(), QStringLiteral("looked after"));
    ASSERT_EQ(app.wordCard().Window->Label1(153).Caption(), QStringLiteral("look"));
    app.Form2->CutThisWord->Action()->trigger();
    ASSERT_FALSE(dialogs.Log().empty());
    EXPECT_EQ(dialogs.Log().back().prompt, QStringLiteral("词组拆分完毕"));

    // The lesson, then its Chinese (F1), on the real clipboard.
    app.Form2->irk(6).Action()->trigger();
    const QString lesson = ClipboardText();
    EXPECT_TRUE(lesson.contains(QStringLiteral("My grandpa looked after the little dog.\r\n")));
    EXPECT_TRUE(lesson.contains(QStringLiteral("This photo is up-to-date.\r\n")));
    app.commands().Form_KeyDown(keys::kF1, 0);
    EXPECT_TRUE(ClipboardText().contains(QStringLiteral("我爷爷照顾过那只小狗。\r\n\r\n")));
    EXPECT_FALSE(ClipboardText().contains(QStringLiteral("grandpa")));
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QStringList records = lesson::SplitRecords(lesson::ReadLessonFile(lessonPath).value_or(QString()));
  ASSERT_EQ(records.size(), 3);
  EXPECT_EQ(lesson::Field(records[0], 5).value_or(QString()), note);
  EXPECT_TRUE(records[0].contains(QStringLiteral("^looked$look$$$$$^ ^after$after$$$$$^")));
  EXPECT_FALSE(records[0].contains(QStringLiteral("looked after")));

  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  OpenPhraseLesson(app);
  Form1& form = *app.Form1;
  ASSERT_TRUE(form.NoteImage.Exists(1));
  EXPECT_TRUE(form.NoteImage(1).Visible()) << "the note's icon on the page";
  QStringList tokens;
  for (int i = 1; i <= app.state.AllWordCount; ++i) tokens << form.AllWordTextLabel(i).Caption();
  EXPECT_TRUE(tokens.contains(QStringLiteral("looked")));
  EXPECT_TRUE(tokens.contains(QStringLiteral("after")));
}

}  // namespace
}  // namespace sundrel
