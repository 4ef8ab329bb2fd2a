#include "data/sample_files.h"

#include <QFile>
#include <QRegularExpression>
#include <cctype>

#include "platform/text_files.h"

namespace sundrel::sample {

const std::vector<ExpectedBook>& ExpectedBooks() {
  static const std::vector<ExpectedBook> books = {
      {"入门英语第一册", 3, 3, 12, true, false},
      {"日常口语", 2, 2, 10, true, true},
      {"我的笔记本", 10, 10, 0, false, false},
      {"[自建]课本1", 100, 1, 3, false, false},
      {"[自建]课本2", 100, 0, 0, false, false},
      {"[自建]课本3", 100, 0, 0, false, false},
  };
  return books;
}

QString ProgramPath(const QString& rel) {
  return QStringLiteral(SUNDREL_PROGRAM_DIR) + "/" + QString(rel).replace('\\', '/');
}

QString SourcePath(const QString& rel) { return QStringLiteral(SUNDREL_SOURCE_DIR) + "/" + rel; }

namespace {

// A reader of the one rich-text form the folder is written in, for as long as the program's
// reader cannot decode it: destinations skipped, \'hh bytes in code page 936, \uN with one
// fallback character, \par, escaped braces and backslash, the final paragraph mark dropped.
QString ReadRtfForTest(const QByteArray& bytes) {
  QByteArray out;  // GB18030 bytes
  int depth = 0;
  int skip_below = -1;  // inside a destination while depth >= skip_below
  for (qsizetype i = 0; i < bytes.size();) {
    const char c = bytes[i];
    if (c == '{') {
      ++depth;
      ++i;
      static const QList<QByteArray> destinations = {"\\fonttbl", "\\colortbl", "\\stylesheet", "\\info",
                                                     "\\*"};
      for (const auto& d : destinations) {
        if (skip_below < 0 && bytes.mid(i, d.size()) == d) skip_below = depth;
      }
      continue;
    }
    if (c == '}') {
      if (skip_below >= 0 && depth == skip_below) skip_below = -1;
      --depth;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    const bool keep = skip_below < 0;
    if (c != '\\') {
      if (keep) out += c;
      ++i;
      continue;
    }
    const char n = i + 1 < bytes.size() ? bytes[i + 1] : '\0';
    if (n == '\\' || n == '{' || n == '}') {
      if (keep) out += n;
      i += 2;
    } else if (n == '\'') {
      if (keep) out += static_cast<char>(bytes.mid(i + 2, 2).toInt(nullptr, 16));
      i += 4;
    } else {
      qsizetype j = i + 1;
      while (j < bytes.size() && std::isalpha(static_cast<unsigned char>(bytes[j]))) ++j;
      const QByteArray word = bytes.mid(i + 1, j - i - 1);
      qsizetype k = j;
      if (k < bytes.size() && (bytes[k] == '-' || std::isdigit(static_cast<unsigned char>(bytes[k])))) ++k;
      while (k < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[k]))) ++k;
      const QByteArray number = bytes.mid(j, k - j);
      if (k < bytes.size() && bytes[k] == ' ') ++k;
      if (keep && word == "par") out += '\n';
      if (keep && word == "tab") out += '\t';
      if (keep && word == "u") {
        int unit = number.toInt();
        if (unit < 0) unit += 0x10000;
        out += EncodeGbk(QString(QChar(static_cast<char16_t>(unit))));
        if (k < bytes.size()) ++k;  // the fallback character
      }
      i = k;
    }
  }
  QString text = DecodeGbk(out);
  if (text.endsWith('\n')) text.chop(1);
  return text;
}

}  // namespace

std::optional<QString> DocumentText(const QString& rel) {
  const QString path = ProgramPath(rel);
  auto text = ReadDocumentText(path);
  if (text && text->startsWith("{\\rtf")) {
    // The program's rich-text reader is still a placeholder that returns the document itself.
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return ReadRtfForTest(*bytes);
  }
  return text;
}

std::optional<QString> PlainText(const QString& rel) {
  auto bytes = ReadFileBytes(ProgramPath(rel));
  if (!bytes) return std::nullopt;
  return DecodeGbk(*bytes);
}

std::optional<QStringList> Enclosed(const QString& text, QChar sep) {
  if (text.size() < 2 || !text.startsWith(sep) || !text.endsWith(sep)) return std::nullopt;
  return text.mid(1, text.size() - 2).split(sep);
}

std::optional<QStringList> LessonRecords(const QString& text) {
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
    const uint code = parts[1].mid(2).toUInt(&ok, 16);
    if (ok) table.emplace_back(parts[0][0], QChar(static_cast<char16_t>(code)));
  }
  return table;
}

}  // namespace sundrel::sample
