// Read counts and pauses of the nine repeating modes. A count is only written: the repeat cycle
// reads it at its next decision. A pause sets the mode's repeat timer's interval at once, from
// the sentence on screen for a length-based pause, without starting or stopping the timer.

#include "app/app.h"
#include "menus/form2.h"
#include "menus/menu_builder.h"
#include "presentation/repeat_intervals.h"
#include "window/form1.h"

namespace sundrel {

namespace {

struct ReadCountGroup {
  ControlArray<MenuItem> Form2::*items;
  int SharedState::*count;
};

constexpr ReadCountGroup kReadCountGroups[] = {
    {&Form2::AllModeReadSet, &SharedState::AllReadCount},     {&Form2::SenModeReadSet, &SharedState::SenReadCount},
    {&Form2::WriteModeReadSet, &SharedState::WriteReadCount}, {&Form2::RecordModeReadSet, &SharedState::RecordReadCount},
    {&Form2::PenModeReadSet, &SharedState::PenReadCount},     {&Form2::ClickModeReadSet, &SharedState::ClickReadCount},
    {&Form2::OrderModeReadSet, &SharedState::OrderReadCount}, {&Form2::BackModeReadSet, &SharedState::BackReadCount},
    {&Form2::MiniModeReadSet, &SharedState::MiniReadCount},
};

struct PauseGroup {
  ControlArray<MenuItem> Form2::*items;
  int SharedState::*code;
  Timer* (*timer)(Form1&);
};

const PauseGroup kPauseGroups[] = {
    {&Form2::AllReadTimeSet, &SharedState::Timer5Interval, [](Form1& f) { return f.Timer5; }},
    {&Form2::SenReadTimeSet, &SharedState::Timer3Interval, [](Form1& f) { return f.Timer3; }},
    {&Form2::WriteReadTimeSet, &SharedState::Timer4Interval, [](Form1& f) { return f.Timer4; }},
    {&Form2::RecordReadTimeSet, &SharedState::RecordInterval,
     [](Form1& f) { return f.Timer25.at(Form1::kWordSentenceRepeat); }},
    {&Form2::PenReadTimeSet, &SharedState::Timer7Interval, [](Form1& f) { return f.Timer7; }},
    {&Form2::ClickReadTimeSet, &SharedState::Timer6Interval, [](Form1& f) { return f.Timer6; }},
    {&Form2::OrderReadTimeSet, &SharedState::Timer9Interval, [](Form1& f) { return f.Timer9; }},
    {&Form2::BackReadTimeSet, &SharedState::Timer10Interval, [](Form1& f) { return f.Timer10; }},
    {&Form2::MiniReadTimeSet, &SharedState::Timer12Interval, [](Form1& f) { return f.Timer12; }},
};

}  // namespace

void Form2::ConnectPacingGroups() {
  for (const ReadCountGroup& group : kReadCountGroups) {
    ControlArray<MenuItem>& items = this->*group.items;
    items.Connect(&MenuItem::Click, this, [this, &items](int index) { ReadCountClick(items, index); });
  }
  for (const PauseGroup& group : kPauseGroups) {
    ControlArray<MenuItem>& items = this->*group.items;
    items.Connect(&MenuItem::Click, this, [this, &items](int index) { ReadTimeClick(items, index); });
  }
}

void Form2::ReadCountClick(ControlArray<MenuItem>& items, int index) {
  if (index < 0 || index >= static_cast<int>(std::size(menus::kReadCounts))) return;
  for (const ReadCountGroup& group : kReadCountGroups) {
    if (&(this->*group.items) != &items) continue;
    ChooseIn(items, index, [&] { app.state.*group.count = menus::kReadCounts[index]; });
    return;
  }
}

void Form2::ReadTimeClick(ControlArray<MenuItem>& items, int index) {
  const auto code = IntervalCodeOfItem(index);
  if (!code) return;
  for (const PauseGroup& group : kPauseGroups) {
    if (&(this->*group.items) != &items) continue;
    auto& s = app.state;
    const auto pause = ResolveIntervalCode(*code, s.ReadInterval);
    if (Timer* timer = group.timer(*app.Form1); timer && pause) timer->setInterval(pause->intervalMs);
    s.*group.code = static_cast<int>(*code);
    ChooseIn(items, index, [] {});
    return;
  }
}

}  // namespace sundrel
