// The main window's named elements are typed by their array: a name of one array's element does not
// compile on another array, while a plain number is taken by every array. Checked by the compiler:
// the test program does not build when a check fails.

#include <gtest/gtest.h>

#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

// True when `array(index)`, `array[index]`, `array.Exists(index)` and `array.Load(index)` compile.
template <typename Array, typename Index>
concept TakesIndex = requires(Array& array, Index index) {
  array(index);
  array[index];
  array.Exists(index);
  array.Load(index);
};

// True when no accessor of the array takes the index.
template <typename Array, typename Index>
concept RefusesIndex = !requires(Array& array, Index index) { array(index); } &&
                       !requires(Array& array, Index index) { array[index]; } &&
                       !requires(Array& array, Index index) { array.Exists(index); } &&
                       !requires(Array& array, Index index) { array.Load(index); };

using Label1Array = decltype(Form1::Label1);
using Picture7Array = decltype(Form1::Picture7);
using Command12Array = decltype(Form1::Command12);
using Text1Array = decltype(Form1::Text1);
using Frame1Array = decltype(Form1::Frame1);
using IconImageArray = decltype(Form1::IconImage);
using ModeShapeArray = decltype(Form1::ModeShape);

// Each array takes its own names.
static_assert(TakesIndex<Label1Array, decltype(elements::kSentenceCounter)>);
static_assert(TakesIndex<Picture7Array, decltype(elements::kRenamePanel)>);
static_assert(TakesIndex<Command12Array, decltype(elements::kRenameOk)>);
static_assert(TakesIndex<Text1Array, decltype(elements::kRenameBox)>);
static_assert(TakesIndex<Frame1Array, decltype(elements::kSummaryFrame)>);
static_assert(TakesIndex<IconImageArray, decltype(elements::kSentenceTipBackground)>);
static_assert(TakesIndex<ModeShapeArray, decltype(elements::kListHoverFrame)>);

// A plain number stays accepted by every array (the design's loops over a range).
static_assert(TakesIndex<Label1Array, int>);
static_assert(TakesIndex<Picture7Array, int>);
static_assert(TakesIndex<Command12Array, int>);
static_assert(TakesIndex<ModeShapeArray, int>);
static_assert(TakesIndex<decltype(Form1::TabImage), int>);

// A name of another array's element does not compile: kRenameOk is a Command12 index.
static_assert(RefusesIndex<Picture7Array, decltype(elements::kRenameOk)>);
static_assert(RefusesIndex<Label1Array, decltype(elements::kRenamePanel)>);
static_assert(RefusesIndex<Command12Array, decltype(elements::kRenameTitle)>);
static_assert(RefusesIndex<Text1Array, decltype(elements::kRenameOk)>);
static_assert(RefusesIndex<Frame1Array, decltype(elements::kEnginePanel)>);
static_assert(RefusesIndex<IconImageArray, decltype(elements::kListHoverFrame)>);
static_assert(RefusesIndex<ModeShapeArray, decltype(elements::kSentenceTipBackground)>);
// Nor on an array without names.
static_assert(RefusesIndex<decltype(Form1::TabImage), decltype(elements::kSentenceCounter)>);

TEST(ElementIndexTest, NamesKeepTheirDesignNumbers) {
  EXPECT_EQ(elements::Number(elements::kRenameOk), 34);
  EXPECT_EQ(elements::Number(elements::kRenamePanel), 53);
  EXPECT_TRUE(34 == elements::kRenameOk);
  EXPECT_FALSE(35 == elements::kRenameOk);
}

}  // namespace
}  // namespace sundrel
