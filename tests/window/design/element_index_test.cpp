// The main window's named elements are typed by their array: a name of one array's element does not
// compile on another array, while a plain number is taken by every array. Checked by the compiler:
// the test program does not build when a check fails. And every name stands for an element of the
// design, one name to an element, and every element the program reaches by a fixed index is one
// the design makes.

#include <gtest/gtest.h>

#include <QDirIterator>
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

// ---- Every element the program reaches by a fixed index is made by the design

QString ReadSource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text without its comments, each replaced by a blank so that places keep their line; string
// and character literals are kept whole, so that a "//" inside one cuts nothing.
QString WithoutComments(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    if (c == u'/' && next == u'/') {
      while (i < text.size() && text[i] != u'\n') ++i;
      out += u'\n';
    } else if (c == u'/' && next == u'*') {
      const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
      i = end < 0 ? text.size() : end + 1;
      out += u' ';
    } else if (c == u'"' || c == u'\'') {
      out += c;
      for (++i; i < text.size() && text[i] != c; ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) out += text[i++];
        out += text[i];
      }
      if (i < text.size()) out += c;
    } else {
      out += c;
    }
  }
  return out;
}

// A file's own index constants: "constexpr int kFillButton = 5, kDeleteButton = 6;".
void AddFileConstants(const QString& code, std::map<QString, int>& numbers) {
  static const QRegularExpression declaration(QStringLiteral(R"(constexpr int ([^;]*);)"));
  static const QRegularExpression constant(QStringLiteral(R"(^\s*(k\w+)\s*=\s*(\d+)\s*$)"));
  for (auto it = declaration.globalMatch(code); it.hasNext();) {
    for (const QString& part : it.next().captured(1).split(u',')) {
      const QRegularExpressionMatch m = constant.match(part);
      if (m.hasMatch()) numbers[m.captured(1)] = m.captured(2).toInt();
    }
  }
}

// Whether the variable (or function) `receiver`, used at `at` in `code`, stands for the main window:
// its declaration nearest before the use (else the first after it: a class's members stand last)
// names the type Form1, or is an auto taken from the App's Form1.
bool IsMainWindow(const QString& code, qsizetype at, const QString& receiver) {
  const QRegularExpression declaration(QStringLiteral(R"(\b([A-Z]\w*|auto)\s*[&*]\s*%1\b(\s*=\s*[^;]*)?)")
                                           .arg(QRegularExpression::escape(receiver)));
  QRegularExpressionMatch chosen;
  for (auto it = declaration.globalMatch(code); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.capturedStart() < at || !chosen.hasMatch()) chosen = m;
    if (m.capturedStart() >= at) break;
  }
  if (!chosen.hasMatch()) return false;
  if (chosen.captured(1) == QLatin1String("auto")) return chosen.captured(2).contains(QLatin1String("Form1"));
  return chosen.captured(1) == QLatin1String("Form1");
}

struct FixedIndexUse {
  QString array;
  int number;
  QString where;  // file:line
};

// The uses of the main window's control arrays by a number or a name, in every source file of the
// program: `form.Picture7(13)`, `f1.ModeShape(elements::kOrderingTextArea)`, `app.Form1->Label1[3]`,
// and the design's own (`Picture7(kReverseTypingArea)` in a form1_*.cpp). The other windows' arrays of
// the same names are told apart by the receiver's type; `unresolved` counts the uses whose receiver
// could not be told.
std::vector<FixedIndexUse> FixedIndexUses(const QStringList& arrays, const std::map<QString, int>& names,
                                          int& unresolved) {
  // An optional receiver (`form.`, `form().`, `Form1->`), the array, and its index in () or [].
  const QRegularExpression use(
      QStringLiteral(R"((?:\b(\w+)(?:\(\))?\s*(?:\.|->)\s*)?\b(%1)\s*[(\[]\s*(?:elements::)?(\w+)\s*[)\]])")
          .arg(arrays.join(u'|')));
  const QString src = QStringLiteral(SUNDREL_SOURCE_DIR "/src/");
  std::vector<FixedIndexUse> uses;
  for (QDirIterator files(src, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString path = files.next();
    const QString file = path.mid(src.size());
    const QString code = WithoutComments(ReadSource(path));
    std::map<QString, int> numbers = names;
    AddFileConstants(code, numbers);
    const bool designOfTheWindow =
        file.startsWith(QLatin1String("window/design/form1")) && file.endsWith(QLatin1String(".cpp"));
    for (auto it = use.globalMatch(code); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QString index = m.captured(3);
      int number = 0;
      if (index.front().isDigit()) {
        number = index.toInt();
      } else if (const auto named = numbers.find(index); named != numbers.end()) {
        number = named->second;
      } else {
        continue;  // an index worked out at run time
      }
      const QString receiver = m.captured(1);
      bool main = false;
      if (receiver.isEmpty()) {
        const qsizetype before = m.capturedStart(2) - 1;
        const bool reached = before >= 0 && (code[before] == u'.' || code[before] == u'>');
        if (reached) ++unresolved;
        main = !reached && designOfTheWindow;
      } else {
        main = receiver == QLatin1String("Form1") || IsMainWindow(code, m.capturedStart(), receiver);
      }
      if (!main) continue;
      const qsizetype line = code.left(m.capturedStart()).count(u'\n') + 1;
      uses.push_back({m.captured(2), number, QStringLiteral("src/%1:%2").arg(file).arg(line)});
    }
  }
  return uses;
}

// A statement on an element that the design never made falls on the array's stand-in and changes
// nothing a learner sees. The sources are read, so that a use added later is held to this too.
TEST(ElementIndexTest, EveryElementTheProgramReachesByAFixedIndexIsMadeByTheDesign) {
  const QString header = ReadSource(QStringLiteral(SUNDREL_SOURCE_DIR "/src/window/design/form1.h"));
  const QString elementNames =
      ReadSource(QStringLiteral(SUNDREL_SOURCE_DIR "/src/window/design/form1_elements.h"));
  ASSERT_FALSE(header.isEmpty());
  ASSERT_FALSE(elementNames.isEmpty());
  QStringList arrays;
  static const QRegularExpression array(QStringLiteral(R"(\bControlArray<[^>]*>\s+(\w+)\{)"));
  for (auto it = array.globalMatch(header); it.hasNext();) arrays << it.next().captured(1);
  std::map<QString, int> names;
  static const QRegularExpression name(QStringLiteral(R"(^constexpr \w+ (k\w+)\{(\d+)\};)"),
                                       QRegularExpression::MultilineOption);
  for (auto it = name.globalMatch(elementNames); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    names[m.captured(1)] = m.captured(2).toInt();
  }
  ASSERT_GT(arrays.size(), 20);

  int unresolved = 0;
  const std::vector<FixedIndexUse> uses = FixedIndexUses(arrays, names, unresolved);
  EXPECT_GT(uses.size(), 500u) << "the uses are found";
  EXPECT_LT(unresolved, 20) << "nearly every receiver is told";

  FakePlatform platform;
  ProgramFolder folder;
  App app(folder.Path(), platform);
  app.Start();
  // The arrays that grow from their element 0 as the program runs: the tip box's words, free
  // spelling's measured runs and the skin's tiles.
  const QStringList grown = {"SenTipLabel", "Label4", "FaceImage", "Image5", "Image6", "Image8", "Image14"};
  std::set<std::pair<QString, int>> reported;
  for (const FixedIndexUse& use : uses) {
    const QString element = QStringLiteral("%1(%2)").arg(use.array).arg(use.number);
    if (grown.contains(use.array) || app.Form1->findChild<QWidget*>(element) ||
        !reported.emplace(use.array, use.number).second)
      continue;
    ADD_FAILURE() << element.toStdString() << " is no element of the design; reached at " << use.where.toStdString();
  }
}

}  // namespace
}  // namespace sundrel
