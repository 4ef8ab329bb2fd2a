#pragma once
// The study modes by the numbers the settings file stores for them (field 2, SharedState::ModeIndex).

namespace sundrel {

// The enumerators sit in their own namespace because FullText and Video also name subsystems;
// call sites write StudyMode::SentenceFillIn and compare it with the stored int directly.
namespace study_modes {
enum StudyMode : int {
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
}  // namespace study_modes

using study_modes::StudyMode;

}  // namespace sundrel
