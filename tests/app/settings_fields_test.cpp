// The settings fields: the built-in defaults a "0" stands for, the record of a new installation
// that fills a missing or short settings file, and the rule each field is read and written by.

#include "app/settings_fields.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/fake_platform.h"
#include "platform/text_files.h"
#include "support/program_folder.h"
#include "build_paths.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

SettingsDefaultContext Context() {
  SettingsDefaultContext context;
  context.dpiRatio = 0.8f;
  context.wordColor = 255;
  context.today = QDate(2024, 6, 7);
  context.screenWidth = 19200;
  context.screenHeight = 10800;
  context.taskbarHeight = 600;
  context.windowWidth = 11760;
  context.windowHeight = 8160;
  return context;
}

TEST(SettingsFieldsTest, OnlyTheExactZeroOfAFieldWithADefaultIsReplaced) {
  struct Case {
    int field;
    const char* text;
    std::optional<QString> expected;
  };
  const Case cases[] = {
      {110, "0", "1"},
      {113, "0", QString::fromUtf8("[自建]课本1")},
      {115, "0", QString::fromUtf8("[自建]课本1")},
      {116, "0", QString::fromUtf8("[自建]课本2")},
      {117, "0", QString::fromUtf8("[自建]课本3")},
      {122, "0", "1"},
      {135, "0", "90"},
      {137, "0", "True"},
      {139, "0", "255"},      // the current new-word colour
      {86, "0", "2024-6-7"},  // today, with "-" for "/"
      {130, "0", "11760"},    // 14700 twips at 0.8
      {131, "0", "8160"},     // 10200 twips at 0.8
      {128, "0", "3720"},     // (19200 - 11760) / 2
      {129, "0", "1020"},     // (10800 - 600) / 2 - 8160 / 2
      // Not the exact text "0": a value like any other.
      {110, "00", std::nullopt},
      {115, " 0", std::nullopt},
      {115, "", std::nullopt},
      {122, "0.0", std::nullopt},
      {135, "95", std::nullopt},
      // "0" in a field without a default is an ordinary value.
      {0, "0", std::nullopt},
      {111, "0", std::nullopt},
      {118, "0", std::nullopt},
      {138, "0", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsFieldDefault(c.field, QString::fromUtf8(c.text), Context()), c.expected)
        << "field " << c.field << " text '" << c.text << "'";
  }
}

TEST(SettingsFieldsTest, BuiltInRecordIsTheSampleFoldersSettingsFile) {
  const QString sample = QDir(QStringLiteral(SUNDREL_PROGRAM_DIR)).filePath("SETTING/SetFile.dat");
  const auto text = ReadDocumentText(sample);
  ASSERT_TRUE(text) << sample.toStdString();
  EXPECT_EQ(*text, SettingsRecord::Build(DefaultSettingsValues()));
  // The master table lists every field in order.
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k) EXPECT_EQ(SettingsFields()[k].number, k);
}

// Each row is the one place of its field: the built-in record is the rows' shipped values, each
// back in its own place when the record is read; the table the build writes the sample folder's
// record from lists the rows as they are; a field has a built-in default exactly when its row
// gives one.
TEST(SettingsFieldsTest, TheBuiltInRecordAndTheSampleTableAreMadeFromTheRows) {
  const SettingsRecord record(SettingsRecord::Build(DefaultSettingsValues()));
  EXPECT_EQ(record.SeparatorCount(), SettingsRecord::kFieldCount);
  for (const SettingsField& field : SettingsFields()) {
    EXPECT_EQ(record.Field(field.number), QString::fromUtf8(field.shipped)) << "field " << field.number;
  }

  QFile table(QStringLiteral(SUNDREL_SETTINGS_TABLE));
  ASSERT_TRUE(table.open(QIODevice::ReadOnly)) << SUNDREL_SETTINGS_TABLE;
  QStringList lines = QString::fromUtf8(table.readAll()).split(u'\n');
  ASSERT_EQ(lines.takeLast(), QString()) << "the last line ends";
  lines.removeIf([](const QString& line) { return line.startsWith(u'#'); });
  ASSERT_EQ(lines.size(), SettingsRecord::kFieldCount);
  for (const SettingsField& field : SettingsFields()) {
    EXPECT_EQ(lines[field.number], QStringLiteral("%1 | %2 | %3")
                                       .arg(field.number)
                                       .arg(QString::fromUtf8(field.shipped), QString::fromUtf8(field.holds)));
  }

  std::vector<int> defaults;
  for (int k = -1; k <= SettingsRecord::kFieldCount; ++k) {
    if (!HasSettingsFieldDefault(k)) continue;
    defaults.push_back(k);
    EXPECT_TRUE(SettingsFieldDefault(k, QStringLiteral("0"), Context())) << "field " << k;
  }
  EXPECT_EQ(defaults, (std::vector<int>{86, 110, 113, 115, 116, 117, 122, 128, 129, 130, 131, 135, 137, 139}));
  EXPECT_EQ(SettingsFieldDefault(86, QStringLiteral("0"), SettingsDefaultContext{}), std::nullopt)
      << "no date known: the \"0\" stays";
}

TEST(SettingsFieldsTest, MissingFieldsComeFromTheBuiltInRecordInTheirOwnPlaces) {
  const auto& defaults = DefaultSettingsValues();
  struct Case {
    const char* text;
    std::vector<std::pair<int, QString>> expected;
  };
  const Case cases[] = {
      // No file: every field is the default.
      {"", {{0, defaults[0]}, {2, defaults[2]}, {115, defaults[115]}, {151, defaults[151]}}},
      // Two fields and an unclosed third: the third is no field of the file.
      {"9/4/7", {{0, "9"}, {1, "4"}, {2, defaults[2]}, {86, defaults[86]}}},
      // Empty fields of the file stay empty; only the missing ones are filled.
      {"//", {{0, ""}, {1, ""}, {2, defaults[2]}}},
  };
  for (const Case& c : cases) {
    const SettingsRecord record = CompleteSettingsRecord(SettingsRecord(QString::fromUtf8(c.text)));
    EXPECT_EQ(record.SeparatorCount(), SettingsRecord::kFieldCount) << c.text;
    for (const auto& [field, value] : c.expected)
      EXPECT_EQ(record.Field(field), value) << c.text << " " << field;
  }
  // A whole record is kept as it is, with whatever follows its last field.
  const QString whole = SettingsRecord::Build(DefaultSettingsValues()) + "tail";
  EXPECT_EQ(CompleteSettingsRecord(SettingsRecord(whole)).Text(), whole);
}

// Every field with a rule of the table goes into its place and comes back out of it by that one
// rule: all fields are read first, so two fields sharing a place, a field written from another's
// place or in another form than it is read in shows as a field that does not come back.
TEST(SettingsFieldsTest, EveryFieldIsWrittenByTheRuleItIsReadBy) {
  const ProgramFolder folder = ProgramFolder::CopyOfSample();
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  using Rule = SettingsRule;
  auto sample = [](const SettingsField& field) -> QString {
    const int k = field.number;
    switch (field.rule) {
      case Rule::WholeNumber: return QString::number(3 + k);
      case Rule::Number: return QString::number(k) + QStringLiteral(".5");
      case Rule::Text: return QStringLiteral("text %1").arg(k);
      case Rule::Truth:
      case Rule::Mark: return k % 2 ? QStringLiteral("True") : QStringLiteral("False");
      case Rule::FontName: return QStringLiteral("Font %1").arg(k);
      case Rule::FontSize:
      case Rule::LeadingFontSize: return QString::number(k / 8.0);
      case Rule::CoverColour:
      case Rule::PageColour: return QString::number(65536 * k + 3);
      case Rule::Top: return QString::number(-15 * k);
      case Rule::Counter: return QString::number(10 * k);
      case Rule::Interval: return QString::number(1000 + k);
      case Rule::Slot: return QStringLiteral("slot %1").arg(k);
      case Rule::Kept:
      case Rule::Own: break;
    }
    return QString();
  };
  std::vector<int> own;
  for (const SettingsField& field : SettingsFields()) {
    if (field.rule == Rule::Own || field.rule == Rule::Kept) {
      own.push_back(field.number);
      continue;
    }
    EXPECT_TRUE(ReadSettingsField(app, field, sample(field))) << "field " << field.number;
  }
  for (const SettingsField& field : SettingsFields()) {
    if (field.rule == Rule::Own || field.rule == Rule::Kept) continue;
    EXPECT_EQ(SettingsFieldText(app, field).value_or(QStringLiteral("<none>")).toStdString(),
              sample(field).toStdString())
        << "field " << field.number;
  }
  // The fields with rules of their own: each read into one place and written from another, or
  // by a rule only it has.
  EXPECT_EQ(own, (std::vector<int>{33, 41, 55, 67, 79, 86, 104, 105, 138}));
}

}  // namespace
}  // namespace sundrel
