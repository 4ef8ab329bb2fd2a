// The captions that hold the open lesson: each reader reads its own label, each writer writes its
// own, and the records read back as the loader left them.

#include "presentation/lesson_view.h"

#include "platform/controls/label.h"
#include "sentence_fixture.h"
#include "window/design/form1.h"

namespace sundrel::testing {
namespace {

class LessonViewTest : public SentenceTest {};

TEST_F(LessonViewTest, EachCountIsReadFromItsOwnCaption) {
  Form1& f = form();
  // Distinct numbers in every caption, so that a reader of another label reads another number.
  struct Case {
    Label* label;
    const char* caption;
    std::function<double(const LessonView&)> read;
    double expected;
  };
  const Case cases[] = {
      {f.SenCountLabel, "11", &LessonView::sentenceCount, 11},
      {f.WordCountLabel, "12", &LessonView::newWordCount, 12},
      {f.CurrentWordIndex, "13", &LessonView::currentNewWord, 13},
      {f.BookLessonCountLabel, "14", &LessonView::bookLessonCount, 14},
      {f.WriteCountLabel, "15", &LessonView::doneCount, 15},
      {f.WriteLessonCountLabel, "16", &LessonView::doneLessonCount, 16},
      // The leading number, as a caption is read everywhere.
      {f.SenFractionLabel, "87.5 points", &LessonView::score, 87.5},
  };
  for (const Case& c : cases) c.label->SetCaption(QString::fromUtf8(c.caption));
  const LessonView view(f);
  for (const Case& c : cases) EXPECT_EQ(c.read(view), c.expected) << c.label->objectName().toStdString();
}

TEST_F(LessonViewTest, WritersChangeOnlyTheirOwnCaption) {
  Form1& f = form();
  Label* labels[] = {f.SenFractionLabel, f.WrongCountLabel, f.NextCueCountLabel, f.WordCueCountLabel,
                     f.WriteCountLabel, f.BookLessonCountLabel};
  for (Label* label : labels) label->SetCaption(QStringLiteral("100"));
  LessonView view(f);
  view.takePoints(3);
  view.addWrong();
  view.addSentenceHint();
  view.addWordHint();
  view.addWordHint();
  view.setDoneCount(4);
  view.setBookLessonCount(12);
  const QStringList expected = {"97", "101", "101", "102", "4", "12"};
  for (int i = 0; i < static_cast<int>(std::size(labels)); ++i)
    EXPECT_EQ(labels[i]->Caption(), expected[i]) << labels[i]->objectName().toStdString();
}

TEST_F(LessonViewTest, RecordsReadBackAndAMissingSentenceHasNone) {
  const QStringList records = {Record({"One"}, "一", "1", "2"), Record({"Two"}, "二", "2", "3")};
  OpenLesson(records);
  LessonView view(form());
  EXPECT_EQ(view.records(2), records);
  EXPECT_TRUE(view.hasRecord(2));
  // Beyond the loaded elements: no record, and writing one makes none.
  const int beyond = view.recordSlots() + 5;
  EXPECT_FALSE(view.hasRecord(beyond));
  EXPECT_EQ(view.record(beyond), QString());
  view.setRecord(beyond, QStringLiteral("x"));
  EXPECT_FALSE(view.hasRecord(beyond));
  view.setRecord(1, QStringLiteral("changed"));
  EXPECT_EQ(form().BasicLabel(1).Caption(), QStringLiteral("changed"));
  EXPECT_EQ(view.record(2), records[1]);
}

}  // namespace
}  // namespace sundrel::testing
