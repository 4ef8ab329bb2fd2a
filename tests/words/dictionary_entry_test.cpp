// The dictionary box: the entry file of a word cut to its block, rendered with its styles, or the
// short entry made from the panel when there is no file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QWidget>
#include <functional>

#include "menus/form2.h"
#include "modes/mode_control.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_text_box.h"
#include "platform/data_root.h"
#include "platform/text_files.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

// A block of the entry format for `word` with one word item of `meaning`.
QString Block(const QString& word, const QString& meaning) {
  // `%1` fills both the key element `<单词>` and the displayed element `<单词原型>`; the rendered entry
  // shows only the second. Both values go in by one `arg` call, so a `%` and digit inside `word`
  // would not be taken as a placeholder. The lines end in CR LF, while the expected texts in the
  // tests have plain line feeds.
  return QStringLiteral("<单词块>\r\n<单词><![CDATA[%1]]></单词>\r\n<单词解释块>\r\n<基本词义>\r\n<单词项>\r\n"
                        "<单词原型><![CDATA[%1]]></单词原型>\r\n<单词音标><词典音标><![CDATA[ˈæpl]]></词典音标>"
                        "</单词音标>\r\n<单词词性><![CDATA[n.]]></单词词性>\r\n<解释项><![CDATA[%2]]></解释项>\r\n"
                        "<例句>\r\n<例句原型><![CDATA[An apple a day.]]></例句原型>\r\n<例句解释><![CDATA[一天一个苹果。"
                        "]]></例句解释>\r\n</例句>\r\n</单词项>\r\n</基本词义>\r\n<词性变化>\r\n复数：apples\r\n"
                        "</词性变化>\r\n</单词解释块>\r\n</单词块>\r\n")
      .arg(word, meaning);
}

struct DictionaryBox : ::testing::Test {
  DictionaryBox() : session(TimedLesson(1)) {}

  RichTextBox& Box() { return *session.form().RichTextBox5; }
  void Write(const QString& relative, const QString& text) { session.folder->WritePlain(relative, text); }
  // Runs the whole lookup in one call: `FindDic` takes the word from `CurrentDic`, so that is set
  // first, and the box already holds the entry when the call returns.
  QString Show(const QString& word) {
    session.state().CurrentDic = word;
    session.app.words().FindDic();
    return Box().Text();
  }
  // The box's format at the first character of `part`.
  void Select(const QString& part) {
    // Finds the first occurrence only, so `part` must not occur earlier in the entry with another
    // style. A failed assertion leaves just this helper; the test then goes on with the old
    // selection, and its format checks fail as well.
    const qsizetype at = Box().Text().indexOf(part);
    ASSERT_GE(at, 0) << part.toStdString();
    Box().SetSelStart(static_cast<int>(at));
    Box().SetSelLength(static_cast<int>(part.size()));
  }
  // Renders `raw` as the block of a loaded file.
  QString Render(const QString& raw) {
    // `hts` works in place: it reads the raw block from the box and puts the rendered text back
    // there, so no file or word is needed.
    Box().SetText(raw);
    session.app.words().hts();
    return Box().Text();
  }

  StudySession session;
};

TEST_F(DictionaryBox, TheBlockOfTheWordIsShownElseTheFirstBlock) {
  // The block of another word stands first, and its key begins with the wanted one. Taking the
  // first block, or matching only the start of the key, would show `复数的苹果`.
  Write(QStringLiteral("Dic\\a\\apple.txt"), Block("apples", "复数的苹果") + Block("apple", "苹果"));
  const QString exact = Show(QStringLiteral("apple"));
  EXPECT_TRUE(exact.contains(QStringLiteral("苹果")));
  EXPECT_FALSE(exact.contains(QStringLiteral("复数的苹果")));
  EXPECT_TRUE(exact.startsWith(QStringLiteral("\napple\n"))) << exact.toStdString();
  // Another letter case finds the file but not the block.
  const QString other = Show(QStringLiteral("Apple"));
  // With no block for `Apple`, the fallback is the first block of the file, which is the one for
  // `apples`.
  EXPECT_TRUE(other.contains(QStringLiteral("复数的苹果")));
  EXPECT_TRUE(Box().Visible());
  EXPECT_EQ(Box().SelStart(), 0) << "the box shows the top of the entry";
}

TEST_F(DictionaryBox, TheRenderedEntryKeepsOnlyElementTextsAndItsHeadings) {
  Write(QStringLiteral("Dic\\a\\apple.txt"), Block("apple", "苹果"));
  const QString text = Show(QStringLiteral("apple"));
  // The square brackets around the phonetic are not in the block; rendering adds them. The opening
  // `<词性变化>` tag stays as a visible heading, while its closing tag and the other tags go.
  EXPECT_EQ(text, QStringLiteral("\napple\n[ˈæpl]\nn.\n苹果\n\nAn apple a day.\n一天一个苹果。\n\n<词性变化>\n复数：apples\n\n"));
  Select(QStringLiteral("<词性变化>"));
  EXPECT_EQ(Box().SelFontName(), QStringLiteral("仿宋"));
  EXPECT_TRUE(Box().SelBold());
  EXPECT_TRUE(Box().SelItalic());
  EXPECT_EQ(Box().SelColor(), RGB(60, 60, 60));
  // The first match is the meaning line, not the later `一天一个苹果。`, which is an example's
  // translation with its own style.
  Select(QStringLiteral("苹果"));
  EXPECT_TRUE(Box().SelBold());
  EXPECT_TRUE(Box().SelBullet()) << "a meaning item is bulleted";
  Select(QStringLiteral("[ˈæpl]"));
  EXPECT_NE(Box().SelFontName(), QStringLiteral("DejaVu Sans")) << "the brackets keep the default format";
  Select(QStringLiteral("ˈæpl"));
  EXPECT_EQ(Box().SelFontName(), QStringLiteral("DejaVu Sans"));
  Select(QStringLiteral("An apple"));
  EXPECT_EQ(Box().SelColor(), RGB(99, 99, 99));
  EXPECT_FALSE(Box().SelBullet());
}

TEST_F(DictionaryBox, SizesFollowTheScreenRatio) {
  const struct {
    // Font sizes scale with the ratio: at 0.8 the headword is 10.5 * 0.8 = 8.4 and the heading 9.0
    // * 0.8 = 7.2. The check allows 0.05 for rounding.
    float ratio;
    float headword, heading;
  } cases[] = {{1.0f, 10.5f, 9.0f}, {0.8f, 8.4f, 7.2f}};
  for (const auto& c : cases) {
    // Set before each rendering because the sizes are fixed while the block is rendered; changing
    // the ratio later would not be seen here.
    session.state().DpiRatio = c.ratio;
    Render(Block("apple", "苹果"));
    Select(QStringLiteral("apple"));
    EXPECT_NEAR(Box().SelFontSize(), c.headword, 0.05) << c.ratio;
    Select(QStringLiteral("<词性变化>"));
    EXPECT_NEAR(Box().SelFontSize(), c.heading, 0.05) << c.ratio;
  }
}

TEST_F(DictionaryBox, LongEntriesEndOnAWholeItemAndMarksAreRewritten) {
  // 101 line feeds: shown whole; 102: cut before the last item end within the first 101 lines.
  auto lines = [](int n) {
    QString text = QStringLiteral("<单词项>first</单词项>\n");
    for (int k = 1; k < n; ++k) text += QStringLiteral("<单词项>line %1</单词项>\n").arg(k);
    return text;
  };
  const QString whole = Render(lines(101));
  EXPECT_EQ(whole.count(u'\n'), 101);
  EXPECT_TRUE(whole.contains(QStringLiteral("line 100")));
  const QString cut = Render(lines(102));
  EXPECT_TRUE(cut.endsWith(QStringLiteral("\nline 100"))) << "the last item within P loses its end";
  EXPECT_FALSE(cut.contains(QStringLiteral("line 101")));
  // Runs of line breaks shrink to one empty line, with CR LF counted as one break. Round brackets
  // become full-width and square ones stay; `&I{x}` leaves `x`, and a bare `&D` or `&B`
  // disappears. An element without its end keeps its text up to the end of the input.
  const struct {
    const char* raw;
    const char* shown;
  } cases[] = {
      {"a\n\n\n\nb", "a\n\nb"}, {"a\r\n\r\n\r\nb", "a\n\nb"}, {"a\n\nb", "a\n\nb"},
      {"(&I{x})", "（x）"},     {"[&X{y}]&D&B", "[y]"},        {"", ""},
      {"<单词>kept]]></单词>x<单词原型><![CDATA[head]]></单词原型>", "xhead"},  // one character before the head
      {"<解释项><![CDATA[no end", "no end"},
  };
  for (const auto& c : cases) EXPECT_EQ(Render(QString::fromUtf8(c.raw)), QString::fromUtf8(c.shown)) << c.raw;
}

TEST_F(DictionaryBox, WithoutAFileTheShortEntryIsMadeFromThePanel) {
  Form1& form = session.form();
  // The short entry takes its three parts from here: the word, the phonetic and the meaning. No
  // entry file is written in this test, so the lookup has nothing to load.
  form.Label1(142).SetCaption(QStringLiteral("apple"));
  form.Label1(143).SetCaption(QStringLiteral("Apl"));
  session.app.wordCard().Window->WordChineseTextLabel->SetCaption(QStringLiteral("苹果"));
  const QString six = Show(QStringLiteral("apple"));
  EXPECT_EQ(six, QStringLiteral("\napple\n\n Apl\n\n苹果"));
  Select(QStringLiteral("apple"));
  EXPECT_EQ(Box().SelFontName(), QStringLiteral("Arial"));
  EXPECT_TRUE(Box().SelBold());
  EXPECT_TRUE(Box().SelBullet());
  Select(QStringLiteral("Apl"));
  EXPECT_EQ(Box().SelFontName(), QStringLiteral("pron"));
  EXPECT_EQ(Box().SelColor(), RGB(128, 128, 128));
  form.Label1(143).SetCaption(QString());
  const QString five = Show(QStringLiteral("apple"));
  // With an empty phonetic the entry has five lines instead of six: the blank line before the
  // meaning is dropped, but the space that precedes the phonetic keeps its own line.
  EXPECT_EQ(five.split(u'\n'), (QStringList{"", "apple", "", " ", "苹果"}));
}

TEST_F(DictionaryBox, AnEntryThatCannotBeLoadedNeverShowsThePreviousOne) {
  Write(QStringLiteral("Dic\\a\\apple.txt"), Block("apple", "苹果"));
  // Fills the box with another word's entry first, so that text left over from it would be noticed
  // below.
  Show(QStringLiteral("apple"));
  QDir(session.folder->Path()).mkpath(QStringLiteral("Dic/p/pear.txt"));  // a folder, not a file
  session.form().Label1(142).SetCaption(QStringLiteral("pear"));
  // The short entry starts with an empty line, so the headword is at index 1. `value` gives an
  // empty string if there is no such line, and the check then fails instead of reading past the
  // end.
  EXPECT_EQ(Show(QStringLiteral("pear")).split(u'\n').value(1), QStringLiteral("pear"));
}

TEST_F(DictionaryBox, NamesThatAreNoFileNameGiveTheShortEntry) {
  // Files that such a name would reach if it were taken as a path.
  Write(QStringLiteral("Dic\\a\\b.txt"), Block("a/b", "路径"));
  Write(QStringLiteral("secret.txt"), Block("secret", "机密"));
  Write(QStringLiteral("Dic\\..txt"), Block("..", "上级"));
  // An empty name, bare separators, parent steps, a colon and a control character. As a path,
  // `../secret` would lead from `Dic\.` back up to `secret.txt` in the program folder.
  for (const char* name : {"", "/", "\\", "..", "a/b", "a\\b", "../secret", ":x", "a\x01"}) {
    const QString text = Show(QString::fromUtf8(name));
    // `CDATA` would appear if a raw block were put in the box; the other three texts are the
    // meanings in the files written above.
    EXPECT_FALSE(text.contains(QStringLiteral("CDATA")) || text.contains(QStringLiteral("路径")) ||
                 text.contains(QStringLiteral("机密")) || text.contains(QStringLiteral("上级")))
        << name;
  }
}

TEST_F(DictionaryBox, TheDelayedMeaningOptionKeepsTheBoxHidden) {
  Write(QStringLiteral("Dic\\a\\apple.txt"), Block("apple", "苹果"));
  // The hidden case comes first, so the second pass also proves that looking up the same,
  // unchanged entry brings the box and its frame back.
  for (bool late : {true, false}) {
    session.app.Form2->WordLate->SetChecked(late);
    Show(QStringLiteral("apple"));
    EXPECT_EQ(Box().Visible(), !late) << late;
    EXPECT_EQ(session.form().Picture7(62).Visible(), !late) << late;
    EXPECT_TRUE(Box().Text().contains(QStringLiteral("苹果"))) << "filled either way";
  }
}

// The box and its frame paint again only when the entry they show changes: a panel that shows
// the same word's entry again (each switch to word browsing looks the word up 10 ms after the
// panel is drawn) is drawn once.
TEST_F(DictionaryBox, TheSameEntryLookedUpAgainIsNotDrawnAgain) {
  struct Paints : QObject {
    std::vector<QWidget*> watched;
    int count = 0;
    // Installed on the application, it sees the events of every widget. It returns false
    // throughout, so the paints it counts still take place.
    bool eventFilter(QObject* object, QEvent* event) override {
      auto* widget = qobject_cast<QWidget*>(object);
      if (event->type() != QEvent::Paint || !widget) return false;
      // A paint of a child counts for the watched widget around it. One paint may therefore count
      // more than once, which is why the test only asks whether the count is above zero.
      for (QWidget* w : watched) count += w == widget || w->isAncestorOf(widget);
      return false;
    }
  } paints;
  Form1& form = session.form();
  paints.watched = {&Box(), &form.Picture7(62)};
  // Several passes, because handling one event can post another, such as a layout that leads to a
  // paint.
  const auto flush = [] {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };
  struct Case {
    const char* change;
    std::function<void()> make;
    bool drawnAgain;
    QString shows;
  };
  // Each row changes one thing between two lookups. Comparing only the word would miss the rows
  // for the file, the typed text and the font, where the word stays `apple` but the box must be
  // filled again.
  const Case cases[] = {
      {"nothing", [] {}, false, QStringLiteral("苹果")},
      {"the entry file", [&] { Write(QStringLiteral("Dic\\a\\apple.txt"), Block("apple", "苹果树")); }, true,
       QStringLiteral("苹果树")},
      {"the text typed in the box", [&] { Box().SetText(QStringLiteral("typed")); }, true, QStringLiteral("苹果")},
      {"the box's font", [&] { Box().SetFontSize(12); }, true, QStringLiteral("苹果")},
      {"the word",
       [&] {
         Write(QStringLiteral("Dic\\p\\pear.txt"), Block("pear", "梨"));
         session.state().CurrentDic = QStringLiteral("pear");
       },
       true, QStringLiteral("梨")},
  };
  // Hidden widgets get no paint events, so without the panel on screen the count would stay zero
  // in all rows.
  session.app.modes().TabImage_Click(StudyMode::WordBrowsing);
  ASSERT_TRUE(form.VoiceModePicture->isVisible());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Puts the file and the box back to the same start, since earlier rows rewrite the file, the
    // box or the current word.
    Write(QStringLiteral("Dic\\a\\apple.txt"), Block("apple", "苹果"));
    Show(QStringLiteral("apple"));
    flush();
    ASSERT_TRUE(Box().isVisible());
    c.make();
    // Read after the change, because the last row moves `CurrentDic` on to `pear`.
    const QString word = session.state().CurrentDic;
    // Paints caused by the change itself, such as new text or a new font, are used up here, so
    // that only those of the second lookup are counted.
    flush();
    paints.count = 0;
    qApp->installEventFilter(&paints);
    Show(word);
    flush();
    qApp->removeEventFilter(&paints);
    EXPECT_EQ(paints.count > 0, c.drawnAgain) << paints.count;
    EXPECT_TRUE(Box().Text().contains(c.shows)) << Box().Text().toStdString();
    EXPECT_TRUE(Box().Visible());
    EXPECT_TRUE(form.Picture7(62).Visible());
    EXPECT_EQ(Box().SelStart(), 0);
  }
}

// A switch to word browsing shows the current word's entry with the panel: the lookup 10 ms
// later (slot 38) finds it in place, so the panel is drawn once even when the entry changed
// since the panel last showed.
TEST_F(DictionaryBox, AWordBrowsingTabShowsTheNewEntryWithItsPanel) {
  Form1& form = session.form();
  ModeControl& modes = session.app.modes();
  modes.TabImage_Click(StudyMode::WordBrowsing);
  // Goes past the 10 ms delay, so the lookup started by this first switch is done before the entry
  // file changes.
  session.Advance(20);
  const QString word = session.state().CurrentWord;
  ASSERT_FALSE(word.isEmpty());
  // The word becomes part of a path below, so it must be usable as a file name. A word `walk`
  // would give `Dic\w\walk.txt`.
  ASSERT_TRUE(DataRoot::IsSafeName(word));
  Write(QStringLiteral("Dic\\%1\\%2.txt").arg(word.left(1), word), Block(word, QStringLiteral("新的词义")));
  modes.TabImage_Click(StudyMode::SentenceStudy);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  modes.TabImage_Click(StudyMode::WordBrowsing);
  // Neither the clock nor the event loop has run since the switch, so the new entry can only have
  // come from the switch itself.
  EXPECT_TRUE(Box().Text().contains(QStringLiteral("新的词义"))) << "before the panel is drawn";
  EXPECT_TRUE(Box().Visible());
  // Lets the panel's own first paint happen before counting starts; otherwise it would be charged
  // to the later lookup.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  struct Paints : QObject {
    QWidget* box = nullptr;
    int count = 0;
    bool eventFilter(QObject* object, QEvent* event) override {
      auto* widget = qobject_cast<QWidget*>(object);
      if (event->type() == QEvent::Paint && widget && (widget == box || box->isAncestorOf(widget))) ++count;
      return false;
    }
  } paints;
  paints.box = form.RichTextBox5;
  qApp->installEventFilter(&paints);
  session.Advance(20);  // slot 38
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  qApp->removeEventFilter(&paints);
  EXPECT_EQ(session.state().CurrentDic, word);
  EXPECT_TRUE(Box().Text().contains(QStringLiteral("新的词义")));
  EXPECT_EQ(paints.count, 0) << "the lookup's tick drew the box again";
}

TEST_F(DictionaryBox, DamagedEntryFilesAreShownWithoutFailing) {
  // The first array holds a zero byte, so its length is given; without it the data would end
  // there. The others are line feeds alone, unclosed angle brackets, a word's end without its
  // block, and elements that open but never close.
  const QByteArray files[] = {
      QByteArray("\x00\xFF\xFE\x81", 4), QByteArray(20000, '\n'), QByteArray(3000, '<'),
      EncodeGbk(QStringLiteral("[apple]]></单词>")), EncodeGbk(QStringLiteral("<例句原型><![CDATA[a<例句解释><![CDATA[b")),
  };
  for (const QByteArray& bytes : files) {
    session.folder->WriteBytes(QStringLiteral("Dic\\a\\apple.txt"), bytes);
    const QString text = Show(QStringLiteral("apple"));
    // The same limit of 101 line feeds as for long entries holds for whatever is shown here.
    EXPECT_LE(text.count(u'\n'), 101);
  }
}

}  // namespace
}  // namespace sundrel
