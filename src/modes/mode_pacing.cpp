// The pacing table of the repeating modes.

#include "modes/mode_pacing.h"

#include <array>

#include "app/shared_state.h"
#include "menus/form2.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

using M = StudyMode;

// Rows hold member pointers and captureless lambdas instead of live objects, so the table is a
// compile-time constant and the user of a row applies it to its own SharedState, Form2 and Form1.
// A new row goes at its mode's place in the order, and the array size grows with it.
constexpr std::array<ModePacing, 9> kModePacings = {{
    {M::FullText, &SharedState::AllReadCount, &Form2::AllModeReadSet, &SharedState::Timer5Interval,
     &Form2::AllReadTimeSet, [](Form1& f) { return f.Timer5; }, 13, 14},
    {M::SentenceStudy, &SharedState::SenReadCount, &Form2::SenModeReadSet, &SharedState::Timer3Interval,
     &Form2::SenReadTimeSet, [](Form1& f) { return f.Timer3; }, 9, 10},
    {M::DictationTest, &SharedState::WriteReadCount, &Form2::WriteModeReadSet, &SharedState::Timer4Interval,
     &Form2::WriteReadTimeSet, [](Form1& f) { return f.Timer4; }, 11, 12},
    // Word browsing repeats its sentence on a slot of the delayed-action array, made with the window.
    {M::WordBrowsing, &SharedState::RecordReadCount, &Form2::RecordModeReadSet, &SharedState::RecordInterval,
     &Form2::RecordReadTimeSet,
     [](Form1& f) {
       // The size is tested before indexing: while the array does not yet reach this slot the row
       // yields nullptr, which the user of the timer must allow for.
       return f.Timer25.size() > Form1::kWordSentenceRepeat ? f.Timer25[Form1::kWordSentenceRepeat] : nullptr;
     },
     69, 70},
    {M::FreeSpelling, &SharedState::PenReadCount, &Form2::PenModeReadSet, &SharedState::Timer7Interval,
     &Form2::PenReadTimeSet, [](Form1& f) { return f.Timer7; }, 17, 18},
    {M::ByEar, &SharedState::ClickReadCount, &Form2::ClickModeReadSet, &SharedState::Timer6Interval,
     &Form2::ClickReadTimeSet, [](Form1& f) { return f.Timer6; }, 15, 16},
    {M::WordOrdering, &SharedState::OrderReadCount, &Form2::OrderModeReadSet, &SharedState::Timer9Interval,
     &Form2::OrderReadTimeSet, [](Form1& f) { return f.Timer9; }, 35, 36},
    {M::ReverseDictation, &SharedState::BackReadCount, &Form2::BackModeReadSet, &SharedState::Timer10Interval,
     &Form2::BackReadTimeSet, [](Form1& f) { return f.Timer10; }, 37, 38},
    {M::Mini, &SharedState::MiniReadCount, &Form2::MiniModeReadSet, &SharedState::Timer12Interval,
     &Form2::MiniReadTimeSet, [](Form1& f) { return f.Timer12; }, 42, 43},
}};

// Compares each row with the one before it. Equality fails too, so a mode entered twice stops the
// build just as a misplaced one does: mode 8 placed before mode 7 gives 8 >= 7, hence false.
constexpr bool InModeOrder() {
  for (std::size_t i = 1; i < kModePacings.size(); ++i) {
    if (kModePacings[i - 1].mode >= kModePacings[i].mode) return false;
  }
  return true;
}
static_assert(InModeOrder(), "one row per repeating mode, in mode order");

}  // namespace

// The span views the static table, so it stays valid for the whole run and copies nothing.
std::span<const ModePacing> ModePacings() { return kModePacings; }

// Searches the rows in turn and returns a pointer into the static table, which the caller must not
// delete. Modes without a row, such as TextRecall and Video, give nullptr, so test the result
// before using it.
const ModePacing* PacingOf(StudyMode mode) {
  for (const ModePacing& row : kModePacings) {
    if (row.mode == mode) return &row;
  }
  return nullptr;
}

}  // namespace sundrel
