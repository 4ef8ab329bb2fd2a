#pragma once
// The fonts of the three panel groups (full text, single sentence, mini strip): the built-in
// fonts, the scales at which some controls copy a master's size, and the placing of the word
// templates at the first-word margin. The font menus (form2_fonts.cpp), their restack (ndm) and
// the start-up's restore use these, so that a restore and a menu item leave the same fonts.

#include <QString>

namespace sundrel {

class Form1;

namespace panel_fonts {

// The built-in fonts.
inline const QString kEnglishFace = QStringLiteral("Times New Roman");  // full text, mini strip
inline const QString kChineseFace = QStringLiteral("新宋体");          // every Chinese line
inline const QString kSentenceFace = QStringLiteral("Arial");          // single-sentence words
inline constexpr float kEnglishPoints = 14.25f;
inline constexpr float kChinesePoints = 10.5f;
inline constexpr float kSentencePoints = 18;
inline constexpr float kSpellingPoints = 15;       // free spelling's sentence, its copy and typing box
inline constexpr float kListPhoneticPoints = 9.75f;

// Scales of the copies: the new-word list's meaning and phonetic columns to the full-text English,
// word browsing's follow-read row, headword and phonetic line to the sentence words, the note box
// to the sentence Chinese.
inline constexpr double kListMeaningScale = 0.74;
inline constexpr double kListPhoneticScale = 0.684;
inline constexpr double kFollowReadScale = 0.79;
inline constexpr double kHeadwordScale = 1.458;
inline constexpr double kPhoneticScale = 0.55;
inline constexpr double kNoteScale = 0.857;

// A size times a scale, unrounded.
inline float Scaled(float size, double scale) { return static_cast<float>(static_cast<double>(size) * scale); }

// The sentence panel's word template ends at fwl × r, where its first word starts, whatever its
// width; the templates of the dictation, reverse-dictation, ordering, identification and fill-in
// panels take its left edge.
void PlaceWordTemplates(Form1& form, float ratio, int fwl);

}  // namespace panel_fonts
}  // namespace sundrel
