// The closing steps of a sentence change: the merge candidates of the current sentence and the
// merge items, the masked Chinese line, the recording that a sentence change stops.

#include "presentation/merge_candidates.h"
#include "sentence_fixture.h"

namespace sundrel::testing {
namespace {

const QString kGood = QStringLiteral("^Good$good$$$$$^#早上好#1.2#2.5#tip#############");
// Ends on a punctuation piece and has an @ in a late field. kMerged lacks the @: a merge leaves
// the fields behind the note empty.
const QString kBye = QStringLiteral("^Bye$bye$$$$$^.^#再见。#2.6#3.9##############@#");
const QString kMerged = QStringLiteral("^Good$good$$$$$^ ^Bye$bye$$$$$^.^#早上好 再见。#1.2#3.9#tip#############");

TEST_F(SentenceTest, MergeRecordsOfTheCurrentSentenceWithItsNeighbours) {
  OpenLesson({kGood, kBye});
  Show(1);
  EXPECT_EQ(app.state.NextMergeRecord, kMerged);
  // Sentence 1 of two has only a later neighbour, so item 1 is offered and item 0 is not.
  EXPECT_TRUE(menus().TwoSen(1).Enabled());
  EXPECT_FALSE(menus().TwoSen(0).Enabled());

  Show(2);
  // The same record as from sentence 1: the earlier sentence comes first in both directions.
  EXPECT_EQ(app.state.LastMergeRecord, kMerged);
  EXPECT_TRUE(menus().TwoSen(0).Enabled());
  EXPECT_FALSE(menus().TwoSen(1).Enabled());
  EXPECT_EQ(app.state.NextMergeRecord, kMerged) << "the disabled merge keeps its earlier record";
}

struct JoinCase {
  QString earlier, later, joined;
};

class MergeJoinTest : public ::testing::TestWithParam<JoinCase> {};

// A blank piece goes between two words; a punctuation piece is followed directly by the next word.
TEST_P(MergeJoinTest, EnglishFieldsJoinInBothDirections) {
  const JoinCase& c = GetParam();
  // The two records carry values behind the note (1, Tom, 80) to show that a merge drops them. The
  // start comes from the earlier record and the end from the later one, here 1 and 4; the notes
  // join without a blank, a and b to ab.
  const QString a = c.earlier + "#甲#1#2#a##1###########";
  const QString b = c.later + "#乙#3#4#b###Tom#80#####";
  const QString expected = c.joined + "#甲 乙#1#4#ab#############";
  EXPECT_EQ(NextMergeRecordOf(a, b), expected);
  EXPECT_EQ(LastMergeRecordOf(a, b), expected);
}

// In the first case the carets that meet at the seam become one, after the full stop. The others
// end on a word and gain a blank piece; the last also shows that a ◆ inside a word piece survives
// the merge.
INSTANTIATE_TEST_SUITE_P(
    Joins, MergeJoinTest,
    ::testing::Values(JoinCase{"^Hi$hi$$$$$^.^", "^Bye$bye$$$$$^.^", "^Hi$hi$$$$$^.^Bye$bye$$$$$^.^"},
                      JoinCase{"^Good$good$$$$$^", "^Bye$bye$$$$$^.^", "^Good$good$$$$$^ ^Bye$bye$$$$$^.^"},
                      JoinCase{"^New$new$◆$$$$^", "^Word$word$◆$$$$^", "^New$new$◆$$$$^ ^Word$word$◆$$$$^"}));

TEST(MergeRecordTest, ARecordWithFewerThanFiveSeparatorsMergesIntoNothing) {
  // Three separators in the earlier record here, one in the later record below: one short side is
  // enough to refuse the merge.
  EXPECT_EQ(NextMergeRecordOf(u"^A$a$$$$$^#甲#1#2", kBye), std::nullopt);
  EXPECT_EQ(LastMergeRecordOf(kGood, u"^B$b$$$$$^#乙"), std::nullopt);
}

TEST_F(SentenceTest, ASingleSentenceCannotBeMerged) {
  OpenLesson({kGood});
  // Enabled beforehand, so that the disabled state below can only come from the sentence change.
  menus().TwoSen(0).SetEnabled(true);
  menus().TwoSen(1).SetEnabled(true);
  Show(1);
  EXPECT_FALSE(menus().TwoSen(0).Enabled());
  EXPECT_FALSE(menus().TwoSen(1).Enabled());
}

struct MaskCase {
  QString chinese, mask;
};

class MaskTest : public SentenceTest, public ::testing::WithParamInterface<MaskCase> {};

// Only the full-width "。", "，", "！" and "？" stay; the mask goes to every panel's mask label.
TEST_P(MaskTest, EveryCharacterButFourMarksIsCovered) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(MaskedChineseLine(c.chinese), c.mask);
  OpenLesson({Record({"Hello"}, c.chinese, "1", "2")});
  Show(1);
  for (int i : {114, 115, 117, 119, 121, 151, 122}) EXPECT_EQ(form().Label1(i).Caption(), c.mask) << i;
  // These labels keep the Chinese as written, so masking them along with the others would fail
  // here.
  for (int i : {116, 118, 120}) EXPECT_EQ(form().Label1(i).Caption(), c.chinese) << i;
}

// ASCII marks are covered too: "Hi, 你好。" gives six squares, for two letters, comma, blank and two
// characters, and then the full stop. An empty line gives an empty mask.
INSTANTIATE_TEST_SUITE_P(Lines, MaskTest,
                         ::testing::Values(MaskCase{"你好，世界！", "■■，■■！"}, MaskCase{"", ""},
                                           MaskCase{"Hi, 你好。", "■■■■■■。"},
                                           MaskCase{"真的？是：“好”", "■■？■■■■■"}));

TEST_F(SentenceTest, ASentenceChangeEndsARunningRecording) {
  OpenLesson({kGood, kBye});
  Show(1);
  // The buttons are put by hand into the state of a running recording; no recording is started.
  form().RecordCommand->SetVisible(false);
  form().RecordStopCommand->SetVisible(true);
  form().UserVoiceCommand->SetEnabled(true);
  Show(2);
  EXPECT_TRUE(form().RecordCommand->Visible());
  EXPECT_FALSE(form().RecordStopCommand->Visible());
  EXPECT_FALSE(form().UserVoiceCommand->Enabled()) << "a new sentence has no own recording";
}

TEST_F(SentenceTest, NoticesArePlacedUnderTheSentenceAndHidden) {
  OpenLesson({kGood, kBye});
  form().Picture7(57).SetVisible(true);
  form().ModeShape(31).SetVisible(true);
  app.state.OrderSenScore = 75;
  Show(1);
  // The labels are held by reference and measured after the change, so the expected tops follow
  // the heights they have with this sentence.
  const Label& chinese = *form().SenChineseLabel;
  EXPECT_EQ(form().Picture7(5).Top(), chinese.Top() + chinese.Height() + 180);
  const Label& identification = *form().ClickWordChineseLabel;
  EXPECT_EQ(form().Picture7(57).Top(), identification.Top() + identification.Height() + 150);
  EXPECT_FALSE(form().Picture7(57).Visible());
  EXPECT_FALSE(form().ModeShape(31).Visible());
  EXPECT_EQ(app.state.OrderSenScore, 0);
}

}  // namespace
}  // namespace sundrel::testing
