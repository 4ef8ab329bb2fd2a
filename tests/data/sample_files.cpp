/*
 * Turns the sample folder's files into text and records that tests can compare with fixed
 * expectations. A name as the program writes it becomes a path, the file behind it is read and
 * decoded, and the text is then split at its separators. A file that cannot be read or a text of
 * the wrong form gives nullopt, or an empty list where a plain vector is returned, so callers must
 * check before they loop.
 */
#include "data/sample_files.h"

#include <QFile>
#include <QRegularExpression>
#include <cctype>

#include "platform/text_files.h"
#include "build_paths.h"

namespace sundrel::sample {

const std::vector<ExpectedBook>& ExpectedBooks() {
  static const std::vector<ExpectedBook> books = {
      {"入门英语第一册", 3, 3, 12, true, false},
      {"日常口语", 2, 2, 10, true, true},
      {"情景英语第一册视频版", 2, 2, 5, true, false, true},
      {"我的笔记本", 10, 10, 0, false, false},
      {"[自建]课本1", 100, 1, 3, false, false},
      {"[自建]课本2", 100, 0, 0, false, false},
      {"[自建]课本3", 100, 1, 3, false, false},
  };
  return books;
}

QString ProgramPath(const QString& rel) {
  return QStringLiteral(SUNDREL_PROGRAM_DIR) + "/" + QString(rel).replace('\\', '/');
}

QString SourcePath(const QString& rel) { return QStringLiteral(SUNDREL_SOURCE_DIR) + "/" + rel; }

std::optional<QString> DocumentText(const QString& rel) { return ReadDocumentText(ProgramPath(rel)); }

std::optional<QString> PlainText(const QString& rel) {
  auto bytes = ReadFileBytes(ProgramPath(rel));
  if (!bytes) return std::nullopt;
  return DecodeGbk(*bytes);
}

std::optional<QStringList> Enclosed(const QString& text, QChar sep) {
  // The length check stops a lone separator from counting as both the opening and the closing one.
  // "^^" passes and gives one empty piece, not an empty list.
  if (text.size() < 2 || !text.startsWith(sep) || !text.endsWith(sep)) return std::nullopt;
  return text.mid(1, text.size() - 2).split(sep);
}

std::optional<QStringList> LessonRecords(const QString& text) {
  // An empty lesson is a single "*", which Enclosed would reject as too short.
  if (text == "*") return QStringList();
  return Enclosed(text, '*');
}

std::vector<LibraryEntry> LibraryEntries(const QString& text) {
  std::vector<LibraryEntry> entries;
  auto pieces = Enclosed(text, '$');
  if (!pieces) return entries;
  static const QRegularExpression entry_re(R"(^([^\[]+)\[([^\]]*)\](.*)$)");
  for (const QString& piece : *pieces) {
    auto m = entry_re.match(piece);
    // A piece without a headword and a bracketed phonetic is dropped silently; "cat[kAt]n. x"
    // gives "cat", "kAt" and "n. x".
    if (m.hasMatch()) entries.push_back({m.captured(1), m.captured(2), m.captured(3)});
  }
  return entries;
}

std::vector<std::pair<QChar, QChar>> PronTable() {
  std::vector<std::pair<QChar, QChar>> table;
  QFile file(SourcePath("data/sample/pron_table.txt"));
  if (!file.open(QIODevice::ReadOnly)) return table;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
    if (parts.size() < 3 || line.startsWith('#') || parts[0].size() != 1) continue;
    bool ok = false;
    // Two prefix characters are skipped and the rest is read as hex, so "U+0259" gives 0x0259.
    const uint code = parts[1].mid(2).toUInt(&ok, 16);
    if (ok) table.emplace_back(parts[0][0], QChar(static_cast<char16_t>(code)));
  }
  return table;
}

}  // namespace sundrel::sample
