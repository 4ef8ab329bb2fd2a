/*
 * Turns the state of the lesson pages into lines of text, so that two moments can be compared as
 * plain lists. PageSnapshot writes the counts, the current sentence and the records, then walks
 * the control arrays through AddArray, which joins a description for the kind of element with its
 * place. PageFromFile loads the lesson again and takes a second snapshot, which changes the
 * running program, so the snapshot to compare with it must be taken before.
 */
#include "support/page_snapshot.h"

#include <algorithm>

#include "app/app.h"
#include "library/lesson_library.h"
#include "window/design/form1.h"

namespace sundrel::testing {
namespace {

// An element at 10,20 that is 100 wide and 16 high, black on white in size 9, gives "10,20 100x16
// fore 0 back 16777215 font 9".
QString Place(const ControlProperties& element) {
  return QStringLiteral("%1,%2 %3x%4 fore %5 back %6 font %7")
      .arg(element.Left())
      .arg(element.Top())
      .arg(element.Width())
      .arg(element.Height())
      .arg(element.ForeColor())
      .arg(element.BackColor())
      .arg(element.FontSize());
}

void Add(std::vector<QString>& lines, const QString& name, int i, const QString& what) {
  // `what` is filled in last, so a "%1" in a control's text is not taken for a place to fill.
  lines.push_back(QStringLiteral("%1(%2) %3").arg(name).arg(i).arg(what));
}

// The shown elements of an array.
template <typename Array, typename Describe>
void AddArray(std::vector<QString>& lines, Array& array, const QString& name, Describe describe) {
  // Element 0 is left out. Lines keep the array's own index, so with element 2 hidden the list
  // goes from 1 to 3. Exists is asked before the element is touched, as an index below Count() may
  // have none.
  for (int i = 1; i < array.Count(); ++i) {
    if (array.Exists(i) && array(i).Visible()) Add(lines, name, i, describe(array(i)) + u' ' + Place(array(i)));
  }
}

}  // namespace

std::vector<QString> PageSnapshot(App& app) {
  const SharedState& s = app.state;
  Form1& form = *app.Form1;
  std::vector<QString> lines;
  lines.push_back(QStringLiteral("sentences %1 tokens %2 current %3 counts %4 / %5")
                      .arg(s.AllSenCount)
                      .arg(s.AllWordCount)
                      .arg(s.f)
                      .arg(form.SenCountLabel->Caption(), form.WordCountLabel->Caption()));
  lines.push_back(QStringLiteral("current sentence: ") + form.SenEnglishTextLabel->Caption() + QStringLiteral(" / ") +
                  form.SenChineseLabel->Caption());
  // The records, which every panel and the save read.
  for (int i = 1; i <= s.AllSenCount; ++i) Add(lines, QStringLiteral("BasicLabel"), i, form.BasicLabel(i).Caption());
  const auto label = [](const DrawnLabel& l) {
    return QStringLiteral("'%1' style %2 auto %3 wrap %4").arg(l.Caption()).arg(l.BackStyle()).arg(l.AutoSize()).arg(l.WordWrap());
  };
  // Images add no text of their own: two snapshots compare where an image stands, not which
  // picture it shows.
  const auto image = [](const DrawnImage&) { return QString(); };
  const auto line = [](const DrawnLine& l) {
    return QStringLiteral("%1,%2-%3,%4 colour %5").arg(l.X1()).arg(l.Y1()).arg(l.X2()).arg(l.Y2()).arg(l.BorderColor());
  };
  // SamePage compares by position, so the order of these calls is part of the result: an element
  // shown in only one snapshot shifts the lines after it.
  AddArray(lines, form.AllWordTextLabel, QStringLiteral("AllWordTextLabel"), label);
  AddArray(lines, form.AllWordLine, QStringLiteral("AllWordLine"), line);
  AddArray(lines, form.EnglishTextLabel, QStringLiteral("EnglishTextLabel"), label);
  AddArray(lines, form.Text2, QStringLiteral("Text2"), [](const DrawnTextBox& box) { return box.Text(); });
  AddArray(lines, form.ChineseTextLabel, QStringLiteral("ChineseTextLabel"), label);
  AddArray(lines, form.ChinesePointLabel, QStringLiteral("ChinesePointLabel"), label);
  AddArray(lines, form.AllChineseLabel, QStringLiteral("AllChineseLabel"), label);
  AddArray(lines, form.SenNumLabel, QStringLiteral("SenNumLabel"), label);
  AddArray(lines, form.CharLabel, QStringLiteral("CharLabel"), label);
  AddArray(lines, form.Label3, QStringLiteral("Label3"), label);
  AddArray(lines, form.SenLine, QStringLiteral("SenLine"), line);
  AddArray(lines, form.HornImage, QStringLiteral("HornImage"), image);
  AddArray(lines, form.NoteImage, QStringLiteral("NoteImage"), image);
  AddArray(lines, form.KeyImage, QStringLiteral("KeyImage"), image);
  AddArray(lines, form.AllVoiceImage, QStringLiteral("AllVoiceImage"), image);
  return lines;
}

::testing::AssertionResult SamePage(const std::vector<QString>& shown, const std::vector<QString>& expected) {
  const auto [a, b] = std::mismatch(shown.begin(), shown.end(), expected.begin(), expected.end());
  if (a == shown.end() && b == expected.end()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the pages differ at line " << (a - shown.begin()) << ":\n  shown:    "
                                       << (a == shown.end() ? QStringLiteral("(nothing)") : *a).toStdString()
                                       << "\n  expected: "
                                       << (b == expected.end() ? QStringLiteral("(nothing)") : *b).toStdString();
}

std::vector<QString> PageFromFile(App& app) {
  SharedState& s = app.state;
  // Set before the load, so that the lesson opens again at the current sentence.
  s.SavedSenIndex = s.f;
  app.library().LoadData();
  return PageSnapshot(app);
}

}  // namespace sundrel::testing
