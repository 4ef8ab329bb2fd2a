#pragma once
// The word card's rules that need no window: the meaning size, the per-character flow of the
// meaning, the card's place beside the pointer, the split of a phrase headword and the inflection
// hint. All places and sizes are twips; the ratio, the screen and the text widths are inputs, so
// the card's geometry can be checked for any screen without one.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sundrel::word_card {

// The meaning's font size for a full-text word size: the product is taken in double precision
// and stored as a single-precision font size.
float MeaningSize(float wordSize);

// One character label of the meaning: its size, and where the flow puts it.
struct CharBox {
  float width = 0;
  float height = 0;
  float left = 0;
  float top = 0;
};

// Flows the labels left to right, top to bottom: the first starts at firstLeft on the line of the
// template `model` (its top and height); each next one is tried after the one before it and moves
// to the start of the next line (the previous label's height lower) when its right edge would pass
// wrapWidth. The first character may so leave the first line empty; a character wider than a line
// stands alone on its line.
void FlowMeaning(std::vector<CharBox>& chars, float firstLeft, const CharBox& model, float wrapWidth);

// What the placement step reads: the ratio, the pointer in screen pixels (one is 15 x ratio
// twips), the screen in twips, the height of a bottom taskbar in pixels (0 when it is elsewhere)
// and the card's size.
struct Placement {
  float ratio = 1;
  double pointerX = 0, pointerY = 0;
  float screenWidth = 0, screenHeight = 0;
  short taskbar = 0;
  float cardWidth = 0, cardHeight = 0;
};
struct CardPlace {
  float left = 0;
  float top = 0;
  bool operator==(const CardPlace&) const = default;
};

// The card's top-left corner 150 x ratio right of and below the pointer, pulled back left of the
// screen's right edge and above a bottom taskbar, and never off the top-left of the screen.
CardPlace PlaceBesidePointer(const Placement& in);
// A card already placed, kept inside the same bounds after it has grown.
CardPlace KeepInside(const Placement& in, CardPlace at);

// A phrase headword cut at its separator: " ", or "-" when it holds one (the other character then
// stays inside the parts). `cutChar` is the separator of the last phrase and is only ever set, so a
// headword that holds neither keeps it. pos1 and pos2 are 1-based, 0 when absent; parts has two
// or three texts for a phrase and none for a single word.
struct PhraseSplit {
  QString cutChar;
  int pos1 = 0;
  int pos2 = 0;
  QStringList parts;
  bool IsPhrase() const { return !parts.isEmpty(); }
};
PhraseSplit SplitPhrase(const QString& headword, const QString& previousCutChar);

// The inflection hint row for a single word: nullopt when there is no row (a phrase part is shown,
// or the sentence word equals the headword ignoring case); otherwise the hint text that stands
// after "（" (empty when no ending rule matches). `written` is the word as the sentence has it and
// `meaning` the card's meaning text.
std::optional<QString> InflectionHint(const QString& headword, const QString& written, const QString& meaning,
                                      bool phraseShown);

}  // namespace sundrel::word_card
