/*
 * Works out the word card's layout and phrase texts from the arguments alone, keeping no state
 * between calls. PlaceBesidePointer offsets the pointer and hands the corner to KeepInside, which
 * also takes a card already placed. SplitPhrase relies on its caller to pass the last separator
 * back in, and InflectionHint picks its text by the endings in the written form.
 */
#include "words/word_card_geometry.h"

#include <algorithm>
#include <limits>

namespace sundrel::word_card {

namespace {

// The top of a bottom taskbar in twips: the taskbar's pixels times 15 in 16 bits (a product that
// does not fit counts as no taskbar), then times the ratio.
float TaskbarTop(const Placement& in) {
  // The product is formed as int, so the range test sees its true value: 2184 pixels give 32760
  // and fit, 2185 give 32775 and do not.
  const int product = in.taskbar * 15;
  const bool fits = product >= std::numeric_limits<short>::min() && product <= std::numeric_limits<short>::max();
  return in.screenHeight - static_cast<float>(fits ? product : 0) * in.ratio;
}

}  // namespace

float MeaningSize(float wordSize) { return static_cast<float>(static_cast<double>(wordSize) * 0.74); }

void FlowMeaning(std::vector<CharBox>& chars, float firstLeft, const CharBox& model, float wrapWidth) {
  for (size_t i = 0; i < chars.size(); ++i) {
    CharBox& c = chars[i];
    // The first character takes its line from the model, each later one from its neighbour, so a
    // wrap carries on to those that follow.
    const CharBox& before = i == 0 ? model : chars[i - 1];
    c.left = i == 0 ? firstLeft : before.left + before.width;
    c.top = before.top;
    if (c.left + c.width > wrapWidth) {
      c.top = before.top + before.height;
      // For the first character this assigns its own left, so it drops a line but stays at
      // firstLeft, where later lines start too.
      c.left = chars[0].left;
    }
  }
}

CardPlace PlaceBesidePointer(const Placement& in) {
  CardPlace at;
  at.left = static_cast<float>(in.ratio * (in.pointerX * 15)) + 150 * in.ratio;
  at.top = static_cast<float>(in.ratio * (in.pointerY * 15)) + 150 * in.ratio;
  return KeepInside(in, at);
}

CardPlace KeepInside(const Placement& in, CardPlace at) {
  if (at.left + in.cardWidth > in.screenWidth) at.left = in.screenWidth - in.cardWidth;
  const float bottom = TaskbarTop(in);
  if (at.top + in.cardHeight > bottom) at.top = bottom - in.cardHeight;
  // A card larger than the screen keeps its top-left corner, with the headword, on the screen.
  at.left = std::max(at.left, 0.0f);
  at.top = std::max(at.top, 0.0f);
  return at;
}

PhraseSplit SplitPhrase(const QString& headword, const QString& previousCutChar) {
  PhraseSplit split;
  split.cutChar = previousCutChar;
  if (headword.contains(u' ')) split.cutChar = QStringLiteral(" ");
  if (headword.contains(u'-')) split.cutChar = QStringLiteral("-");
  // The empty separator is ruled out first, since every string contains the empty one.
  if (split.cutChar.isEmpty() || !headword.contains(split.cutChar)) return split;
  const qsizetype first = headword.indexOf(split.cutChar);
  const qsizetype next = headword.indexOf(split.cutChar, first + 1);
  split.pos1 = static_cast<int>(first + 1);
  split.pos2 = next < 0 ? 0 : static_cast<int>(next + 1);
  split.parts << headword.left(first);
  if (next < 0) {
    split.parts << headword.mid(first + 1);
  } else {
    // The third part takes all that is left: "look up to it" gives pos1 5, pos2 8 and "look",
    // "up", "to it".
    split.parts << headword.mid(first + 1, next - first - 1) << headword.mid(next + 1);
  }
  return split;
}

std::optional<QString> InflectionHint(const QString& headword, const QString& written, const QString& meaning,
                                      bool phraseShown) {
  if (phraseShown || headword.toLower() == written.toLower()) return std::nullopt;
  auto has = [&written](const char* ending) {
    const QString e = QLatin1String(ending);
    return written.endsWith(e) || written.contains(e + u' ');
  };
  QString hint;
  // Each later match overwrites the hint, so with several written words the last fitting rule
  // wins: "used longer" matches "d", then "er".
  if (has("d")) hint = QStringLiteral("过去式/过去分词：");
  if (has("s")) {
    const bool verbFirst = meaning.startsWith(u'v');
    const bool both = meaning.contains(u'v') && meaning.contains(u'n');
    if (verbFirst) {
      hint = both ? QStringLiteral("第三人称单数/复数：") : QStringLiteral("第三人称单数：");
    } else {
      hint = both ? QStringLiteral("复数/第三人称单数：") : QStringLiteral("复数：");
    }
  }
  if (has("ing")) hint = QStringLiteral("现在分词：");
  if (has("er")) hint = QStringLiteral("比较级：");
  if (has("est")) hint = QStringLiteral("最高级：");
  return hint;
}

}  // namespace sundrel::word_card
