#include "app/settings_record.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/text_files.h"

namespace sundrel {
namespace {

std::array<QString, SettingsRecord::kFieldCount> SampleValues() {
  std::array<QString, SettingsRecord::kFieldCount> values;
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k) values[k] = QString::number(k * 7);
  values[89] = QString::fromUtf8("微软雅黑");
  values[109] = QString::fromUtf8("时态\\一般现在时");
  values[113] = values[115] = QString::fromUtf8("[自建]课本1");
  values[116] = QString::fromUtf8("[自建]课本2");
  values[117] = QString::fromUtf8("[自建]课本3");
  values[137] = "True";
  values[141] = QString();
  return values;
}

TEST(SettingsRecordTest, BuiltRecordGivesBackEveryField) {
  const auto values = SampleValues();
  const QString text = SettingsRecord::Build(values);
  EXPECT_TRUE(text.startsWith("0/7/14/"));
  EXPECT_TRUE(text.endsWith("1057/"));  // field 151, then its "/"
  const SettingsRecord record(text);
  EXPECT_EQ(record.SeparatorCount(), SettingsRecord::kFieldCount);
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k) EXPECT_EQ(record.Field(k), values[k]) << k;
  EXPECT_EQ(record.Field(-1), std::nullopt);
  EXPECT_EQ(record.Field(152), std::nullopt);
  // The positions of the separators around field 5 (read again after start-up).
  // "0/7/14/21/28/35/...": p5 = 13, p6 = 16.
  EXPECT_EQ(record.SeparatorPosition(5), 13);
  EXPECT_EQ(record.SeparatorPosition(6), 16);
  EXPECT_EQ(record.Field(5), text.mid(record.SeparatorPosition(5),
                                      record.SeparatorPosition(6) - record.SeparatorPosition(5) - 1));
}

TEST(SettingsRecordTest, SeparatorsAndShortRecords) {
  // Two "/" in a row: the empty text.
  const SettingsRecord gaps(QStringLiteral("a//c/"));
  EXPECT_EQ(gaps.Field(0), "a");
  EXPECT_EQ(gaps.Field(1), "");
  EXPECT_EQ(gaps.Field(2), "c");
  // A short record: the fields it does not close are absent, not taken from
  // another field's place.
  EXPECT_EQ(gaps.Field(3), std::nullopt);
  EXPECT_EQ(gaps.Field(151), std::nullopt);
  EXPECT_EQ(gaps.SeparatorPosition(3), 5);
  EXPECT_EQ(gaps.SeparatorPosition(4), 0);
  EXPECT_EQ(SettingsRecord(QStringLiteral("x/tail without separator")).Field(1), std::nullopt);
  EXPECT_EQ(SettingsRecord(QString()).Field(0), std::nullopt);

  // What follows the 152nd "/" is ignored.
  QString text = SettingsRecord::Build(SampleValues());
  const SettingsRecord longer(text + "extra/more/\n");
  EXPECT_EQ(longer.SeparatorCount(), SettingsRecord::kFieldCount);
  EXPECT_EQ(longer.Field(151), "1057");

  // A value holding "/" (a date) is written with "-" and shifts nothing.
  auto values = SampleValues();
  values[79] = "2024/6/7";
  const SettingsRecord dated(SettingsRecord::Build(values));
  EXPECT_EQ(dated.Field(79), "2024-6-7");
  EXPECT_EQ(dated.Field(80), values[80]);
  EXPECT_EQ(dated.Field(151), values[151]);
}

// The record as the rich-edit control writes it (code page 936, a font table with a GBK
// font name, field 115 in GBK escapes, a final paragraph mark) and as plain GBK text.
// Field 114 is empty: two "/" in a row.
QByteArray RichRecord() {
  QByteArray rich =
      "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
      "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";
  for (int k = 0; k < 114; ++k) rich += QByteArray::number(k) + "/";
  rich += "/[\\'d7\\'d4\\'bd\\'a8]\\'bf\\'ce\\'b1\\'be1/";
  for (int k = 116; k < SettingsRecord::kFieldCount; ++k) rich += QByteArray::number(k) + "/";
  return rich + "\\par\r\n}\r\n";
}

QString PlainRecord() {
  QString text;
  for (int k = 0; k < 114; ++k) text += QString::number(k) + "/";
  text += QString::fromUtf8("/[自建]课本1/");
  for (int k = 116; k < SettingsRecord::kFieldCount; ++k) text += QString::number(k) + "/";
  return text;
}

TEST(SettingsRecordTest, PlainAndRichTextFilesGiveTheSameFields) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {{"rich.dat", RichRecord()}, {"plain.dat", EncodeGbk(PlainRecord())}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile file(dir.filePath(c.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    const auto text = ReadDocumentText(dir.filePath(c.name));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, PlainRecord());
    const SettingsRecord record(*text);
    EXPECT_EQ(record.SeparatorCount(), SettingsRecord::kFieldCount);
    EXPECT_EQ(record.Field(113), "113");
    EXPECT_EQ(record.Field(114), "");
    EXPECT_EQ(record.Field(115), QString::fromUtf8("[自建]课本1"));
    EXPECT_EQ(record.Field(116), "116");
    EXPECT_EQ(record.Field(151), "151");
  }

  // Saved by the program as rich text: the same record comes back.
  const QString built = SettingsRecord::Build(SampleValues());
  ASSERT_TRUE(SaveDocumentRtf(dir.filePath("SetFile.dat"), built));
  EXPECT_EQ(ReadDocumentText(dir.filePath("SetFile.dat")), built);
}

}  // namespace
}  // namespace sundrel
