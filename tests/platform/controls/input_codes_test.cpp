/*
 * Checks how Qt keys, mouse buttons and modifiers turn into the integer codes handlers compare
 * with: a table for keys, direct calls for the rest.
 */
#include "platform/controls/input_codes.h"

#include <gtest/gtest.h>

namespace sundrel {
namespace {

TEST(InputCodesTest, QtKeysGiveTheVirtualKeyCodesTheHandlersTest) {
  struct Case {
    int key;
    // The modifiers can decide the code: Key_7 gives 55 alone but 103 with KeypadModifier. A
    // shifted symbol keeps the code of its key, so Key_Ampersand also gives 55 and Key_Bar gives
    // 220 like Key_Backslash. An unknown key gives 0.
    Qt::KeyboardModifiers modifiers;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_Backspace, Qt::NoModifier, 8},     {Qt::Key_Return, Qt::NoModifier, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, 13},    {Qt::Key_Shift, Qt::ShiftModifier, 16},
      {Qt::Key_Control, Qt::ControlModifier, 17}, {Qt::Key_Alt, Qt::AltModifier, 18},
      {Qt::Key_Pause, Qt::NoModifier, 19},        {Qt::Key_Space, Qt::NoModifier, 32},
      {Qt::Key_PageUp, Qt::NoModifier, 33},       {Qt::Key_Home, Qt::NoModifier, 36},
      {Qt::Key_Left, Qt::NoModifier, 37},         {Qt::Key_Down, Qt::NoModifier, 40},
      {Qt::Key_F1, Qt::NoModifier, 112},          {Qt::Key_F12, Qt::NoModifier, 123},
      {Qt::Key_Backslash, Qt::NoModifier, 220},   {Qt::Key_Bar, Qt::ShiftModifier, 220},
      {Qt::Key_A, Qt::ShiftModifier, 65},         {Qt::Key_7, Qt::NoModifier, 55},
      {Qt::Key_Ampersand, Qt::ShiftModifier, 55}, {Qt::Key_7, Qt::KeypadModifier, 103},
      {Qt::Key_Comma, Qt::NoModifier, 188},       {Qt::Key_Question, Qt::ShiftModifier, 191},
      {Qt::Key_unknown, Qt::NoModifier, 0},
  };
  // A mismatch does not stop the loop, and its message names the row by its key in hex.
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyCode(c.key, c.modifiers), c.code) << std::hex << c.key;
}

TEST(InputCodesTest, ButtonsAndShiftStates) {
  EXPECT_EQ(MouseButtonCode(Qt::LeftButton), 1);
  EXPECT_EQ(MouseButtonCode(Qt::RightButton), 2);
  EXPECT_EQ(MouseButtonCode(Qt::MiddleButton), 4);
  // Buttons held together add up as bits: 1 + 2 = 3.
  EXPECT_EQ(MouseButtonsCode(Qt::LeftButton | Qt::RightButton), 3);
  EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
  // The keypad flag adds nothing, which leaves Control's 2.
  EXPECT_EQ(ShiftState(Qt::ControlModifier | Qt::KeypadModifier), 2);
}

}  // namespace
}  // namespace sundrel
