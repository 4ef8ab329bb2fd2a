// The items of "句子排序设置", "句子回想设置" and "英汉互译设置" that belong to word ordering,
// identification by ear and text recall: the bank's order, the completion standard, "清除成绩", the
// click style, "循环复读单词" and the covering style.

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/exercises/exercises.h"
#include "window/design/form1.h"

namespace sundrel {

void Form2::ConnectExerciseMenus() {
  Exercises& exercises = app.exercises();
  WordOrderTab.Connect(&MenuItem::Click, this, [&exercises](int index) { exercises.WordOrderTab_Click(index); });
  RightNum.Connect(&MenuItem::Click, this, [&exercises](int index) { exercises.RightNum_Click(index); });
  OrderRightSet.Connect(&MenuItem::Click, this, [&exercises](int index) {
    if (index == 2) exercises.ClearToOrder();
  });
  ClickModeNum.Connect(&MenuItem::Click, this, [&exercises](int index) { exercises.ClickModeNum_Click(index); });
  connect(CueWordPlay, &MenuItem::Click, this, [&exercises](int) { exercises.CueWordPlay_Click(); });
  RSW.Connect(&MenuItem::Click, this, [this](int index) { RSW_Click(index); });
}

void Form2::RSW_Click(int index) {
  if (index < 0 || index > 2) return;
  Exercises& exercises = app.exercises();
  app.media().VoicePause();
  // The covering routine sets ClickMode: 2 for item 0, 1 for item 1, 3 for item 2.
  if (index == 0) exercises.PointEnglish();
  if (index == 1) exercises.PointChinese();
  if (index == 2) exercises.PointEnglishChinese();
  // The page's focus holder takes the arrow keys, which scroll the page.
  app.Form1->Combo1->SetFocus();
  // Only the last-checked item loses its mark: the menu's openers mark the item of ClickMode again
  // once the menu has closed.
  KeepChoice(RSW, index);
}

}  // namespace sundrel
