// The items of "句子排序设置" and "句子回想设置" that belong to word ordering and identification by
// ear: the bank's order, the completion standard, "清除成绩", the Chinese line, the click style and
// "循环复读单词".

#include "app/app.h"
#include "menus/form2.h"
#include "modes/exercises.h"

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
}

}  // namespace sundrel
