#pragma once
// The study modes by the numbers the settings file stores for them (field 2, SharedState::ModeIndex).

#include <iosfwd>

namespace sundrel {

enum class StudyMode : int {
  None = 0,  // no mode yet (before the settings are read), or no mode marked
  FullText = 1,
  SentenceStudy = 2,
  TextRecall = 3,
  DictationTest = 4,
  Video = 5,
  WordBrowsing = 6,
  FreeSpelling = 7,
  ByEar = 8,
  SentenceFillIn = 9,
  WordOrdering = 10,
  ReverseDictation = 11,
  Mini = 12,
};

// The mode's number as the settings file and the mode tabs count it, and the mode of a number.
// A number outside 1 to 12 (a damaged settings file) is kept as it stands.
constexpr int ModeNumber(StudyMode mode) { return static_cast<int>(mode); }
constexpr StudyMode ModeFromNumber(int number) { return static_cast<StudyMode>(number); }

// Writes the mode's number (test messages).
std::ostream& operator<<(std::ostream& out, StudyMode mode);

}  // namespace sundrel
