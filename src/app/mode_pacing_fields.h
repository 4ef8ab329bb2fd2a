#pragma once
// Where each repeating study mode keeps its read count and its pause between runs: the two
// settings fields, the variables they are restored into and saved from, and the read-count
// menu whose mark shows the count. Start-up and the save read the same table.

#include <array>

#include "app/shared_state.h"
#include "menus/form2.h"

namespace sundrel {

struct ModePacingFields {
  int countField;
  int SharedState::*count;
  ControlArray<MenuItem> Form2::*countMenu;
  int pauseField;
  int SharedState::*pause;
};

// In the order start-up restores them: modes 2, 4, 1, 8, 7, 10, 11, 12 and the sentences of 6.
inline constexpr std::array<ModePacingFields, 9> kModePacingFields = {{
    {9, &SharedState::SenReadCount, &Form2::SenModeReadSet, 10, &SharedState::Timer3Interval},
    {11, &SharedState::WriteReadCount, &Form2::WriteModeReadSet, 12, &SharedState::Timer4Interval},
    {13, &SharedState::AllReadCount, &Form2::AllModeReadSet, 14, &SharedState::Timer5Interval},
    {15, &SharedState::ClickReadCount, &Form2::ClickModeReadSet, 16, &SharedState::Timer6Interval},
    {17, &SharedState::PenReadCount, &Form2::PenModeReadSet, 18, &SharedState::Timer7Interval},
    {35, &SharedState::OrderReadCount, &Form2::OrderModeReadSet, 36, &SharedState::Timer9Interval},
    {37, &SharedState::BackReadCount, &Form2::BackModeReadSet, 38, &SharedState::Timer10Interval},
    {42, &SharedState::MiniReadCount, &Form2::MiniModeReadSet, 43, &SharedState::Timer12Interval},
    {69, &SharedState::RecordReadCount, &Form2::RecordModeReadSet, 70, &SharedState::RecordInterval},
}};

}  // namespace sundrel
