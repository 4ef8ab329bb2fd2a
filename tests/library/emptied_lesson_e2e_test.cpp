// The running program with the real players on a copy of the sample folder: the only sentence of
// an own lesson is deleted through the own-book tools. The lesson stays open, empty, in full text;
// the next start opens it again, empty, and the learner can play, step and add a sentence to it.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "authoring/form8.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "window/form1.h"
#include "window/form1_elements.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

const QString kBook = QStringLiteral("[自建]课本1");
const QString kLessonFile = QStringLiteral("Book/[自建]课本1/2.dat");

void Choose(MenuItem& item) { item.Action()->trigger(); }

// What a learner sees of the emptied lesson: its place in the tree and the empty counters.
void ExpectEmptyLessonOpen(App& app) {
  Form1& form = *app.Form1;
  EXPECT_EQ(app.state.CurrentBook, kBook);
  EXPECT_EQ(app.state.LessonIndex, 2);
  const int node = form.TreeView1->NodeIndex(kBook) + 2;
  EXPECT_EQ(app.state.NodeIndex, node);
  EXPECT_TRUE(form.TreeView1->Nodes(node).Selected());
  EXPECT_EQ(app.state.AllSenCount, 0);
  EXPECT_EQ(form.SenCountLabel->Caption(), QStringLiteral("0"));
  EXPECT_EQ(form.Label1(elements::kSentenceCounter).Caption(), QStringLiteral("0 / 0"));
  EXPECT_EQ(app.state.ModeIndex, StudyMode::FullText);
  EXPECT_TRUE(form.AllWordModePicture->isVisible());
}

TEST(EmptiedLessonEndToEnd, TheEmptiedOwnLessonStaysOpenAndOpensAgainEmpty) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  folder.WriteRtf(kLessonFile, QStringLiteral("*^Hello$hello$$$$$^.^#你好。#0#0#############*"));
  ScriptedDialogs dialogs;
  {
    QtPlatform platform;
    App app(folder.Path(), platform);
    app.Start();
    app.Form1->show();
    app.library().TreeView1_NodeClick(app.Form1->TreeView1->NodeIndex(kBook) + 2);
    ASSERT_EQ(app.state.CurrentBook, kBook);
    ASSERT_EQ(app.state.AllSenCount, 1);
    app.state.f = 1;
    dialogs.ClearLog();
    Choose(app.Form2->ytg(11));  // "删除当前句子"
    ASSERT_FALSE(dialogs.Log().empty());
    EXPECT_EQ(dialogs.Log().back().prompt, QStringLiteral("已将当前句从自建课本中删除"));
    EXPECT_EQ(lesson::SplitRecords(folder.ReadText(kLessonFile)), QStringList());
    ExpectEmptyLessonOpen(app);
    RunEventsUntil([] { return false; }, 300);
    app.Form1->ExitCommand->Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QtPlatform platform;
  App app(folder.Path(), platform);
  dialogs.ClearLog();
  app.Start();
  app.Form1->show();
  RunEventsUntil([] { return false; }, 300);
  ExpectEmptyLessonOpen(app);
  // No missing-lesson notice: an empty lesson is a lesson.
  for (const auto& shown : dialogs.Log()) EXPECT_FALSE(shown.prompt.contains(QStringLiteral("没有内容"))) << shown.prompt.toStdString();
  // Play, the sentence steps and sentence study on nothing, then back to full text and a new
  // sentence through "添加句子".
  app.modes().SenPlayCommand_Click();
  app.modes().SenNextCommand_Click();
  app.modes().SenBackCommand_Click();
  app.modes().TabImage_Click(StudyMode::SentenceStudy);
  RunEventsUntil([] { return false; }, 300);
  EXPECT_EQ(app.Form1->Label1(elements::kSentenceCounter).Caption(), QStringLiteral("0 / 0"));
  app.modes().TabImage_Click(StudyMode::FullText);
  Choose(app.Form2->ytg(6));
  Form8& dialog = *app.Form8;
  ASSERT_TRUE(dialog.isVisible());
  dialog.Text2->SetText(QStringLiteral("Good night."));
  dialog.Text3->SetText(QStringLiteral("晚安。"));
  auto* ok = dialog.Command1->findChild<QAbstractButton*>();
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(lesson::SplitRecords(folder.ReadText(kLessonFile)).size(), 1);
  EXPECT_EQ(app.state.CurrentBook, kBook);
  EXPECT_EQ(app.state.AllSenCount, 1);
  EXPECT_EQ(app.Form1->Label1(elements::kSentenceCounter).Caption(), QStringLiteral("1 / 1"));
  app.Form1->ExitCommand->Click(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace sundrel
