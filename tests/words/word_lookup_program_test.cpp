// The running program on a copy of the sample folder with the real backends: a word looked up
// fills the card, is heard and counted, its dictionary entry fills the box, and what the lookup
// and the reading changed is there again at the next start.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/app.h"
#include "app/qt_platform.h"
#include "modes/study_mode.h"
#include "platform/controls/rich_text_box.h"
#include "platform/run_events.h"
#include "platform/text_files.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using namespace elements;
using testing::ProgramFolder;

// The path is relative to the program folder. The bytes behind it are GBK, so each comparison
// below decodes them first.
const QString kLibrary = QStringLiteral("SETTING\\lib.dll");

TEST(WordLookupProgramTest, ALookedUpWordIsShownHeardCountedAndKept) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString libraryBefore = DecodeGbk(folder.ReadBytes(kLibrary));
  const QString unknown = QStringLiteral("quokka");
  // Library entries read $headword[phonetics]meaning$, so a match on "$quokka[" in either case
  // would mean the word is already known and the unknown-word steps below would prove nothing.
  ASSERT_FALSE(libraryBefore.contains(u'$' + unknown + u'[', Qt::CaseInsensitive));
  QtPlatform platform;
  int wordsBefore = 0;
  {
    // The scope destroys the first App before the folder is read again and a second App starts on
    // it; wordsBefore and platform outlive it.
    App app(folder.Path(), platform);
    app.Start();
    SharedState& s = app.state;
    Form1& form = *app.Form1;
    WordCard& card = app.wordCard();
    WordLookup& words = app.words();
    ASSERT_EQ(s.WordData, libraryBefore) << "the library is read with the first lesson";
    // Sets the current word directly instead of pressing one in a sentence, then looks it up,
    // fills the card and shows it. The result is the pair of headword and meaning captions.
    auto look = [&](const QString& word) {
      s.CurrentWord = word;
      words.FindCurrentWord();
      card.WordPictureSet();
      card.ShowWordPicture();
      return QStringList{card.Window->WordEnglishTextLabel->Caption(), card.Window->WordChineseTextLabel->Caption()};
    };
    // The card shows the headword as the library spells it, not as it was asked for.
    EXPECT_EQ(look(QStringLiteral("AND")), (QStringList{"and", "conj. 和；而且"}));
    EXPECT_EQ(look(QStringLiteral("an")).value(0), QStringLiteral("an"));
    EXPECT_FALSE(card.Window->WordPronTextLabel->Caption().isEmpty());
    EXPECT_EQ(card.Window->WordPronTextLabel->FontName(), QStringLiteral("pron"));
    // An inflected form leads to the entry of its base form.
    EXPECT_EQ(look(QStringLiteral("studies")).value(0), QStringLiteral("study"));
    EXPECT_EQ(look(unknown), (QStringList{unknown, "暂无解释"}));
    EXPECT_TRUE(card.Window->isVisible());
    // The placeholder entry goes to the file at once. It brings no leading $, because the $ that
    // closes the last entry also opens the new one.
    EXPECT_EQ(DecodeGbk(folder.ReadBytes(kLibrary)), libraryBefore + unknown + "[]暂无解释$");

    // The word is heard 10 ms later; its end counts it.
    look(QStringLiteral("hello"));
    s.ModeIndex = StudyMode::SentenceStudy;
    wordsBefore = form.Label1(kNewWordsTotal).Caption().toInt();
    const int readingsBefore = form.Label1(kWordReadingsTotal).Caption().toInt();
    words.ReadWord();
    // Playback ends through the event loop, so events are run for up to 15 seconds until the count
    // rises.
    ASSERT_TRUE(RunEventsUntil([&] { return form.Label1(kWordReadingsTotal).Caption().toInt() > readingsBefore; },
                               15000))
        << "the word sound never ended";
    EXPECT_EQ(form.Label1(kNewWordsTotal).Caption().toInt(), wordsBefore + 1);
    // Exactly 1, although five words were looked up before: a lookup alone does not count, the
    // finished reading does.
    EXPECT_EQ(form.Label1(kNewWordsToday).Caption(), "1");
    EXPECT_EQ(form.Label1(kWordReadingsToday).Caption(), "1");
    EXPECT_TRUE(s.WordStudyLogData.endsWith("*hello*"));

    // The dictionary entry of the sample folder, cut to its block and styled.
    s.CurrentDic = QStringLiteral("hello");
    words.FindDic();
    RichTextBox& box = *form.RichTextBox5;
    const QString text = box.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("你好；喂"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("CDATA")));
    const qsizetype heading = text.indexOf(QStringLiteral("<词性变化>"));
    // A missing heading gives -1, which must not be used as a selection start.
    ASSERT_GE(heading, 0);
    box.SetSelStart(static_cast<int>(heading));
    // The heading is six characters long with its angle brackets, so the font and style read below
    // are those of the whole heading.
    box.SetSelLength(6);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("仿宋"));
    EXPECT_TRUE(box.SelBold() && box.SelItalic());

    form.ExitCommand->Click(0);
    // Objects given to deleteLater wait for an event loop that does not run here, so their
    // deletion is forced while the App still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(DecodeGbk(folder.ReadBytes(QStringLiteral("SETTING\\WordData.dat"))).endsWith("*hello*"));

  App again(folder.Path(), platform);
  again.Start();
  EXPECT_TRUE(again.state.WordData.endsWith(unknown + "[]暂无解释$"));
  EXPECT_EQ(again.Form1->Label1(kNewWordsTotal).Caption().toInt(), wordsBefore + 1);
  // QUOKKA must find the stored quokka entry.
  again.state.CurrentWord = unknown.toUpper();
  again.words().FindCurrentWord();
  EXPECT_EQ(again.wordCard().Window->WordEnglishTextLabel->Caption(), unknown) << "the appended entry is found";
  // The second lookup found the entry, so no second copy was appended.
  EXPECT_EQ(again.state.WordData, libraryBefore + unknown + "[]暂无解释$");
}

}  // namespace
}  // namespace sundrel
