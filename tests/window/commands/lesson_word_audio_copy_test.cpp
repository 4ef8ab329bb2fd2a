// The word-audio copy tool on a lesson opened by the real loader: each word's recording copied
// under copy\ once per sentence from the first, an existing copy replaced, a missing folder or a
// headword that is no single file name skipped, and no walk for a count that is not a positive
// whole number.
#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "window/commands/font_stepping_fixture.h"

namespace sundrel {
namespace {

// A record of word tokens `surface` with their base forms.
QString RecordOf(const QList<std::pair<QString, QString>>& tokens, const QString& chinese) {
  QString english = QStringLiteral("^");
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    if (i) english += QStringLiteral(" ^");
    english += lesson::MakeWordToken(tokens[i].first, tokens[i].second).mid(1);
  }
  return english + "#" + chinese + "#0#0#############";
}

class LessonWordAudioCopyTest : public testing::FontSteppingTest {
 protected:
  LessonWordAudioCopyTest() {
    for (const char* word : {"A/Apple", "t/tree", "t/the", "c/cat", "a/a..b"})
      program.folder.WriteBytes(QStringLiteral("Word/%1.wav").arg(word), QByteArray("sound of ") + word);
    // copy\t\ is missing on purpose.
    program.folder.WriteBytes("copy/A/keep.txt", "");
    program.folder.WriteBytes("copy/a/keep.txt", "");
    program.folder.WriteBytes("copy/c/cat.wav", "an older copy");
    Open(testing::Lesson({RecordOf({{"Apple", "Apple"}, {"tree", "tree"}, {".", "."}}, QStringLiteral("苹果树")),
                          RecordOf({{"The", "the"}, {"cat", "cat"}, {"ab", "a..b"}}, QStringLiteral("猫")),
                          RecordOf({{"123", "123"}, {",", ","}}, QStringLiteral("数"))}));
    state().WordData = QStringLiteral("$Apple[ap]苹果$tree[tri]树$the[de]这$cat[kat]猫$");
  }
  QByteArray Copy(const QString& word) { return program.folder.ReadBytes("copy/" + word + ".wav"); }
};

TEST_F(LessonWordAudioCopyTest, EachWordOfEverySentenceIsCopiedOnceFromTheFirstSentenceOn) {
  // Started on the last sentence, the walk still begins at the first.
  state().f = 3;
  steps().CopyLessonWordAudio();
  EXPECT_EQ(Copy("A/Apple"), "sound of A/Apple") << "the headword's own case names the folder";
  EXPECT_EQ(Copy("c/cat"), "sound of c/cat") << "an existing copy replaced";
  EXPECT_FALSE(program.folder.Exists("copy/t")) << "no folder is made";
  EXPECT_FALSE(program.folder.Exists("copy/a/a..b.wav")) << "a headword with a way up names no file";
  EXPECT_EQ(state().f, 3) << "the walk ends on the last sentence";
}

TEST_F(LessonWordAudioCopyTest, ACountThatIsNoPositiveWholeNumberWalksNoSentence) {
  for (const char* count : {"-1", "0", "abc", "2.5"}) {
    SCOPED_TRACE(count);
    state().f = 2;
    form().SenCountLabel->SetCaption(QString::fromLatin1(count));
    steps().CopyLessonWordAudio();
    EXPECT_EQ(state().f, 2);
    EXPECT_EQ(Copy("c/cat"), "an older copy");
    EXPECT_FALSE(program.folder.Exists("copy/A/Apple.wav"));
  }
}

}  // namespace
}  // namespace sundrel
