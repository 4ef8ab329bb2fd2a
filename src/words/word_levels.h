#pragma once
// The word levels: five frequency-level lists (one to five stars) and seven exam-vocabulary lists,
// each the whole text of its file under SETTING\Level\ with every word enclosed in "$". A word is
// in a list when "$" + word + "$" stands in the text, letter case ignored; nothing is indexed.
// The table of levels, captions and pictures below is the one place they are fixed.

#include <QString>
#include <array>

namespace sundrel {

struct WordLevelLists {
  std::array<QString, 5> levels;  // WordLevel1 .. WordLevel5: SETTING\Level\1.dat .. 5.dat
  std::array<QString, 7> sorts;   // WordSort1 .. WordSort7: SETTING\Level\S1.dat .. S7.dat
};

// One frequency level: its caption and the pictures of the card, the hint panel and the panels.
struct WordLevelDesign {
  int level;
  const char16_t* caption;
  const char* cardPicture;   // the card's IconImage(60)
  const char* hintPicture;   // the hint panel's IconImage(68)
  const char* panelPicture;  // IconImage(64), IconImage(66), IconImage(67)
};
inline constexpr WordLevelDesign kWordLevels[] = {
    {1, u"一星级低频词", "Bitmap\\word1.bmp", "Bitmap\\wordcue1.bmp", "Bitmap\\word1.gif"},
    {2, u"二星级低频词", "Bitmap\\word2.bmp", "Bitmap\\wordcue2.bmp", "Bitmap\\word2.gif"},
    {3, u"三星级中频词", "Bitmap\\word3.bmp", "Bitmap\\wordcue3.bmp", "Bitmap\\word3.gif"},
    {4, u"四星级高频词", "Bitmap\\word4.bmp", "Bitmap\\wordcue4.bmp", "Bitmap\\word4.gif"},
    {5, u"五星级高频词", "Bitmap\\word5.bmp", "Bitmap\\wordcue5.bmp", "Bitmap\\word5.gif"},
};

// The exam tags, lowest vocabulary first, in ASCII parentheses as the tag labels show them.
inline constexpr const char16_t* kExamTags[] = {u"(初中)", u"(高中)", u"(四级)", u"(六级)",
                                                u"(雅思)", u"(托福)", u"(GRE)"};

// Whether `list` holds `word` as a whole entry.
bool InWordList(const QString& list, const QString& word);
// The frequency level of `word`, tested from five stars down: 1 to 5, 0 for none.
int FrequencyLevel(const WordLevelLists& lists, const QString& word);
// The exam tag of the lowest exam set that holds `word`; empty for none.
QString ExamTag(const WordLevelLists& lists, const QString& word);
// What the hover tip of an exam tag reads: the tag's text between its brackets and "词汇", so
// "(初中)" reads "初中词汇".
QString ExamVocabularyText(const QString& tag);

}  // namespace sundrel
