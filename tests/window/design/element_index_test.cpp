// The main window's named elements are typed by their array: a name of one array's element does not
// compile on another array, while a plain number is taken by every array. Checked by the compiler:
// the test program does not build when a check fails. And every name stands for an element of the
// design, one name to an element.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <set>

#include "app/app.h"
#include "app/fake_platform.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "build_paths.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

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

// Every name of form1_elements.h is an element that the window's design makes, in the array its
// type names, and no two names of one array stand for one element. The names are read from the
// header itself, so that a name added later is held to it too.
TEST(ElementIndexTest, EveryNameIsAnElementTheDesignMakesAndNoTwoNamesShareOne) {
  QFile header(QStringLiteral(SUNDREL_SOURCE_DIR "/src/window/design/form1_elements.h"));
  ASSERT_TRUE(header.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(header.readAll());
  const QRegularExpression nameLine(QStringLiteral(R"(^constexpr (\w+) (k\w+)\{(-?\d+)\};)"),
                                    QRegularExpression::MultilineOption);
  // Every single name of an array element; the groups ("kSentenceCounters[]") are checked below.
  const QRegularExpression anyName(
      QStringLiteral(R"(^constexpr (Label1|Picture7|Command12|Text1|Frame1|IconImage|ModeShape) k\w+\{)"),
      QRegularExpression::MultilineOption);

  FakePlatform platform;
  ProgramFolder folder;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  const std::map<QString, std::function<ControlProperties*(int)>> arrays = {
      {"Label1", [&](int n) -> ControlProperties* { return form.Label1[n]; }},
      {"Picture7", [&](int n) -> ControlProperties* { return form.Picture7[n]; }},
      {"Command12", [&](int n) -> ControlProperties* { return form.Command12[n]; }},
      {"Text1", [&](int n) -> ControlProperties* { return form.Text1[n]; }},
      {"Frame1", [&](int n) -> ControlProperties* { return form.Frame1[n]; }},
      {"IconImage", [&](int n) -> ControlProperties* { return form.IconImage[n]; }},
      {"ModeShape", [&](int n) -> ControlProperties* { return form.ModeShape[n]; }},
  };

  std::map<std::pair<QString, int>, QString> named;
  for (auto it = nameLine.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString array = m.captured(1), name = m.captured(2);
    const int number = m.captured(3).toInt();
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(arrays.contains(array)) << "an array without names: " << array.toStdString();
    const auto [place, added] = named.emplace(std::pair{array, number}, name);
    EXPECT_TRUE(added) << "the same element as " << place->second.toStdString();
    const ControlProperties* element = arrays.at(array)(number);
    ASSERT_NE(element, nullptr) << array.toStdString() << "(" << number << ") is no element of the design";
    EXPECT_EQ(element->Name(), array);
    EXPECT_EQ(element->Index(), number);
  }
  int lines = 0;
  for (auto it = anyName.globalMatch(text); it.hasNext(); it.next()) ++lines;
  EXPECT_EQ(static_cast<int>(named.size()), lines) << "every name is read (one a line, \"constexpr Type kName{n};\")";
  EXPECT_GT(lines, 100);

  // The groups set together: each a set of distinct elements of the design, reached by its name.
  auto distinctElements = [](auto& array, const auto& group) {
    std::set<int> numbers;
    for (const auto name : group) {
      EXPECT_TRUE(array.Exists(name)) << elements::Number(name);
      EXPECT_TRUE(array(name).Index() == name) << "an event's index compares equal to the name";
      numbers.insert(elements::Number(name));
    }
    EXPECT_EQ(numbers.size(), std::size(group));
  };
  distinctElements(form.Label1, elements::kSentenceCounters);
  distinctElements(form.Label1, elements::kLessonTitles);
  distinctElements(form.Picture7, elements::kFirstNotices);
  distinctElements(form.Picture7, elements::kSentenceTips);
}

}  // namespace
}  // namespace sundrel
