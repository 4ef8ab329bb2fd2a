// A program folder that comes from Windows: names in GBK bytes (a zip made on Chinese Windows and
// extracted with unzip), some in UTF-8, title lists saved as plain text with a line break at the
// end, lesson files damaged in the copy, title lists missing. It opens as it was, and what it
// lacks is said.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/notice_title.h"
#include "app/settings_fields.h"
#include "app/settings_record.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "modes/mode_control.h"
#include "platform/rtf.h"
#include "platform/text_files.h"
#include "presentation/current_sentence.h"
#include "support/gbk_names.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::kNoteRootNode;
using testing::kNotebooks;
using testing::kSpoken;
using testing::kSpokenNode;
using testing::kTextbook;
using testing::kTextbookNode;
using testing::LessonOf;
using testing::LessonProgram;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

const QString kSetFile = QStringLiteral("SETTING\\SetFile.dat");

// The prompts shown since the last call that are not the recording's download notice.
QStringList Said(LessonProgram& program) {
  QStringList said;
  for (const QString& prompt : program.TakePrompts())
    if (!prompt.startsWith(U("注意：软件需要自动下载"))) said << prompt;
  return said;
}

void Exit(LessonProgram& program) {
  program.form().ExitCommand->Click(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same folder with its Chinese names in UTF-8, all in GBK, and a mix of both (the lessons and
// the title lists in GBK, the rest in UTF-8): the tree shows every book's lessons and the
// notebooks' names, a lesson opens with its sentences, a note saved goes into the lesson's own
// file under its GBK name, and the exit saves the place where the learner was.
TEST(WindowsFolderTest, NamesInGbkOpenAsTheyWereInUtf8) {
  struct Case {
    const char* what;
    QStringList renamed;  // the folders whose names below are turned into GBK; {"*"} all of them
  };
  const Case cases[] = {
      {"UTF-8", {}},
      {"GBK", {"*"}},
      {"mixed", {"Book", "SETTING/BookList"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LessonProgram program;
    const testing::GbkNamesRemovedAtEnd cleanUp{program.folder.Path()};
    program.WriteLesson(kTextbook, 1, LessonOf(2));
    program.WriteLesson(kTextbook, 2, LessonOf(4));
    program.WriteLesson(kSpoken, 1, LessonOf(3));
    program.WriteLesson(kNotebooks, 1, LessonOf(1));
    if (c.renamed == QStringList{"*"}) {
      ASSERT_GT(testing::RenameToGbk(program.folder.Path()), 0);
    } else if (!c.renamed.isEmpty()) {
      ASSERT_GT(testing::RenameToGbk(program.folder.Path(), c.renamed), 0);
    }
    program.Start();
    EXPECT_TRUE(Said(program).isEmpty());
    TreeView& tree = *program.form().TreeView1;
    EXPECT_EQ(tree.Nodes(kTextbookNode + 2).Text(), U("第二课"));
    EXPECT_EQ(tree.Nodes(kSpokenNode + 1).Text(), U("问候"));
    EXPECT_EQ(tree.Nodes(kNoteRootNode + 3).Text(), U("笔记本3"));
    EXPECT_EQ(program.state().LessonIndex, 1) << "the start opened the default book's lesson 1";
    EXPECT_EQ(program.form().SenCountLabel->Caption(), "2");

    program.Click(kTextbookNode + 2);
    ASSERT_EQ(program.state().CurrentBook, kTextbook);
    ASSERT_EQ(program.state().LessonIndex, 2);
    EXPECT_EQ(program.form().SenCountLabel->Caption(), "4");
    program.state().f = 3;
    program.app().presentation().ShowCurrentSen();
    program.app().modes().StoreNote(U("记住这句"));
    const QString relative = testing::LessonProgram::LessonRelative(kTextbook, 2);
    const bool gbk = !c.renamed.isEmpty();
    const QString saved = gbk ? rtf::ReadText(testing::ReadUnderGbkNames(program.folder.Path(), relative))
                              : program.LessonFile(kTextbook, 2);
    EXPECT_TRUE(lesson::SplitRecords(saved).value(2).contains(U("#记住这句#"))) << saved.toStdString();
    if (gbk) {
      QStringList books{kTextbook, kNotebooks, kSpoken};
      books.sort();
      EXPECT_EQ(testing::GbkEntries(program.folder.Path(), "Book"), books) << "no folder of another spelling was made";
    }
    Exit(program);
    const SettingsRecord record(program.folder.ReadText(kSetFile));
    EXPECT_EQ(record.Field(0), QString::number(kTextbookNode + 2));
    EXPECT_EQ(record.Field(1), "3");
  }
}

// A start that cannot find the saved lesson (its book's files are not there for now) opens the
// default book's first lesson and says nothing of it, as before; but the place stays saved until
// the learner opens a lesson, so it is there again once the files are.
TEST(WindowsFolderTest, AStartThatCannotFindTheSavedLessonKeepsTheSavedPlace) {
  struct Case {
    const char* what;
    int opened;       // the node the learner opens before leaving, 0 for none
    int savedNode;    // field 0 after the exit
    const char* savedSentence;
  };
  const Case cases[] = {
      {"nothing opened", 0, kSpokenNode + 2, "2"},
      {"the default lesson opened again", kTextbookNode + 1, kSpokenNode + 2, "2"},
      {"another lesson opened", kTextbookNode + 2, kTextbookNode + 2, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LessonProgram program;
    program.WriteLesson(kTextbook, 1, LessonOf(2));
    program.WriteLesson(kTextbook, 2, LessonOf(2));
    auto settings = DefaultSettingsValues();
    settings[0] = QString::number(kSpokenNode + 2);  // 日常口语, lesson 2, whose file is missing
    settings[1] = QStringLiteral("2");
    program.folder.WriteRtf(kSetFile, SettingsRecord::Build(settings));
    program.Start();
    EXPECT_EQ(program.state().NodeIndex, kTextbookNode + 1);
    if (c.opened) program.Click(c.opened);
    Exit(program);
    const SettingsRecord record(program.folder.ReadText(kSetFile));
    EXPECT_EQ(record.Field(0), QString::number(c.savedNode));
    EXPECT_EQ(record.Field(1), QString::fromLatin1(c.savedSentence));
  }
}

// A catalogue book whose lessons are in the folder but whose title list is not found shows none of
// them: the learner is told which book and which list, once at start. Books that are not in the
// folder at all, and books with their lists, are not named.
TEST(WindowsFolderTest, ACatalogueBookWithLessonsButNoTitleListIsNamedAtStart) {
  LessonProgram program;
  program.WriteLesson(kTextbook, 1, LessonOf(2));
  const QString pictureBook = U("看图学英语");  // no title list in the test folder
  program.WriteLesson(pictureBook, 1, LessonOf(2));
  program.Start();
  const QStringList said = Said(program);
  ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
  EXPECT_EQ(said[0], MissingTitleListsNotice({pictureBook}));
  EXPECT_TRUE(said[0].contains(U("SETTING\\BookList\\看图学英语.dat")));
  EXPECT_FALSE(said[0].contains(U("情景英语第一册视频版"))) << "a book not in the folder";
  EXPECT_FALSE(said[0].contains(kTextbook));

  LessonProgram listed;
  listed.WriteLesson(kTextbook, 1, LessonOf(2));
  listed.WriteLesson(pictureBook, 1, LessonOf(2));
  listed.WriteTitles(pictureBook, U("^第一课^"));
  listed.Start();
  EXPECT_TRUE(Said(listed).isEmpty());
}

// A title list saved as plain text by an editor ends with a line break or blanks after its last
// "^": the book shows its lessons all the same, and a click opens one.
TEST(WindowsFolderTest, ATitleListEndingInALineBreakOrBlanksShowsItsLessons) {
  struct Case {
    const char* what;
    QString text;
    bool plain;  // saved as plain text, not RTF
  };
  const Case cases[] = {
      {"CR LF", U("^问候^购物^\r\n"), true},
      {"LF", U("^问候^购物^\n"), true},
      {"two line breaks", U("^问候^购物^\r\n\r\n"), true},
      {"blanks", U("^问候^购物^  "), true},
      {"a paragraph mark in RTF", U("^问候^购物^\n"), false},
      {"as the program writes it", U("^问候^购物^"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LessonProgram program;
    program.WriteLesson(kTextbook, 1, LessonOf(2));
    program.WriteLesson(kSpoken, 2, LessonOf(3));
    const QString list = QStringLiteral("SETTING/BookList/") + kSpoken + QStringLiteral(".dat");
    if (c.plain) program.folder.WritePlain(list, c.text);
    else program.folder.WriteRtf(list, c.text);
    program.Start();
    TreeView& tree = *program.form().TreeView1;
    EXPECT_EQ(tree.Nodes(kSpokenNode).Children(), 2);
    EXPECT_EQ(tree.Nodes(kSpokenNode + 2).Text(), U("购物"));
    program.Click(kSpokenNode + 2);
    EXPECT_EQ(program.state().CurrentBook, kSpoken);
    EXPECT_EQ(program.state().LessonIndex, 2);
    EXPECT_EQ(program.form().SenCountLabel->Caption(), "3");
  }
}

// A lesson file cut short, or holding no text, opens with what could be read, and the learner is
// told once. The first save keeps the original beside it, plainly named, before the file is
// replaced; later saves keep no more copies, and an earlier kept original is never written over.
TEST(WindowsFolderTest, ADamagedLessonIsToldOnceAndItsOriginalIsKeptBeforeTheFirstSave) {
  const QByteArray whole = rtf::WriteDocument(LessonOf(4));
  struct Case {
    const char* what;
    QByteArray bytes;
    bool damaged;
    int sentences;  // what the lesson shows
  };
  const Case cases[] = {
      {"cut short", whole.left(whole.size() * 2 / 3), true, -1},
      {"cut inside an escape", whole.left(whole.indexOf("\\'")) + "\\'c", true, -1},
      {"no text: zeros", QByteArray(600, '\0'), true, 0},
      {"no text: stray bytes", QByteArray("*^a$a$$$$$^#\x81\x20\xFF#1#2#*"), true, 1},
      {"whole", whole, false, 4},
      {"whole, with what editors add after it", whole + "\r\n\0", false, 4},
      {"whole plain text", EncodeGbk(LessonOf(4)), false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LessonProgram program;
    program.WriteLesson(kTextbook, 1, LessonOf(2));
    const QString relative = testing::LessonProgram::LessonRelative(kTextbook, 2);
    const QString original = U("Book/入门英语第一册/2 (损坏的原文件).dat");
    const QString earlier = U("Book/入门英语第一册/3 (损坏的原文件).dat");
    program.folder.WriteBytes(relative, c.bytes);
    program.folder.WriteBytes(earlier, "an earlier lesson's original");
    program.Start();
    Said(program);
    program.Click(kTextbookNode + 2);
    const QStringList said = Said(program);
    EXPECT_EQ(said.size(), c.damaged ? 1 : 0) << said.join('\n').toStdString();
    if (c.damaged && !said.isEmpty()) {
      EXPECT_EQ(said[0], DamagedLessonNotice(U("Book\\入门英语第一册\\2.dat"), 2));
      EXPECT_TRUE(said[0].contains(U("2 (损坏的原文件).dat")));
    }
    if (c.sentences >= 0) {
      EXPECT_EQ(program.form().SenCountLabel->Caption(), QString::number(c.sentences));
    }
    program.Click(kTextbookNode + 1);
    program.Click(kTextbookNode + 2);
    EXPECT_TRUE(Said(program).isEmpty()) << "told once";

    ASSERT_TRUE(program.app().library().SaveData());
    EXPECT_EQ(program.folder.Exists(original), c.damaged);
    if (c.damaged) {
      EXPECT_EQ(program.folder.ReadBytes(original), c.bytes);
    }
    EXPECT_TRUE(DocumentReadsWhole(program.folder.ReadBytes(relative))) << "the saved file reads whole";
    EXPECT_EQ(program.folder.ReadText(relative), program.app().library().LessonText);
    // The original is kept once: the next save finds the file whole.
    program.folder.WriteBytes(original, "moved away by the learner");
    ASSERT_TRUE(program.app().library().SaveData());
    EXPECT_EQ(program.folder.ReadBytes(original), "moved away by the learner");
    EXPECT_FALSE(program.folder.Exists(U("Book/入门英语第一册/2 (损坏的原文件 2).dat")));
    EXPECT_EQ(program.folder.ReadBytes(earlier), "an earlier lesson's original");
  }
}

// A second damaged original of the same lesson (the file was damaged again later) does not write
// over the first one kept: it takes the next number.
TEST(WindowsFolderTest, ADamagedOriginalNeverReplacesOneKeptBefore) {
  const QString path = QStringLiteral("/x/Book/b/2.dat");
  EXPECT_EQ(lesson::DamagedOriginalPath(path), U("/x/Book/b/2 (损坏的原文件).dat"));
  EXPECT_EQ(lesson::DamagedOriginalPath(path, 3), U("/x/Book/b/2 (损坏的原文件 3).dat"));
  LessonProgram program;
  const QString relative = testing::LessonProgram::LessonRelative(kTextbook, 1);
  const QByteArray cut = rtf::WriteDocument(LessonOf(3)).left(200);
  program.folder.WriteBytes(relative, cut);
  program.folder.WriteBytes(U("Book/入门英语第一册/1 (损坏的原文件).dat"), "the first original");
  ASSERT_TRUE(lesson::SaveLessonFile(program.folder.FilePath(relative), LessonOf(1)));
  EXPECT_EQ(program.folder.ReadBytes(U("Book/入门英语第一册/1 (损坏的原文件).dat")), "the first original");
  EXPECT_EQ(program.folder.ReadBytes(U("Book/入门英语第一册/1 (损坏的原文件 2).dat")), cut);
  EXPECT_EQ(program.LessonFile(kTextbook, 1), LessonOf(1));
}

}  // namespace
}  // namespace sundrel
