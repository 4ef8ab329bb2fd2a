// The round bullets of the single-choice groups: each group's items are found through a fixed
// path of entry positions from the menu bar (hidden items take no position, separators do).

#include <QAction>

#include "menus/form2.h"

namespace sundrel {

void Form2::StyleRadioGroups() {
  // A group whose items stand at the positions of their indexes.
  auto group = [this](ControlArray<MenuItem>& items, std::initializer_list<int> path) {
    for (MenuItem* item : items.Elements()) {
      if (!item->IsSeparator()) SetRadioStyle(*item, path, item->Index());
    }
  };
  // The three dictation sub-mode menus show item 2 second and item 1 third.
  auto subModes = [this](ControlArray<MenuItem>& items, int top) {
    SetRadioStyle(items(0), {top}, 0);
    SetRadioStyle(items(2), {top}, 1);
    SetRadioStyle(items(1), {top}, 2);
  };

  group(PenModeReadSet, {11, 4});
  group(PenReadTimeSet, {11, 5});
  group(MiniModeReadSet, {2, 7});
  group(MiniReadTimeSet, {2, 8});
  group(BackModeReadSet, {3, 11});
  group(BackReadTimeSet, {3, 12});
  group(OrderModeReadSet, {4, 0});
  group(OrderReadTimeSet, {4, 1});
  group(ClickModeReadSet, {8, 0});
  group(ClickReadTimeSet, {8, 1});
  group(WriteModeReadSet, {7, 14});
  group(WriteReadTimeSet, {7, 15});
  group(SenModeReadSet, {9, 0});
  group(SenReadTimeSet, {9, 1});
  group(AllModeReadSet, {10, 16});
  group(AllReadTimeSet, {10, 17});
  group(PlaySpeedSet, {5});
  group(RSW, {6});
  group(WriteModeSet, {1});
  group(RecordModeSet, {0});
  group(LessonReturnSet, {2, 5});
  group(WriteFraSet, {7, 10});
  group(AllSpeedSet, {10, 18});
  group(PenStudySet, {7, 4});
  group(SenReadSet, {9, 7});
  subModes(LookWriteModeSet, 7);
  subModes(PenWriteModeSet, 11);
  subModes(BackWriteModeSet, 3);
  group(RecordSpeedSet, {0, 9});
  group(MiniSpeedSet, {2, 9});
  group(BackSpeedSet, {3, 13});
  group(OrderSpeedSet, {4, 2});
  group(YlSpeedSet, {6, 4});
  group(WriteSpeedSet, {7, 16});
  group(PenSpeedSet, {11, 6});
  group(SenSpeedSet, {9, 2});
  group(ClickSpeedSet, {8, 2});
  group(CurrentWordSpeedSet, {12, 1});
  group(CurrentNoteIndex, {10, 7});
  group(CueOrderNum, {7, 6});
  group(VideoSpeedSet, {14, 8});
  group(WordPoint, {10, 26});
  for (int i = 0; i <= 3; ++i) SetRadioStyle(ClickListWord(i), {15}, 13 + i);
  group(SenRecSet, {9, 8});
  group(WordReadNumSet, {0, 3});
  group(WordIntTimeSet, {0, 4});
  group(RecordModeReadSet, {0, 6});
  group(RecordReadTimeSet, {0, 7});
  group(BackTestSet, {3, 4});
  group(BackOrderNum, {3, 5});
  group(SetPass, {3, 7});
  group(WordOrderTab, {4, 4});
  for (int i = 0; i <= 2; ++i) SetRadioStyle(BackColorSet(i), {10, 13, 0}, i);
  group(ReadEnd, {10, 24});
  SetRadioStyle(ShowTextMode(0), {10, 4}, 5);
  SetRadioStyle(ShowTextMode(1), {10, 4}, 6);
  group(RightNum, {4, 7});
  group(ClickModeNum, {8, 4});
  group(WordDic, {13, 7, 6});
  SetRadioStyle(TextStyle(0), {10}, 0);
  SetRadioStyle(TextStyle(1), {10}, 1);
}

}  // namespace sundrel
