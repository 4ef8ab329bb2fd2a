// The running program on a copy of the sample folder with the real backends: a looked-up word
// opens the card with its library entry and its level badges, and a phrase of the sample library
// shows its parts with their own entries.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/app.h"
#include "app/qt_platform.h"
#include "menus/form4.h"
#include "modes/study_mode.h"
#include "platform/text_files.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_levels.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

TEST(WordCardProgramTest, TheSampleWordsOpenTheCardWithTheirEntriesAndLevels) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QString library = DecodeGbk(folder.ReadBytes(QStringLiteral("SETTING\\lib.dll")));
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  WordCard& card = app.wordCard();
  ASSERT_EQ(app.Form4->WordLists.levels[3], DecodeGbk(folder.ReadBytes(QStringLiteral("SETTING\\Level\\4.dat"))));
  auto pick = [&](const QString& word) -> WordPictureForm& {
    s.ParsedBaseForm = word;
    s.CurrentWord = word;
    app.words().FindCurrentWord();
    card.WordPictureSet();
    card.ShowWordPicture();
    return card.Window.Get();
  };

  // A single word of the sample lessons: its entry, its four stars and its exam tag.
  WordPictureForm& window = pick(QStringLiteral("walk"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool));
  EXPECT_EQ(window.WordEnglishTextLabel->Caption(), QStringLiteral("walk"));
  EXPECT_EQ(window.WordChineseTextLabel->Caption(), QStringLiteral("v. 走，散步 n. 散步"));
  EXPECT_TRUE(library.contains(u'$' + window.WordEnglishTextLabel->Caption() + u'[' +
                               window.WordPronTextLabel->Caption() + u']'));
  EXPECT_EQ(window.Label5(card.MeaningCharCount).Caption(), QStringLiteral("步"));
  EXPECT_EQ(form.Label7(0).Caption(), QStringLiteral("四星级高频词"));
  EXPECT_TRUE(window.IconImage(60).Visible());
  EXPECT_FALSE(window.IconImage(60).Picture().isNull()) << "Bitmap\\word4.bmp";
  EXPECT_EQ(window.Label1(272).Caption(), QStringLiteral("(初中)"));
  EXPECT_EQ(form.Label1(273).Caption(), QStringLiteral("(初中)"));
  EXPECT_GE(window.Left(), 0);
  EXPECT_GE(window.Top(), 0);

  // The sample's phrase: two parts, each with its own entry; a senior-high word without stars.
  pick(QStringLiteral("look after"));
  EXPECT_EQ(window.WordChineseTextLabel->Caption(), QStringLiteral("v. 照顾；照料"));
  EXPECT_EQ(window.Label1(153).Caption(), QStringLiteral("look"));
  EXPECT_EQ(window.Label1(157).Caption(), QStringLiteral("v. 看；看起来 n. 看"));
  EXPECT_EQ(window.Label1(158).Caption(), QStringLiteral("after"));
  EXPECT_EQ(window.Label1(160).Caption(), QStringLiteral("prep. 在……之后 conj. 在……以后"));
  EXPECT_NE(window.Label1(156).Caption(), QStringLiteral("[]"));
  EXPECT_TRUE(window.Label1(239).Visible() && window.Label1(262).Visible());
  EXPECT_FALSE(window.IconImage(60).Visible());
  EXPECT_EQ(window.Label1(272).Caption(), QStringLiteral("(高中)"));
  EXPECT_EQ(window.Height(), window.Label1(160).Top() + window.Label1(160).Height() + 127);

  pick(QStringLiteral("up-to-date"));
  EXPECT_EQ((QStringList{window.Label1(153).Caption(), window.Label1(158).Caption(), window.Label1(161).Caption()}),
            (QStringList{"up", "to", "date"}));
  EXPECT_EQ(window.Label1(163).Caption(), QStringLiteral("n. 日期；约会 v. 注明日期"));
  EXPECT_EQ(s.WordData, library) << "nothing was added to the library";

  form.ExitCommand->Click(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace sundrel
