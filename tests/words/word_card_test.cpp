// The word card: its pure geometry (meaning size and flow, place beside the pointer, phrase split,
// inflection hint), the word-level lists and the badges drawn from them, and the card as the
// program fills it for single words and phrases.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRectF>
#include <functional>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/settings_slots.h"
#include "media/caption_bar.h"
#include "media/video_form.h"
#include "menus/form4.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/text_files.h"
#include "presentation/current_sentence.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_card_geometry.h"
#include "words/word_levels.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::Record;
using testing::StudySession;
using namespace word_card;

// The meaning the card gives a phrase part that has no entry of its own, as "date" in "up-to-date"
// does below, because CardFolder's library leaves it out.
const QString kNoMeaning = QStringLiteral("暂无解释");

// ---- Geometry

TEST(WordCardGeometry, TheMeaningSizeIsThreeQuartersOfTheWordSizeLess) {
  // Both expected sizes are 0.74 of the word size: 12 × 0.74 = 8.88 and 14.25 × 0.74 = 10.545. The
  // comparison is exact, so the function has to arrive at the same float as the literal.
  EXPECT_EQ(MeaningSize(12.0f), 8.88f);
  EXPECT_EQ(MeaningSize(14.25f), 10.545f);
}

TEST(WordCardGeometry, TheCardGoesBesideThePointerAndStaysOnTheScreen) {
  // A 1920 x 1080 pixel screen at ratio 1.25 with a 40-pixel bottom taskbar.
  const float r = 1.25f;
  // Lengths are in twips, 15 to a pixel times the ratio, while the pointer and the taskbar are in
  // pixels. The screen is therefore 36000 wide and 20250 high, and the taskbar takes 40 × 18.75 =
  // 750, which puts its top at 19500.
  Placement in{r, 100, 200, 1920 * 15 * r, 1080 * 15 * r, 40, 3000, 2000};
  const float taskbarTop = 1080 * 15 * r - 40 * 15 * r;
  const struct {
    const char* name;
    double x, y;
    short taskbar;
    float cardWidth, cardHeight;
    CardPlace at;
  } cases[] = {
      {"beside the pointer", 100, 200, 40, 3000, 2000, {2062.5f, 3937.5f}},
      {"near the right edge", 1900, 200, 40, 3000, 2000, {1920 * 15 * r - 3000, 3937.5f}},
      {"near the bottom, above the taskbar", 100, 1030, 40, 3000, 2000, {2062.5f, taskbarTop - 2000}},
      {"taskbar elsewhere: down to the screen's edge", 100, 1030, 0, 3000, 2000, {2062.5f, 1080 * 15 * r - 2000}},
      {"wider and taller than the screen", 100, 200, 40, 40000, 30000, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    in.pointerX = c.x;
    in.pointerY = c.y;
    in.taskbar = c.taskbar;
    in.cardWidth = c.cardWidth;
    in.cardHeight = c.cardHeight;
    EXPECT_EQ(PlaceBesidePointer(in), c.at);
  }
  // A card that grew after it was placed is pulled back inside the same bounds.
  in.taskbar = 40;
  // The card has grown by 2000 in width and 1000 in height while its old place still touches both
  // bounds, so it has to move by just those amounts, to 31000 and 16500.
  in.cardWidth = 5000;
  in.cardHeight = 3000;
  EXPECT_EQ(KeepInside(in, {1920 * 15 * r - 3000, taskbarTop - 2000}),
            (CardPlace{1920 * 15 * r - 5000, taskbarTop - 3000}));
  EXPECT_EQ(KeepInside(in, {2062.5f, 3937.5f}), (CardPlace{2062.5f, 3937.5f})) << "a card inside stays";
}

TEST(WordCardGeometry, APhraseSplitsIntoAtMostThreeParts) {
  const struct {
    const char* headword;
    const char* before;  // the separator of the phrase before
    const char* cutChar;
    // Positions count from 1 and name the separator itself: the hyphen of "a well-known fact" is
    // character 7. A pos2 of 0 means that there was no second separator.
    int pos1, pos2;
    QStringList parts;
  } cases[] = {
      {"look after", "", " ", 5, 0, {"look", "after"}},
      {"up-to-date", "", "-", 3, 6, {"up", "to", "date"}},
      {"as a matter of fact", "", " ", 3, 5, {"as", "a", "matter of fact"}},
      {"a well-known fact", "", "-", 7, 0, {"a well", "known fact"}},
      {"-ish", "", "-", 1, 0, {"", "ish"}},
      {"walk", " ", " ", 0, 0, {}},  // a single word keeps the separator of the phrase before
      {"walk", "", "", 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headword);
    const PhraseSplit split = SplitPhrase(QString::fromUtf8(c.headword), QString::fromUtf8(c.before));
    EXPECT_EQ(split.cutChar, QString::fromUtf8(c.cutChar));
    EXPECT_EQ(split.parts, c.parts);
    // The positions are compared for phrases alone; for a single word the parts list is empty and
    // the positions carry no expectation.
    if (split.IsPhrase()) {
      EXPECT_EQ(split.pos1, c.pos1);
      EXPECT_EQ(split.pos2, c.pos2);
    }
  }
}

TEST(WordCardGeometry, TheInflectionHintFollowsTheWordAsWritten) {
  const struct {
    const char* headword;
    const char* written;
    const char* meaning;
    // No value and an empty value differ. No value means the row is not wanted, because the word
    // was written as the headword apart from case or because phrase parts are shown. An empty text
    // means the written form differs but none of the tested endings explains it, as with "WALKED".
    std::optional<QString> hint;
  } cases[] = {
      {"walk", "walked", "v. 走", QStringLiteral("过去式/过去分词：")},
      {"walk", "WALKED", "v. 走", QString()},  // the endings are tested in exact case
      {"book", "books", "n. 书", QStringLiteral("复数：")},
      {"run", "runs", "v. 跑 n. 跑步", QStringLiteral("第三人称单数/复数：")},
      {"like", "likes", "v. 喜欢", QStringLiteral("第三人称单数：")},
      {"big", "biggest", "a. 大的", QStringLiteral("最高级：")},
      {"big", "bigger", "a. 大的", QStringLiteral("比较级：")},
      {"go", "going", "v. 去", QStringLiteral("现在分词：")},
      {"the", "The", "art. 这", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(InflectionHint(QString::fromUtf8(c.headword), QString::fromUtf8(c.written), QString::fromUtf8(c.meaning),
                             false),
              c.hint);
  }
  EXPECT_EQ(InflectionHint("look after", "looked", "v. 照顾", true), std::nullopt) << "no row beside phrase parts";
}

TEST(WordCardGeometry, TheMeaningFlowsCharacterByCharacterInsideTheLimit) {
  // The fields are width, height, left and top, as the lambda below fills and reads them.
  const CharBox line{195, 180, 165, 1000};  // the template: the first line's top and the line step
  // Lays out characters of the given widths and returns their places. Each character starts with
  // left and top at 0, so the places in the result come from FlowMeaning, which starts every line
  // at the 195 passed to it.
  auto flow = [&](std::vector<float> widths, float wrap) {
    std::vector<CharBox> chars;
    for (float w : widths) chars.push_back({w, 180, 0, 0});
    FlowMeaning(chars, 195, line, wrap);
    std::vector<std::pair<float, float>> places;
    for (const CharBox& c : chars) places.emplace_back(c.left, c.top);
    return places;
  };
  using P = std::vector<std::pair<float, float>>;
  // A character stays on the line while its right edge is within the limit. At 400 the second one
  // ends at 295 + 100 = 395 and fits, while the third would end at 495 and goes to the next line,
  // at 1000 + 180 = 1180.
  EXPECT_EQ(flow({100, 100, 100}, 1000), (P{{195, 1000}, {295, 1000}, {395, 1000}}));
  EXPECT_EQ(flow({100, 100, 100}, 400), (P{{195, 1000}, {295, 1000}, {195, 1180}})) << "breaks inside a line";
  EXPECT_EQ(flow({300, 100}, 550), (P{{195, 1000}, {195, 1180}})) << "the line step is the label's height";
  EXPECT_EQ(flow({300}, 400), (P{{195, 1180}})) << "a first character that does not fit leaves line 1 empty";
  // The 900 wide character fits on no line, but it is placed once and the flow goes on: it ends at
  // 1095, past the limit, so the character after it moves down again to 1360.
  EXPECT_EQ(flow({100, 900, 100}, 400), (P{{195, 1000}, {195, 1180}, {195, 1360}})) << "too wide: alone";
}

// ---- Word-level lists

TEST(WordLevels, AWordIsInAListOnlyAsAWholeEntryInAnyLetterCase) {
  // The cases agree with a search for the word between two dollar signs, with case ignored. That
  // is why "go" is not found inside "$going$", and why an empty word is found in "$$" but not in
  // "$walk$".
  const struct {
    const char* list;
    const char* word;
    bool in;
  } cases[] = {
      {"$WALK$run$", "walk", true},
      {"$walk$", "WALK", true},
      {"$going$", "go", false},
      {"walk\r\nrun\r\n", "walk", false},  // line breaks alone do not enclose a word
      {"$$", "", true},
      {"$walk$", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(InWordList(c.list, c.word), c.in) << c.list << " / " << c.word;
}

TEST(WordLevels, TheHighestLevelAndTheLowestExamSetWin) {
  // The arrays count from 0 and the files from 1, so levels[3] holds 4.dat and a hit there is
  // reported as level 4. The entries differ in letter case to show that it plays no part in the
  // choice.
  WordLevelLists lists;
  lists.levels[1] = QStringLiteral("$tree$");  // 2.dat
  lists.levels[3] = QStringLiteral("$Tree$");  // 4.dat
  lists.sorts[1] = QStringLiteral("$tree$");   // S2
  lists.sorts[4] = QStringLiteral("$TREE$");   // S5
  EXPECT_EQ(FrequencyLevel(lists, QStringLiteral("tree")), 4);
  EXPECT_EQ(ExamTag(lists, QStringLiteral("tree")), QStringLiteral("(高中)"));
  // A word in none of the lists gets level 0 and an empty tag, the values on which the card shows
  // no stars and no exam name.
  EXPECT_EQ(FrequencyLevel(lists, QStringLiteral("bush")), 0);
  EXPECT_EQ(ExamTag(lists, QStringLiteral("bush")), QString());
}

// A program folder with the twelve lists and the word library as the files give them; `missing`
// names the files left out.
std::unique_ptr<ProgramFolder> ListsFolder(const QStringList& missing = {}) {
  // The number inside every list entry is that of its file, so a list read into the wrong slot
  // shows up as a wrong text and not just as a missing one.
  auto folder = std::make_unique<ProgramFolder>();
  auto write = [&](const QString& relative, const QString& text) {
    if (!missing.contains(relative)) folder->WritePlain(relative, text);
  };
  for (int n = 1; n <= 5; ++n) write(QStringLiteral("SETTING\\Level\\%1.dat").arg(n), QStringLiteral("$级%1$").arg(n));
  for (int n = 1; n <= 7; ++n) write(QStringLiteral("SETTING\\Level\\S%1.dat").arg(n), QStringLiteral("$考%1$").arg(n));
  write(QStringLiteral("SETTING\\lib.dll"), QStringLiteral("$walk[wo:k]v. 走$"));
  return folder;
}

TEST(WordLevels, Form4ReadsEachFileWholeAndOnItsOwn) {
  const struct {
    const char* name;
    QStringList missing;
  } cases[] = {
      {"all there", {}},
      {"3.dat missing", {"SETTING\\Level\\3.dat"}},
      {"lib.dll missing", {"SETTING\\lib.dll"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ProgramFolder> folder = ListsFolder(c.missing);
    FakePlatform platform;
    App app(folder->Path(), platform);
    // Form4 is used before WordData is looked at, because reading the library belongs to this form
    // along with reading the lists.
    const WordLevelLists& lists = app.Form4->WordLists;
    for (int n = 1; n <= 5; ++n) {
      const bool gone = c.missing.contains(QStringLiteral("SETTING\\Level\\%1.dat").arg(n));
      // A missing file leaves its own slot empty and does not shift the lists after it: without
      // 3.dat, levels[2] is empty and levels[3] still holds the text of 4.dat.
      EXPECT_EQ(lists.levels[n - 1], gone ? QString() : QStringLiteral("$级%1$").arg(n)) << n;
    }
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(lists.sorts[n - 1], QStringLiteral("$考%1$").arg(n)) << n;
    const bool noLibrary = c.missing.contains(QStringLiteral("SETTING\\lib.dll"));
    EXPECT_EQ(app.state.WordData, noLibrary ? QString() : QStringLiteral("$walk[wo:k]v. 走$"));
    EXPECT_TRUE(platform.dialogs.Log().empty()) << "a missing file is no news for the learner";
  }
}

TEST(WordLevels, AGbkLibraryShowsItsEntryAndIsSavedBackByteForByte) {
  std::unique_ptr<ProgramFolder> folder = ListsFolder();
  const QByteArray before = folder->ReadBytes(QStringLiteral("SETTING\\lib.dll"));
  // Makes sure that the file on disk really is GBK. Otherwise the comparison at the end could hold
  // without the conversion having been exercised in both directions.
  ASSERT_EQ(before, EncodeGbk(QStringLiteral("$walk[wo:k]v. 走$")));
  FakePlatform platform;
  App app(folder->Path(), platform);
  // The result is dropped; the call makes sure that Form4, which reads the library, is there
  // before the lookup, as this test does not start the program.
  app.Form4.Get();
  app.state.CurrentWord = QStringLiteral("walk");
  app.words().FindCurrentWord();
  EXPECT_EQ(app.wordCard().WordChineseText(), QStringLiteral("v. 走"));
  app.words().SaveWordData();
  EXPECT_EQ(folder->ReadBytes(QStringLiteral("SETTING\\lib.dll")), before);
}

TEST(WordLevels, AnUnreadableLibraryIsToldOnceAndNeverSavedOver) {
  std::unique_ptr<ProgramFolder> folder = ListsFolder();
  // The length has to be given because the first byte is zero and would end the text at once.
  // Eleven covers the ten bytes written out and the zero that closes the literal.
  const QByteArray binary("\x00\x81\xFF\xFE\x80\x01$an[", 11);
  folder->WriteBytes(QStringLiteral("SETTING\\lib.dll"), binary);
  FakePlatform platform;
  App app(folder->Path(), platform);
  app.Form4.Get();
  ASSERT_EQ(platform.dialogs.Log().size(), 1u);
  EXPECT_TRUE(platform.dialogs.Log()[0].prompt.contains(QStringLiteral("lib.dll")));
  // The last of the seven S lists is checked because it shows that the reading went on past the
  // library and did not stop at the failure.
  EXPECT_EQ(app.Form4->WordLists.sorts[6], QStringLiteral("$考7$")) << "the lists after it are still read";
  for (const char* word : {"xyz", "walk", "abc"}) {
    app.state.CurrentWord = QString::fromUtf8(word);
    app.words().FindCurrentWord();  // a miss appends and saves
  }
  // Saving is also asked for directly, so the file must survive both ways of writing: the save
  // after a lookup that missed, and this one.
  app.words().SaveWordData();
  EXPECT_EQ(folder->ReadBytes(QStringLiteral("SETTING\\lib.dll")), binary);
  EXPECT_EQ(platform.dialogs.Log().size(), 1u) << "told once";
}

// ---- The card in the program

// The level pictures of the sample folder, so that each level's picture can be told apart.
std::unique_ptr<ProgramFolder> CardFolder() {
  // The data is chosen so that cases can be told apart. "tree" is in two levels and two exam sets,
  // "bush" has an exam set but no level, "walk" has a level but no exam set, and "date" has no
  // entry at all. The lists that are not written stay missing, which the program accepts.
  auto folder = std::make_unique<ProgramFolder>();
  for (int n = 1; n <= 5; ++n) {
    for (const QString& name : {QStringLiteral("word%1.bmp"), QStringLiteral("wordcue%1.bmp"), QStringLiteral("word%1.gif")})
      folder->CopyFromSample(QStringLiteral("Bitmap\\") + name.arg(n));
  }
  folder->WritePlain(QStringLiteral("SETTING\\Level\\2.dat"), QStringLiteral("$tree$walk$"));
  folder->WritePlain(QStringLiteral("SETTING\\Level\\4.dat"), QStringLiteral("$Tree$"));
  folder->WritePlain(QStringLiteral("SETTING\\Level\\5.dat"), QStringLiteral("$look$"));
  folder->WritePlain(QStringLiteral("SETTING\\Level\\S2.dat"), QStringLiteral("$tree$"));
  folder->WritePlain(QStringLiteral("SETTING\\Level\\S5.dat"), QStringLiteral("$tree$bush$"));
  folder->WritePlain(QStringLiteral("SETTING\\lib.dll"),
                     QStringLiteral("$tree[tri:]n. 树$bush[bUS]n. 灌木$walk[wo:k]v. 走 n. 散步$look[lUk]v. 看$"
                                    "after[C:ftE]prep. 在……之后$up[Rp]adv. 向上$to[tu:]prep. 到$"
                                    "look after[lUk C:ftE]照顾$up-to-date[Rp tE deIt]adj. 最新的$a[E]art. 一$"));
  return folder;
}

class WordCardSession : public ::testing::Test {
 protected:
  WordCardSession()
      : session({Record({"I", "walked", "to", "the", "tree"}, "0", "1")}, StudyMode::SentenceStudy, false,
                CardFolder()),
        card(session.app.wordCard()),
        window(*card.Window),
        f1(session.form()) {
    // A fixed pointer replaces the real one, so the places asserted in the tests do not depend on
    // where the mouse happens to be.
    card.PointerPixels = [] { return QPointF(100, 200); };
  }

  // The word-pick chain as far as the card: the sentence word `written` picked, `word` looked up.
  void Pick(const QString& word, const QString& written = {}) {
    SharedState& s = session.state();
    // Index 0 stands for no sentence word and remains when `written` is empty or not found, so a
    // word picked earlier cannot leak into the inflection row. If the sentence holds the text
    // twice, the last one counts, as the loop does not stop at a match.
    s.CurrentWriteIndex = 0;
    for (int i = 1; i <= s.SenWordCount; ++i) {
      if (const DrawnLabel* label = f1.SenWordLabel[i]; label && !written.isEmpty() && label->Caption() == written)
        s.CurrentWriteIndex = i;
    }
    // Both the base form and the current word are set before the lookup, and the lookup runs
    // before the card is set, because the card lays out the entry that the lookup found.
    s.ParsedBaseForm = word;
    s.CurrentWord = word;
    session.app.words().FindCurrentWord();
    card.WordPictureSet();
  }
  QString Caption(int k) { return window.Label1(k).Caption(); }
  float Bottom(const Control& c) { return c.Top() + c.Height(); }
  float Right(const Control& c) { return c.Left() + c.Width(); }
  bool SamePicture(const Image& icon, const char* relative) {
    // Both pictures must have loaded, or two failed loads would compare as equal. They are then
    // brought to one pixel format, since images in different formats can compare as unequal
    // although they look the same.
    const QImage file(session.app.Path(QString::fromLatin1(relative)));
    return !icon.Picture().isNull() && !file.isNull() &&
           icon.Picture().toImage().convertToFormat(QImage::Format_ARGB32) == file.convertToFormat(QImage::Format_ARGB32);
  }

  StudySession session;
  WordCard& card;
  WordPictureForm& window;
  Form1& f1;
};

TEST_F(WordCardSession, TheHighestLevelShowsItsCaptionAndPicturesEverywhere) {
  // "tree" is in 2.dat and 4.dat and in S2 and S5, so the card has to settle on level 4 for the
  // stars and on S2 for the tag.
  Pick(QStringLiteral("tree"));
  EXPECT_EQ(f1.Label7(0).Caption(), QStringLiteral("四星级高频词"));
  EXPECT_TRUE(window.IconImage(60).Visible());
  EXPECT_TRUE(SamePicture(window.IconImage(60), "Bitmap\\word4.bmp"));
  EXPECT_TRUE(SamePicture(f1.IconImage(68), "Bitmap\\wordcue4.bmp"));
  for (int k : {64, 66, 67}) EXPECT_TRUE(SamePicture(f1.IconImage(k), "Bitmap\\word4.gif")) << k;
  EXPECT_TRUE(f1.IconImage(64).Visible() && f1.IconImage(66).Visible());
  // The lowest exam set on all four tags.
  for (const Label* tag : {&f1.Label1(272), &f1.Label1(273), &f1.Label1(274), &window.Label1(272)})
    EXPECT_EQ(tag->Caption(), QStringLiteral("(高中)")) << tag->objectName().toStdString();

  // A word with an exam set and no level: no stars, the hint panel's tag 60 twips back.
  Pick(QStringLiteral("bush"));
  EXPECT_EQ(f1.Label7(0).Caption(), QString());
  EXPECT_FALSE(window.IconImage(60).Visible());
  EXPECT_TRUE(window.IconImage(60).Picture().isNull());
  // An icon without a picture shrinks to a width of 15, not to 0. The places of the tags below are
  // reckoned with the same 15 after the icon's left edge, moved back by 60 for one and by 90 for
  // the other.
  EXPECT_EQ(window.IconImage(60).Width(), 15);
  EXPECT_FALSE(f1.IconImage(64).Visible() || f1.IconImage(66).Visible());
  EXPECT_EQ(f1.Label1(273).Caption(), QStringLiteral("(雅思)"));
  EXPECT_EQ(f1.Picture7(66).Left(), f1.IconImage(68).Left() + 15 - 60);
  EXPECT_EQ(f1.Picture7(65).Left(), f1.IconImage(66).Left() + 15 - 90);
}

TEST_F(WordCardSession, TheExamBadgeFollowsTheStarsOfTheNewWord) {
  Pick(QStringLiteral("bush"));  // no stars: the badge would stand 30 twips left of them
  // The change from a word without stars to one with them, and back again, shows a badge that was
  // placed from the previous word's icon: its distance has to go from 30 left of the icon's right
  // edge to 30 right of it, measured on the new width.
  Pick(QStringLiteral("tree"));
  const Image& stars = window.IconImage(60);
  EXPECT_EQ(window.Picture7(64).Left(), Right(stars) + 30);
  EXPECT_EQ(window.Picture7(64).Width(), window.Label1(272).Width() + 15);
  Pick(QStringLiteral("bush"));
  EXPECT_EQ(window.Picture7(64).Left(), Right(stars) - 30);
}

TEST_F(WordCardSession, ASingleWordShowsItsEntryAndTheInflectionOfTheSentenceWord) {
  Pick(QStringLiteral("walk"), QStringLiteral("walked"));
  EXPECT_EQ(window.WordEnglishTextLabel->Caption(), QStringLiteral("walk"));
  EXPECT_EQ(window.WordEnglishTextLabel->FontName(), QStringLiteral("Arial"));
  EXPECT_EQ(window.WordPronTextLabel->Caption(), QStringLiteral("wo:k"));
  EXPECT_EQ(window.WordPronTextLabel->FontName(), QStringLiteral("pron"));
  // Label5(0) is the template and the characters start at 1, with spaces and points counted. The
  // meaning has 10 characters, and the fourth, after "v", "." and the space, is the first Chinese
  // one.
  EXPECT_EQ(card.MeaningCharCount, QStringLiteral("v. 走 n. 散步").size());
  EXPECT_EQ(window.Label5(4).Caption(), QStringLiteral("走"));
  ASSERT_TRUE(window.Picture7(47).Visible());
  EXPECT_EQ(Caption(168) + Caption(169) + Caption(170), QStringLiteral("（过去式/过去分词：walked）"));
  EXPECT_FALSE(window.Label1(153).Visible() || window.Label1(239).Visible());
  // The card is stacked from the top down, so the row hangs 60 under the last character and the
  // card ends 60 under the row. A meaning that wraps onto more lines moves both.
  EXPECT_EQ(window.Picture7(47).Top(), Bottom(window.Label5(card.MeaningCharCount)) + 60);
  EXPECT_EQ(window.Height(), Bottom(window.Picture7(47)) + 60);
  EXPECT_EQ(window.ModeShape(2).Width(), window.Width());
  EXPECT_EQ(window.ModeShape(2).Height(), window.Height());
  EXPECT_EQ(window.Width(), std::max(window.Label5(0).Width() * 25, Right(*window.WordMoreImage) + 115))
      << "twenty-five template widths unless the headword row is wider";
  // The same word as written (apart from case): no row.
  Pick(QStringLiteral("tree"), QStringLiteral("tree"));
  EXPECT_FALSE(window.Picture7(47).Visible());
}

TEST_F(WordCardSession, APhraseShowsItsPartsWithTheirOwnEntries) {
  // The size is taken before the first lookup and compared at the end, so that an entry added by
  // either phrase or by one of its parts would show.
  const qsizetype libraryBefore = session.state().WordData.size();
  Pick(QStringLiteral("look after"));
  // A part takes three labels, for the word, its pronunciation in brackets and its meaning: 153,
  // 156 and 157, then 158 to 160, then 161 to 163. The texts come from the part's own entry and
  // not from that of the phrase.
  EXPECT_EQ((QStringList{Caption(153), Caption(156), Caption(157)}),
            (QStringList{"look", "[lUk]", "v. 看"}));
  EXPECT_EQ((QStringList{Caption(158), Caption(159), Caption(160)}),
            (QStringList{"after", "[C:ftE]", "prep. 在……之后"}));
  EXPECT_EQ(Caption(161), QString());
  EXPECT_TRUE(window.Label1(239).Visible() && window.Label1(262).Visible());
  EXPECT_FALSE(window.Label1(263).Visible());
  EXPECT_FALSE(window.Picture7(47).Visible());
  EXPECT_EQ(window.Height(), Bottom(window.Label1(160)) + 127);
  EXPECT_EQ(window.Label1(153).Top(), Bottom(window.Label5(card.MeaningCharCount)) + 60)
      << "the second pass puts the parts under the meaning as laid out";
  EXPECT_EQ(card.WordCutChar, QStringLiteral(" "));
  // Counted from 1: the four letters of "look" come first, so the space is character 5.
  EXPECT_EQ(card.WordCutPos1, 5);

  Pick(QStringLiteral("up-to-date"));
  EXPECT_EQ((QStringList{Caption(153), Caption(158), Caption(161)}), (QStringList{"up", "to", "date"}));
  // "date" is in neither the library nor its base forms.
  EXPECT_EQ(Caption(162), QStringLiteral("[]"));
  EXPECT_EQ(Caption(163), kNoMeaning);
  EXPECT_TRUE(window.Label1(263).Visible());
  // The card now ends 127 under the meaning of the third part, where a phrase of two parts ended
  // under label 160. The height follows the last part in use.
  EXPECT_EQ(window.Height(), Bottom(window.Label1(163)) + 127);
  EXPECT_EQ(session.state().WordData.size(), libraryBefore) << "part lookups add nothing";
  EXPECT_GE(window.Width() - 270, window.Label1(160).Width());
}

TEST_F(WordCardSession, AShorterMeaningHidesTheLabelsItDoesNotUse) {
  window.WordChineseTextLabel->SetCaption(QStringLiteral("a. 中"));
  // The limit is wide enough to keep these short meanings on one line, so the test sees the number
  // of labels and not the wrapping.
  session.app.words().MeaningWrapWidth = 10000;
  card.bmr();
  EXPECT_EQ(card.MeaningCharCount, 4);
  EXPECT_EQ(window.Label5(3).Caption(), QStringLiteral(" ")) << "the space is a label of its own";
  window.WordChineseTextLabel->SetCaption(QStringLiteral("书"));
  card.bmr();
  // Labels are reused and not unloaded. Going from four characters to one leaves labels 2 to 4
  // loaded, with their old captions but hidden, so visibility and not the caption tells whether a
  // label is in use.
  EXPECT_EQ(window.Label5.UBound(), 4) << "labels stay loaded";
  EXPECT_TRUE(window.Label5(1).Visible());
  for (int i = 2; i <= 4; ++i) EXPECT_FALSE(window.Label5(i).Visible()) << i;
  EXPECT_EQ(window.Label5(4).Caption(), QStringLiteral("中"));
  window.WordChineseTextLabel->SetCaption(QString());
  card.bmr();
  EXPECT_EQ(card.MeaningCharCount, 0);
  EXPECT_EQ(window.Label1(153).Top(), Bottom(window.Label5(0)) + 60) << "part 1 under the template";
}

TEST_F(WordCardSession, TheMeaningSizeFollowsTheFullTextWordSize) {
  for (float size : {12.0f, 14.25f}) {
    f1.AllWordTextLabel(0).SetFontSize(size);
    // stb takes the size of the full-text word for the headword and derives the size of the
    // meaning template and of the part's meaning from it, so 12 gives 8.88 on labels 5(0) and 157.
    card.stb();
    EXPECT_EQ(window.WordEnglishTextLabel->FontSize(), size);
    EXPECT_EQ(window.Label5(0).FontSize(), MeaningSize(size));
    EXPECT_EQ(window.Label1(157).FontSize(), MeaningSize(size));
  }
}

TEST_F(WordCardSession, ACardWhoseFontsAloneWereSetIsPlacedByItsSizesWhenItIsSet) {
  // As the start-up leaves it: the fonts follow a larger full-text word, the places do not yet.
  f1.AllWordTextLabel(0).SetFontSize(20.25f);
  // This sets the fonts without moving anything. The pick that follows has to place the rows again
  // from the new heights: the pronunciation 60 under the headword and the meaning 90 under the
  // pronunciation.
  card.SetCardFonts();
  Pick(QStringLiteral("tree"));
  const Label& headword = *window.WordEnglishTextLabel;
  const Label& pron = *window.WordPronTextLabel;
  EXPECT_EQ(headword.FontSize(), 20.25f);
  EXPECT_EQ(pron.Top(), Bottom(headword) + 60);
  EXPECT_EQ(window.Label5(0).Top(), Bottom(pron) + 90);
  const TextBox& editor = window.Text1(5);
  EXPECT_EQ(editor.FontSize(), headword.FontSize());
  // The edit box has to cover the headword exactly, in place, size and font.
  EXPECT_EQ(QRectF(editor.Left(), editor.Top(), editor.Width(), editor.Height()),
            QRectF(headword.Left(), headword.Top(), headword.Width(), headword.Height()));
}

TEST_F(WordCardSession, TheCardOpensBesideThePointerOwnedByTheRightWindow) {
  Pick(QStringLiteral("tree"));
  EXPECT_EQ(window.Left(), 100 * 15 + 150);
  EXPECT_EQ(window.Top(), 200 * 15 + 150);
  EXPECT_TRUE(window.windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool));
  const struct {
    StudyMode mode;
    QWidget* owner;
  } cases[] = {{StudyMode::SentenceStudy, &f1}, {StudyMode::Video, &*session.app.VideoForm}, {StudyMode::Mini, &f1}};
  for (const auto& c : cases) {
    // The card is shown again for every mode without being closed in between, so an open card has
    // to change its owner as well: the video form in video mode, the main form in the other two.
    session.state().ModeIndex = c.mode;
    card.ShowWordPicture();
    EXPECT_TRUE(window.isVisible()) << c.mode;
    EXPECT_EQ(window.parentWidget(), c.owner) << c.mode;
  }
  // Near the bottom-right corner: above the taskbar, left of the screen's edge, and still there
  // after the deferred sizing widened it.
  card.PointerPixels = [] { return QPointF(1910, 1030); };
  Pick(QStringLiteral("bush"));
  card.FitToContents();
  EXPECT_EQ(Right(window), 1920 * 15);
  EXPECT_LE(Bottom(window), 1040 * 15);
}

TEST_F(WordCardSession, ACaptionBarWordOpensTheCardOverTheCaptionBarAndAMarkDoesNot) {
  SharedState& s = session.state();
  int word = 0, mark = 0;
  for (int i = 1; i <= s.SenWordCount; ++i) {
    const DrawnLabel* label = f1.SenWordLabel[i];
    if (!label) continue;
    if (label->Caption() == QStringLiteral("tree")) word = i;
    // The first token without the custom pointer is the one that must not open a card.
    if (label->MousePointer() != vbCustom && mark == 0) mark = i;
  }
  ASSERT_GT(word, 0);
  ASSERT_GT(mark, 0);
  s.CurrentBook = QStringLiteral("我的笔记本");
  // The mark comes first, while the card has not yet been shown; after the word had opened it, the
  // check for a hidden window would say nothing about the mark. The token is still recorded as the
  // current one.
  card.VideoWord(mark);
  EXPECT_EQ(s.SenCurrentWord, mark);
  EXPECT_FALSE(window.isVisible()) << "no card for a token without the hand pointer";
  card.VideoWord(word);
  EXPECT_EQ(s.CurrentWord, QStringLiteral("tree")) << "the token's base form";
  EXPECT_EQ(window.WordEnglishTextLabel->Caption(), QStringLiteral("tree"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.parentWidget(), &*session.app.Form15);
}

TEST_F(WordCardSession, TheDeferredSizingWidensTheCardForAWideBadge) {
  Pick(QStringLiteral("tree"));
  // A tag far wider than the card.
  window.Picture7(64).SetWidth(window.Width());
  card.FitToContents();
  const Image& stars = window.IconImage(60);
  // The row needs the right edge of the stars, 120 more and the width of the badge; the card takes
  // that width because it is larger than its own, and the frame shape has to grow with it.
  EXPECT_EQ(window.Width(), stars.Left() + stars.Width() + 120 + window.Picture7(64).Width());
  EXPECT_EQ(window.ModeShape(2).Width(), window.Width());
  EXPECT_EQ(window.ModeShape(2).Height(), window.Height());
  const float width = window.Width();
  window.Picture7(64).SetWidth(15);
  // The sizing can widen the card but does not narrow it again: with the badge down to 15, the
  // width reached before stays.
  card.FitToContents();
  EXPECT_EQ(window.Width(), width) << "a row that fits changes nothing";
}

}  // namespace
}  // namespace sundrel

namespace sundrel {
namespace {

// At 72 dots per inch a pixel is 1440 / 72 = 20 twips, against the 15 of the design, so the ratio
// is 4/3. The card's width multiplies the template by the ratio although the template was already
// scaled: about 260 × 25 × 4/3 = 8667. The headword row beside it counts the ratio once, and the
// larger of the two wins.
TEST(WordCardOnAnotherScreen, TheCardScalesItsDesignAndCountsTheRatioTwiceInItsWidth) {
  std::unique_ptr<ProgramFolder> folder = CardFolder();
  FakePlatform platform(72);  // 1440 / 72 / 15: a ratio of 4/3
  App app(folder->Path(), platform);
  app.Start();
  const float r = app.state.DpiRatio;
  ASSERT_FLOAT_EQ(r, 1440.0f / 72 / 15);
  WordCard& card = app.wordCard();
  card.PointerPixels = [] { return QPointF(100, 200); };
  app.state.CurrentWord = app.state.ParsedBaseForm = QStringLiteral("walk");
  app.words().FindCurrentWord();
  card.WordPictureSet();
  WordPictureForm& window = *card.Window;
  // The template is scaled when the card loads, to a whole pixel.
  EXPECT_NEAR(window.Label5(0).Width(), 195 * r, 15);
  EXPECT_FLOAT_EQ(window.WordEnglishTextLabel->Left(), 165 * r);
  EXPECT_FLOAT_EQ(window.Width(), std::max(window.Label5(0).Width() * 25 * r, window.WordMoreImage->Left() +
                                                                 window.WordMoreImage->Width() + 115 * r));
  // The pointer's pixels and the offset are both scaled: 1500 × 4/3 + 150 × 4/3 = 2200 from the
  // left, and 4200 from the top.
  EXPECT_FLOAT_EQ(window.Left(), r * (100 * 15) + 150 * r);
  EXPECT_FLOAT_EQ(window.Top(), r * (200 * 15) + 150 * r);
  EXPECT_FLOAT_EQ(window.WordPronTextLabel->Top(),
                  window.WordEnglishTextLabel->Top() + window.WordEnglishTextLabel->Height() + 60 * r);
}


// Everything that closes a card opened from a sentence word: a click on the sentence or the video
// panel, the pointer over either panel (at once over the video, 200 ms later over the sentence
// panel), the next sentence shown and continuous play stepping on. A card being edited stays for
// the pointer and the video panel's click, and the sentence panel's click ends the editing.
TEST(WordCardClosersTest, EachCloserHidesTheCardUnlessItIsBeingEditedWhereThatKeepsIt) {
  // One way of closing the card: the mode the session opens in, whether the card is being edited,
  // the action itself, and what must hold afterwards for the window and for the edit mode, which
  // are judged separately.
  struct Case {
    const char* closer;
    StudyMode mode;
    bool editing;
    std::function<void(StudySession&)> act;
    bool hidden;
    bool stillEditing;
  };
  const auto clickSentencePanel = [](StudySession& s) { emit s.form().SenModePicture->Click(-1); };
  const auto clickVideoPanel = [](StudySession& s) { emit s.form().VideoModePicture->Click(-1); };
  const auto overSentencePanel = [](StudySession& s) {
    emit s.form().SenModePicture->MouseMove(-1, 0, 0, 10, 10);
    // 190 ms is just short of the 200 ms delay and the next 20 go past it, so the pair shows that
    // the card is closed by the delay and not by the movement itself.
    s.Advance(190);
    EXPECT_EQ(s.app.wordCard().Window->isVisible(), true) << "the card waits for the pointer to settle";
    s.Advance(20);
  };
  const auto overVideoPanel = [](StudySession& s) { emit s.form().VideoModePicture->MouseMove(-1, 0, 0, 10, 10); };
  const auto nextSentence = [](StudySession& s) {
    s.state().f = 2;
    s.app.presentation().ShowCurrentSen();
  };
  const auto continuousPlay = [](StudySession& s) {
    s.state().TM24 = QString::fromLatin1(kContinuousPlayOn);
    // With the reads done equal to the reads wanted, the current sentence is finished, so
    // AllNextSen steps on to sentence 2 instead of repeating the first.
    s.state().CurrentReadCount = s.state().AllReadCount;
    s.app.modes().AllNextSen();
    EXPECT_EQ(s.state().f, 2);
  };
  // The two clicks differ while editing: both hide the card, but the one on the sentence panel
  // ends the edit mode and the one on the video panel leaves it set. The pointer, over either
  // panel, leaves an edited card visible and still in editing.
  const Case cases[] = {
      {"click on the sentence panel", StudyMode::SentenceStudy, false, clickSentencePanel, true, false},
      {"click on the sentence panel, editing", StudyMode::SentenceStudy, true, clickSentencePanel, true, false},
      {"click on the video panel", StudyMode::Video, false, clickVideoPanel, true, false},
      {"click on the video panel, editing", StudyMode::Video, true, clickVideoPanel, true, true},
      {"pointer over the sentence panel", StudyMode::SentenceStudy, false, overSentencePanel, true, false},
      {"pointer over the sentence panel, editing", StudyMode::SentenceStudy, true, overSentencePanel, false, true},
      {"pointer over the video panel", StudyMode::Video, false, overVideoPanel, true, false},
      {"pointer over the video panel, editing", StudyMode::Video, true, overVideoPanel, false, true},
      {"the next sentence", StudyMode::SentenceStudy, false, nextSentence, true, false},
      {"continuous play", StudyMode::FullText, false, continuousPlay, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closer);
    // A new session for every case keeps the edit mode, the sentence reached and pending timers
    // from passing to the next. The lesson has three sentences, so there is one to step on to.
    StudySession session(testing::TimedLesson(3), c.mode);
    session.Advance(600);  // what the mode cues when it opens is over
    WordCard& card = session.app.wordCard();
    card.PointerPixels = [] { return QPointF(100, 200); };
    card.ShowWordPicture();
    ASSERT_TRUE(card.Window->isVisible());
    // The edit mode is set directly once the card is up, without going through the card's own
    // editing, so the case tests how the closer reacts to the flag.
    session.state().WordEditMode = c.editing;
    c.act(session);
    EXPECT_EQ(card.Window->isVisible(), !c.hidden);
    EXPECT_EQ(session.state().WordEditMode, c.stillEditing);
  }
}

}  // namespace
}  // namespace sundrel
