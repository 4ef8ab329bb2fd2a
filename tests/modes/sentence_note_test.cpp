// The sentence panel's Chinese switch and the note kept on a sentence: stored in the record,
// mirrored into the unfiltered copy, saved to the lesson file, shown by the note icon.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::StudySession;

// A session on a copy of the sample folder, so that a lesson is open and a save has its file.
std::unique_ptr<StudySession> SampleSession(const QStringList& records) {
  // The session owns the folder copy it is given. It starts with no records and gets the test's
  // own from SetLesson, while the folder gives a save a real lesson path to write to.
  auto session = std::make_unique<StudySession>(
      QStringList(), 2, false, std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
  session->SetLesson(records);
  return session;
}

// Reads back from disk what StoreNote saved, finding the path from the current book and lesson
// index. An unreadable file gives an empty string, so the caller's comparison fails instead of an
// empty optional being used.
QString SavedLesson(StudySession& session) {
  const QString path = session.app.library().LessonPath(session.state().CurrentBook, session.state().LessonIndex);
  return lesson::ReadLessonFile(path).value_or(QString());
}

// Fields are separated by # and counted from 1: the ^...^ block, the Chinese, start 1.5 and end
// 2.5. The text ends with the # that closes field 4, so whatever a test appends begins field 5,
// the note.
const QString kHead = QStringLiteral("^Hi$Hi$$$$$^#你好#1.5#2.5#");

TEST(SentenceNoteTest, TheNoteBecomesFieldFiveAndIsSavedWithItsIcon) {
  struct Case {
    const char* what;
    QString note;
    QString field5;
    bool icon;
  };
  // Typed separators must come out as their full-width forms, or a note such as a#b would split
  // into two fields. Blanks are neither trimmed nor joined, and an empty note clears the old one
  // and hides the icon.
  const Case cases[] = {
      {"a note", QStringLiteral("new"), QStringLiteral("new"), true},
      {"emptied", QString(), QString(), false},
      {"separators typed", QStringLiteral("a#b*c~d"), QStringLiteral("a＃b＊c～d"), true},
      {"kept as typed, blanks and all", QStringLiteral(" two  words "), QStringLiteral(" two  words "), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first record already holds a note, so each case is a replacement. The second has none
    // and must come back from the file unchanged.
    auto session = SampleSession({kHead + QStringLiteral("old#1#######"), kHead + QStringLiteral("#######")});
    Form1& f1 = session->form();
    // StoreNote writes field 6 from S4, so S4 has to be 1 for the expected record to keep its 1.
    session->state().S4 = QStringLiteral("1");
    session->app.modes().StoreNote(c.note);
    const QString expected = kHead + c.field5 + QStringLiteral("#1#######");
    EXPECT_EQ(f1.BasicLabel(1).Caption(), expected);
    EXPECT_EQ(f1.NoteImage(1).Visible(), c.icon);
    const QString saved = SavedLesson(*session);
    EXPECT_EQ(lesson::SplitRecords(saved), (QStringList{expected, kHead + QStringLiteral("#######")}));
  }
}

TEST(SentenceNoteTest, FieldSixIsRewrittenFromTheCurrentDoneFlag) {
  auto session = SampleSession({kHead + QStringLiteral("old#1#x#y#")});
  // The record says 1 but S4 is empty, and S4 wins: old#1#x#y# becomes n##x#y#, with the fields
  // after the sixth left alone.
  session->state().S4 = QString();
  session->app.modes().StoreNote(QStringLiteral("n"));
  EXPECT_EQ(session->form().BasicLabel(1).Caption(), kHead + QStringLiteral("n##x#y#"));
}

TEST(SentenceNoteTest, InTheFilteredViewTheNoteReachesTheRightUnfilteredCopy) {
  // Sentences 2 and 3 are both untimed: their times do not tell their copies apart.
  const QString untimed2 = QStringLiteral("^Two$Two$$$$$^#二#0#0########");
  const QString untimed3 = QStringLiteral("^Three$Three$$$$$^#三#0#0########");
  const QString timed1 = kHead + QStringLiteral("########");
  // The filtered lesson shows one sentence, so sentence 3 of the whole lesson is sentence 1 here.
  auto session = SampleSession({untimed3});
  Form1& f1 = session->form();
  SharedState& s = session->state();
  const QStringList whole{timed1, untimed2, untimed3};
  for (int i = 1; i <= 3; ++i) {
    if (!f1.Label2.Exists(i)) f1.Label2.Load(i);
    f1.Label2(i).SetCaption(whole[i - 1]);
  }
  if (!f1.Label2.Exists(4)) f1.Label2.Load(4);
  s.ShowLessonMode = 1;
  // Maps a shown sentence to its place in the whole lesson. Entry 0 is filler because sentences
  // count from 1; entry 1 says that shown sentence 1 is whole sentence 3.
  s.FilteredSourceIndex = {0, 3};
  session->app.modes().StoreNote(QStringLiteral("mine"));
  // Sentence 2 has the same 0 and 0 times and comes first, so a search by time would have put the
  // note here.
  EXPECT_EQ(f1.Label2(2).Caption(), untimed2);
  EXPECT_EQ(f1.Label2(3).Caption(), QStringLiteral("^Three$Three$$$$$^#三#0#0#mine#") + s.S4.text() +
                                        QStringLiteral("######"));
  s.ShowLessonMode = 0;
  s.FilteredSourceIndex.clear();
}

TEST(SentenceNoteTest, TheChineseSwitchTogglesTheLineItsMaskAndTheNoteBoxAtOnce) {
  auto session = SampleSession({kHead + QStringLiteral("#######")});
  Form1& f1 = session->form();
  session->state().SenChineseCheck = 0;
  // The third round shows the line again, which proves that hiding it leaves nothing stuck.
  for (bool shown : {true, false, true}) {
    session->app.modes().SenChineseCheckImage_Click();
    EXPECT_EQ(session->state().SenChineseCheck, shown ? 1 : 0);
    for (Control* part : {static_cast<Control*>(f1.SenChineseLabel), static_cast<Control*>(f1.NoneNotePicture),
                          static_cast<Control*>(f1.SenNoteText)})
      EXPECT_EQ(part->Visible(), shown) << part->Name().toStdString();
    EXPECT_EQ(f1.Label1(elements::kChinesePlaceholder).Visible(), !shown) << "the mask in the hidden line's place";
    // The menu caption names what the next click will do, so it reads "hide" while the Chinese is
    // shown.
    EXPECT_EQ(session->app.Form2->SenModeChinese->Caption(), shown ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文"));
  }
}

// The placeholder stands over the upper left of an empty note box: the box shows no frame for it to
// cut, so the box's top row and left column are of the box's own colour on both sides of the
// placeholder's corner.
TEST(SentenceNoteTest, ThePlaceholderCutsNoFrameOfTheNoteBox) {
  auto session = SampleSession({kHead + QStringLiteral("#######")});
  Form1& f1 = session->form();
  session->state().SenChineseCheck = 0;
  session->app.modes().SenChineseCheckImage_Click();
  ASSERT_TRUE(f1.NoneNotePicture->Visible());
  // The control rectangles below serve directly as pixel positions in this image, so they must be
  // in the panel's own coordinates and the grab unscaled.
  const QImage panel = f1.SenModePicture->grab().toImage();
  const QRect box = f1.SenNoteText->geometry();
  const QRect placeholder = f1.NoneNotePicture->geometry();
  // Makes sure the placeholder's top right corner really lies over the box. Without that overlap
  // the points below would not test the place where a frame could be cut.
  ASSERT_TRUE(box.contains(placeholder.topRight() + QPoint(0, 1)));
  const QRgb inside = panel.pixel(box.center());
  // Two points on the top row and two on the left column, each 20 pixels clear of the placeholder
  // or of the box's far end. A frame would give them a colour other than the box's centre.
  for (const QPoint& edge : {QPoint(placeholder.right() + 20, box.top()), QPoint(box.right() - 20, box.top()),
                             QPoint(box.left(), placeholder.bottom() + 20), QPoint(box.left(), box.bottom() - 20)}) {
    EXPECT_EQ(QColor(panel.pixel(edge)).name().toStdString(), QColor(inside).name().toStdString()) << edge.x() << ", " << edge.y();
  }
}

TEST(SentenceNoteTest, OnlyFieldFiveChangesAndALongNoteStaysOneField) {
  const QString head = QStringLiteral("^Hi$Hi$$$$$^#你好#1.5#3.2#");
  const QString tail = QStringLiteral("#x#y#z@#");
  struct Case {
    const char* what;
    QString note;
  };
  // The last case swaps 10,000 separators one for one, so the note keeps its length and the size
  // check below holds for it too.
  const Case cases[] = {
      {"a short note", QStringLiteral("new")},
      {"a 10,000-character note", QString(10000, u'注')},
      {"separators in a long note", QString(5000, u'#') + QString(5000, u'*')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto session = SampleSession({head + QStringLiteral("old#1") + tail, kHead + QStringLiteral("#######")});
    session->state().S4 = QStringLiteral("1");
    session->app.modes().StoreNote(c.note);
    const QStringList saved = lesson::SplitRecords(SavedLesson(*session));
    // This has to stop the test on failure, since saved[0] and saved[1] are read next.
    ASSERT_EQ(saved.size(), 2) << "one record each";
    const QString& record = saved[0];
    EXPECT_TRUE(record.startsWith(head));
    EXPECT_TRUE(record.endsWith(QStringLiteral("#1") + tail)) << "field 6 stays 1, the rest byte for byte";
    // The 2 is for the # and the 1 of field 6. With the note "new" that is 24 + 3 + 2 + 8 = 37
    // characters; a shortened or split long note would miss its total of 10,034.
    EXPECT_EQ(record.size(), head.size() + c.note.size() + 2 + tail.size());
    EXPECT_EQ(saved[1], kHead + QStringLiteral("#######"));
  }
}

}  // namespace
}  // namespace sundrel
