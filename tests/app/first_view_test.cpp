// The program started on a program folder: the road from the data files to what the
// first view shows.

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/qt_platform.h"
#include "support/program_folder.h"
#include "library/lesson_library.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// Nodes of the sample catalogue: three categories, the first with one book of 3 lessons, the
// second with a book of 2 lessons and the video book of 2, the third with the article book and
// the picture book of 2 each, the notebook root with ten notebooks, the self-built root with
// three books of 100.
constexpr int kSampleNodes = (1 + 1 + 3) + (1 + 1 + 2 + 1 + 2) + (1 + 1 + 2 + 1 + 2) + (1 + 10) + 1 + 3 * 101;

TEST(FirstViewTest, SampleFolderOpensTheSavedLessonOnRealBackends) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();

  Form1& form = *app.Form1;
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.TreeView1->NodeCount(), kSampleNodes);
  EXPECT_EQ(form.TreeView1->Nodes(1).Text(), "基础教材");
  EXPECT_EQ(form.TreeView1->Nodes(2).Text(), "入门英语第一册");
  EXPECT_EQ(app.state.NodeIndex, 3);
  EXPECT_EQ(app.state.CurrentBook, "入门英语第一册");
  EXPECT_EQ(app.state.LessonIndex, 1);
  EXPECT_TRUE(form.TreeView1->Nodes(3).Selected());
  EXPECT_EQ(app.state.f, 1);
  EXPECT_EQ(form.SenEnglishTextLabel->Caption(), "Hello! My name is Li Ming.");
  EXPECT_EQ(form.SenChineseLabel->Caption(), "你好！我叫李明。");
}

TEST(FirstViewTest, MissingSettingsFileOpensLessonOneOfTheDefaultBook) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  folder.Remove("SETTING/SetFile.dat");
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  EXPECT_EQ(app.state.CurrentBook, "入门英语第一册");
  EXPECT_EQ(app.state.LessonIndex, 1);
  EXPECT_EQ(app.Form1->SenEnglishTextLabel->Caption(), "Hello! My name is Li Ming.");
}

TEST(FirstViewTest, ClickingALessonNodeOpensItAndABookNodeOpensNothing) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;

  app.library().TreeView1_NodeClick(7);  // "日常口语" is node 7
  EXPECT_EQ(app.state.CurrentBook, "入门英语第一册") << "a book node opens nothing";
  EXPECT_TRUE(app.state.NoteReadSen);

  app.library().TreeView1_NodeClick(9);  // its second lesson
  EXPECT_EQ(app.state.CurrentBook, "日常口语");
  EXPECT_EQ(app.state.LessonIndex, 2);
  EXPECT_EQ(app.state.f, 1);
  EXPECT_FALSE(form.SenEnglishTextLabel->Caption().isEmpty());
}

}  // namespace
}  // namespace sundrel
