// The developer's log: off by default; once a folder's category is turned on, a stand-in handed out
// for a missing array element and a file that cannot be read are reported with their names, and
// another folder's category leaves them unsaid.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/drawn_array.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/rich_text_box.h"
#include "platform/logging.h"
#include "platform/text_files.h"

namespace sundrel {
namespace {

// While it lives: debug output of the named categories on, and every message of a "sundrel."
// category collected as "category: message". The test programs run with
// QT_LOGGING_RULES="*.debug=false", which outranks QLoggingCategory::setFilterRules, so the
// categories are turned on by a filter, as the registry applies it to every category.
class CollectedLog {
 public:
  explicit CollectedLog(QList<QByteArray> categories) {
    On() = std::move(categories);
    previousFilter_ = QLoggingCategory::installFilter(&CollectedLog::Filter);
    previousHandler_ = qInstallMessageHandler(&CollectedLog::Collect);
  }
  ~CollectedLog() {
    qInstallMessageHandler(previousHandler_);
    On().clear();
    QLoggingCategory::installFilter(previousFilter_);
    Lines().clear();
  }

  static QStringList& Lines() {
    static QStringList lines;
    return lines;
  }
  static std::string Text() { return Lines().join(u'\n').toStdString(); }

 private:
  static QList<QByteArray>& On() {
    static QList<QByteArray> on;
    return on;
  }
  static void Filter(QLoggingCategory* category) {
    if (previousFilter_) previousFilter_(category);
    if (On().contains(QByteArray(category->categoryName()))) category->setEnabled(QtDebugMsg, true);
  }
  static void Collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
    const QLatin1String name(context.category ? context.category : "");
    if (name.startsWith(QLatin1String("sundrel."))) Lines() << name + QStringLiteral(": ") + message;
  }

  inline static QLoggingCategory::CategoryFilter previousFilter_ = nullptr;
  QtMessageHandler previousHandler_ = nullptr;
};

TEST(LoggingTest, CategoriesAreOffByDefault) {
  EXPECT_FALSE(lcPlatform().isDebugEnabled());
  EXPECT_STREQ(lcPlatform().categoryName(), "sundrel.platform");
}

TEST(LoggingTest, StandInsForMissingElementsAreReported) {
  CollectedLog log({"sundrel.platform"});
  ASSERT_TRUE(lcPlatform().isDebugEnabled());

  PictureBox panel(nullptr, QStringLiteral("Panel"));
  ControlArray<Label> labels(QStringLiteral("Label1"));
  labels.Add(0, &panel);
  labels(0).SetCaption(QStringLiteral("present"));
  EXPECT_TRUE(CollectedLog::Lines().isEmpty()) << CollectedLog::Text();

  labels(167).SetCaption(QStringLiteral("lost"));
  DrawnArray<DrawnLabel> words(QStringLiteral("AllWordTextLabel"));
  words(4).SetCaption(QStringLiteral("lost"));

  ASSERT_EQ(CollectedLog::Lines().size(), 2) << CollectedLog::Text();
  const QString& control = CollectedLog::Lines().at(0);
  EXPECT_TRUE(control.startsWith(QStringLiteral("sundrel.platform: "))) << CollectedLog::Text();
  EXPECT_TRUE(control.contains(QStringLiteral("\"Label1\" 167"))) << CollectedLog::Text();
  const QString& drawn = CollectedLog::Lines().at(1);
  EXPECT_TRUE(drawn.contains(QStringLiteral("\"AllWordTextLabel\" 4"))) << CollectedLog::Text();
}

TEST(LoggingTest, MissingFilesAreReportedWithTheirPath) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString missing = QDir(dir.path()).filePath(QStringLiteral("SetFile.dat"));
  struct Case {
    const char* what;
    bool (*read)(const QString& path);
  };
  const Case cases[] = {
      {"plain text", [](const QString& path) { return ReadPlainText(path).has_value(); }},
      {"document", [](const QString& path) { return ReadDocumentText(path).has_value(); }},
      {"rich-text box", [](const QString& path) { return RichTextBox(nullptr, QStringLiteral("R")).LoadFile(path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CollectedLog log({"sundrel.platform"});
    EXPECT_FALSE(c.read(missing));
    ASSERT_EQ(CollectedLog::Lines().size(), 1) << CollectedLog::Text();
    EXPECT_TRUE(CollectedLog::Lines().at(0).contains(missing)) << CollectedLog::Text();
  }
}

// A value a property does not take leaves the control as it was; the log names the control and
// what it refused, and an accepted value says nothing.
TEST(LoggingTest, RefusedPropertyValuesAreReported) {
  PictureBox panel(nullptr, QStringLiteral("Panel"));
  Label label(&panel, QStringLiteral("Caption"));
  CommandButton button(&panel, QStringLiteral("Go"));
  CheckBox check(&panel, QStringLiteral("Tick"));
  DrawnArray<DrawnLabel> words(QStringLiteral("Word"));
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* control;
  };
  const Case cases[] = {
      {"negative width", [&] { label.SetWidth(-15); }, "\"Caption\""},
      {"negative height", [&] { label.SetHeight(-1); }, "\"Caption\""},
      {"colour out of range", [&] { label.SetBackColor(0x1000000); }, "\"Caption\""},
      {"font size 0", [&] { label.SetFont(FontSpec{QStringLiteral("Arial"), 0}); }, "\"Caption\""},
      {"button style 2", [&] { button.SetStyle(2); }, "\"Go\""},
      {"check value 3", [&] { check.SetValue(3); }, "\"Tick\""},
      {"alignment 5", [&] { words(0).SetAlignment(5); }, "\"Word\" 0"},
  };
  words.Add(0, &panel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CollectedLog log({"sundrel.platform"});
    const float width = label.Width();
    c.set();
    EXPECT_EQ(label.Width(), width);
    ASSERT_EQ(CollectedLog::Lines().size(), 1) << CollectedLog::Text();
    EXPECT_TRUE(CollectedLog::Lines().at(0).contains(QLatin1String("refused"))) << CollectedLog::Text();
    EXPECT_TRUE(CollectedLog::Lines().at(0).contains(QLatin1String(c.control))) << CollectedLog::Text();
  }
  CollectedLog log({"sundrel.platform"});
  label.SetWidth(600);
  button.SetStyle(1);
  words(0).SetAlignment(2);
  EXPECT_TRUE(CollectedLog::Lines().isEmpty()) << CollectedLog::Text();
}

TEST(LoggingTest, AnotherFoldersRuleLeavesThePlatformQuiet) {
  CollectedLog log({"sundrel.library"});
  ControlArray<Label> labels(QStringLiteral("Label1"));
  labels(3).SetCaption(QStringLiteral("lost"));
  EXPECT_FALSE(ReadPlainText(QStringLiteral("/no/such/folder/file.txt")).has_value());
  EXPECT_TRUE(CollectedLog::Lines().isEmpty()) << CollectedLog::Text();
}

}  // namespace
}  // namespace sundrel
