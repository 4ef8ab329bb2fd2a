// A notebook sentence plays from its source lesson: the file opened for each kind of source, the
// missing-file notices once per change of source, and the source read from the end of the record.

#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "platform/media/media_player.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"

namespace sundrel::testing {
namespace {

const QString kSeries = QStringLiteral("美剧一");
const QString kAudioNotice =
    QStringLiteral("本句没有安装相对应的语音文件，请下载离线语音包，安装后本句即可使用真人发音。");

// Builds a record as it stands in a notebook: the sentence, followed by the book and lesson it was
// copied from.
QString Copy(const QString& book, int lesson, const QString& chinese = QStringLiteral("句子")) {
  return lesson::NotebookCopy(Record("Hello there", chinese, "1", "2"), book, lesson);
}

class NotebookSourceTest : public ::testing::Test {
 protected:
  // Writes the records as notebook 1 and opens it. The program is started on the first call alone,
  // after the file is written; a later call rewrites the file and clicks the node again.
  void Open(const QStringList& records) {
    program.WriteLesson(kNotebooks, 1, Lesson(records));
    if (!started_) {
      program.Start();
      // Must be set before the click, because loading the notebook shows sentence 1 and opens its
      // source at once.
      program.app().modes().videoRules.sharedVideoPrefix = kSeries;
      started_ = true;
    }
    program.Click(kNoteRootNode + 1);
    // Drops the messages of the load, so that a test sees those of its own steps.
    program.TakeMessages();
  }
  void Show(int f) {
    program.state().f = f;
    program.app().presentation().ShowCurrentSen();
  }
  QString Opened() { return program.app().media().WindowsMediaPlayer1().source(); }
  // Taking the messages empties the list: a second call returns what was shown since the first.
  std::vector<QString> Prompts() {
    std::vector<QString> prompts;
    for (const auto& shown : program.TakeMessages()) prompts.push_back(shown.prompt);
    return prompts;
  }

  LessonProgram program;
  bool started_ = false;
};

TEST_F(NotebookSourceTest, EachKindOfSourceOpensItsFile) {
  program.folder.WriteBytes("Sound/" + kTextbook + "/2.mp3", "ID3");
  // The textbook is the one book here given a recording. The series numbers its files differently:
  // lesson 6 plays 2.wmv and lesson 7 plays 3.wmv. The "~" in "3~5岁" also separates book and
  // lesson in the source, so a search from the front of the record would find the wrong one.
  Open({Copy(kTextbook, 2), Copy(kSeries, 6), Copy(kSeries, 7), Copy(kSpoken, 1, QStringLiteral("3~5岁"))});
  struct Case {
    int f;
    QString book;
    QString file;
  };
  const Case cases[] = {
      {1, kTextbook, "2.mp3"}, {2, kSeries, "2.wmv"}, {3, kSeries, "3.wmv"}, {4, kSpoken, "1.mp3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Show(c.f);
    EXPECT_EQ(program.state().NoteCurrentBook, c.book);
    EXPECT_TRUE(Opened().endsWith(c.book + "/" + c.file)) << Opened().toStdString();
  }
  // The series has no notice; the missing recording of the spoken course has.
  EXPECT_EQ(Prompts(), std::vector<QString>{kAudioNotice});
}

TEST_F(NotebookSourceTest, TheMissingFileNoticeComesOncePerChangeOfSource) {
  // The load shows sentence 1, which opens its source.
  program.WriteLesson(kNotebooks, 1, Lesson({Copy(kSpoken, 2), Copy(kSpoken, 2), Copy(kSelfBuilt1, 4), Copy(kSpoken, 2)}));
  // Started by hand and not through Open(), which would throw away the notice that the load itself
  // brings.
  program.Start();
  program.Click(kNoteRootNode + 1);
  EXPECT_EQ(Prompts().back(), kAudioNotice);
  Show(1);
  EXPECT_TRUE(Prompts().empty());
  Show(2);
  EXPECT_TRUE(Prompts().empty()) << "the same source is open already";
  Show(3);
  EXPECT_TRUE(Prompts().empty()) << "a self-built book's sentence may have no recording";
  // Sentence 4 has the same source as sentence 1, but the self-built book came between them, so
  // this counts as a change and the notice returns.
  Show(4);
  EXPECT_EQ(Prompts(), std::vector<QString>{kAudioNotice});
  // A reload forgets the source: its first sentence opens it again.
  program.Click(kNoteRootNode + 1);
  EXPECT_EQ(Prompts(), std::vector<QString>{kAudioNotice});
}

TEST_F(NotebookSourceTest, OtherBooksAndRecordsWithoutASourceOpenNothing) {
  // The second record has no book and lesson at its end, so showing it must leave the first
  // sentence's file and book in place.
  Open({Copy(kSpoken, 2), Record("No source", "没有来源", "1", "2")});
  Show(1);
  const QString opened = Opened();
  program.TakeMessages();
  Show(2);
  EXPECT_EQ(Opened(), opened);
  EXPECT_EQ(program.state().NoteCurrentBook, kSpoken);
  EXPECT_TRUE(Prompts().empty());
  program.WriteLesson(kTextbook, 1, LessonOf(2));
  program.Click(kTextbookNode + 1);
  ASSERT_EQ(program.state().CurrentBook, kTextbook);
  // A marker no book is called: still finding it after sentence 1 is shown proves that an ordinary
  // book leaves the notebook source alone.
  program.state().NoteCurrentBook = QStringLiteral("untouched");
  Show(1);
  EXPECT_EQ(program.state().NoteCurrentBook, QStringLiteral("untouched"));
}

}  // namespace
}  // namespace sundrel::testing
