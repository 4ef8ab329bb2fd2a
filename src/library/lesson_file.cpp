#include "library/lesson_file.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/data_root.h"
#include "platform/text_files.h"

namespace sundrel::lesson {

namespace {

// The index of the first `c` of `text` at or after `from`; -1 when there is none. For the short
// texts of a record, its fields and its pieces, which a lesson's load looks through hundreds of
// thousands of times: QStringView::indexOf takes a character as a text to search for.
qsizetype Find(QStringView text, QChar c, qsizetype from = 0) {
  if (from < 0 || from >= text.size()) return -1;
  const auto found = std::find(text.begin() + from, text.end(), c);
  return found == text.end() ? -1 : found - text.begin();
}

}  // namespace

// ---- LessonFile -----------------------------------------------------------

int SentenceCount(QStringView lessonText) {
  const qsizetype stars = lessonText.count(kRecordSeparator);
  return stars > 0 ? static_cast<int>(stars - 1) : 0;
}

QStringList SplitRecords(QStringView lessonText) {
  QStringList records;
  qsizetype start = lessonText.indexOf(kRecordSeparator);
  if (start < 0) return records;
  records.reserve(lessonText.count(kRecordSeparator));
  for (;;) {
    const qsizetype end = lessonText.indexOf(kRecordSeparator, start + 1);
    if (end < 0) break;
    records.append(lessonText.sliced(start + 1, end - start - 1).toString());
    start = end;
  }
  return records;
}

QString JoinRecords(const QStringList& records) {
  qsizetype length = 1;
  for (const QString& record : records) length += record.size() + 1;
  QString text;
  text.reserve(length);
  text.append(kRecordSeparator);
  for (const QString& record : records) {
    text.append(record);
    text.append(kRecordSeparator);
  }
  return text;
}

int NewWordCount(QStringView lessonText) { return static_cast<int>(lessonText.count(kNewWordMark)); }

std::optional<QString> LessonFilePath(const DataRoot& root, const QString& book, int lessonIndex) {
  if (lessonIndex < 1) return std::nullopt;
  return root.Under({QStringLiteral("Book"), book, QString::number(lessonIndex) + QStringLiteral(".dat")});
}

std::optional<QString> ReadLessonFile(const QString& path, bool* whole) { return ReadDocumentText(path, whole); }

QString DamagedOriginalPath(const QString& path, int n) {
  const QFileInfo file(path);
  const QString mark = n <= 1 ? QStringLiteral(" (损坏的原文件)") : QStringLiteral(" (损坏的原文件 %1)").arg(n);
  return file.path() + u'/' + file.completeBaseName() + mark + u'.' + file.suffix();
}

namespace {

// The damaged file's bytes under the first name of DamagedOriginalPath that is free: an earlier
// damaged original beside it is never written over.
bool KeepDamagedOriginal(const QString& path, const QByteArray& bytes) {
  constexpr int kNames = 100;
  for (int n = 1; n <= kNames; ++n) {
    const QString kept = DamagedOriginalPath(path, n);
    if (QFileInfo::exists(kept)) continue;
    return WriteFileAtomic(kept, bytes);
  }
  return false;
}

}  // namespace

bool SaveLessonFile(const QString& path, const QString& lessonText, std::optional<FileStamp>* written) {
  // A file that does not read whole (cut short, or no lesson text at all) holds bytes the lesson
  // in memory lacks: they are kept beside it before it is replaced, or it is not replaced.
  if (QFileInfo::exists(path)) {
    const auto bytes = ReadFileBytes(path);
    if (bytes && !DocumentReadsWhole(*bytes) && !KeepDamagedOriginal(path, *bytes)) return false;
  }
  return SaveDocumentRtf(path, lessonText, written);
}

QString NormalisedLessonText(QString text) {
  // A character search is much faster than a text search: the marks are looked for first.
  if (text.contains(u'？')) text.replace(QStringLiteral("^？^"), QStringLiteral("^?^"));
  if (text.contains(u'。')) text.replace(QStringLiteral("^。^"), QStringLiteral("^.^"));
  if (text.contains(u'￥')) text.replace(u'￥', u'＄');
  text.replace(QStringLiteral("^   ^"), QStringLiteral("^, ^"));
  return text;
}

QString CompletedRecord(const QString& record) {
  static const QString kCompletion(13, kFieldSeparator);
  // A record with all seventeen fields is complete even without an empty run (a passed sentence
  // with a speaker and a score): appending there would push its key mark "@#" off the end. One
  // pass counts the "#" and looks for a run of seven.
  constexpr int kRun = 7;
  int separators = 0;
  int run = 0;
  for (const QChar c : record) {
    if (c != kFieldSeparator) {
      run = 0;
      continue;
    }
    ++separators;
    if (++run == kRun) return record;
  }
  if (separators >= 16) return record;
  return record + kCompletion;
}

// ---- LessonTitleList and ResultsFile --------------------------------------

std::optional<QStringList> ParseTitleList(const QString& listText) {
  // A list saved as plain text by an editor ends in a line break, or in blanks: they follow the
  // last "^" and are no title.
  QString text = listText;
  while (!text.isEmpty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ')) text.chop(1);
  if (text.size() < 2 || !text.endsWith(kPieceSeparator)) return std::nullopt;
  QStringList titles;
  qsizetype p = 0;
  while (p < text.size() - 1) {
    const qsizetype q = text.indexOf(kPieceSeparator, p + 1);
    titles << text.mid(p + 1, q - p - 1);  // q exists: the text ends with "^"
    p = q;
  }
  return titles;
}

std::vector<std::pair<qsizetype, qsizetype>> ResultsEntrySpans(QStringView text) {
  std::vector<std::pair<qsizetype, qsizetype>> spans;
  qsizetype at = 0;
  while (at < text.size() - 1) {
    qsizetype next = text.indexOf(kPieceSeparator, at + 1);
    if (next < 0) next = text.size();
    spans.emplace_back(at + 1, next - at - 1);
    at = next;
  }
  return spans;
}

QStringList ResultsEntries(const QString& text) {
  QStringList entries;
  for (const auto& [start, length] : ResultsEntrySpans(text)) entries << text.mid(start, length);
  return entries;
}

// ---- SentenceRecord -------------------------------------------------------

std::vector<qsizetype> SeparatorPositions(QStringView record, int n) {
  std::vector<qsizetype> positions(n > 0 ? n : 0, 0);
  qsizetype from = 0;
  for (int j = 0; j < n; ++j) {
    const qsizetype at = Find(record, kFieldSeparator, from);
    if (at < 0) break;
    positions[j] = at + 1;
    from = at + 1;
  }
  return positions;
}

namespace {

// 0-based index of the j-th "#" (j from 1); -1 when absent. j = 0 gives -1, the
// position "before" the record, so that field 1 starts at index 0.
struct FieldBounds {
  qsizetype begin;  // index of the field's first character
  qsizetype end;    // index of the "#" that ends it
};

std::optional<FieldBounds> LocateField(QStringView record, int k) {
  if (k < 1) return std::nullopt;
  qsizetype before = -1;
  qsizetype at = -1;
  for (int j = 1; j <= k; ++j) {
    before = at;
    at = Find(record, kFieldSeparator, at + 1);
    if (at < 0) return std::nullopt;
  }
  return FieldBounds{before + 1, at};
}

// The texts one after the other, in one allocation.
QString Concat(std::initializer_list<QStringView> parts) {
  qsizetype length = 0;
  for (QStringView part : parts) length += part.size();
  QString out;
  out.reserve(length);
  for (QStringView part : parts) out.append(part);
  return out;
}

QString ReplaceCharacters(QStringView text, bool wordParts) {
  QString out = text.toString();
  for (QChar& c : out) {
    switch (c.unicode()) {
      case u'*': c = QChar(u'＊'); break;
      case u'#': c = QChar(u'＃'); break;
      case u'~': c = QChar(u'～'); break;
      case u'^': if (wordParts) c = QChar(u'＾'); break;
      case u'$': if (wordParts) c = QChar(u'＄'); break;
      default: break;
    }
  }
  return out;
}

}  // namespace

std::optional<QString> Field(QStringView record, int k) {
  const auto bounds = LocateField(record, k);
  if (!bounds) return std::nullopt;
  return record.sliced(bounds->begin, bounds->end - bounds->begin).toString();
}

QString ReplaceField(QStringView record, int k, QStringView content) {
  const auto bounds = LocateField(record, k);
  if (!bounds) return record.toString();
  return Concat({record.first(bounds->begin), SafeFieldText(content), record.sliced(bounds->end)});
}

QString WriteNote(QStringView record, QStringView note, QStringView doneFlag) {
  const auto field5 = LocateField(record, 5);
  const auto field6 = LocateField(record, 6);
  if (!field5 || !field6) return record.toString();
  return Concat({record.first(field5->begin), SafeFieldText(note), QStringView(u"#"), SafeFieldText(doneFlag),
                 record.sliced(field6->end)});
}

QString SafeFieldText(QStringView typed) { return ReplaceCharacters(typed, false); }

QString SafeWordText(QStringView typed) { return ReplaceCharacters(typed, true); }

bool IsKeySentence(QStringView record) { return record.endsWith(kKeyMark); }

QString SetKeyMark(QStringView record) {
  if (IsKeySentence(record)) return record.toString();
  return Concat({record, kKeyMark});
}

QString ClearKeyMark(QStringView record) {
  if (!IsKeySentence(record)) return record.toString();
  return record.chopped(kKeyMark.size()).toString();
}

bool HasNoRecording(QStringView record) { return record.contains(kNoRecording); }

std::optional<NotebookSource> FindNotebookSource(QStringView record) {
  // The tail is read from the end, so a "~" in the Chinese or the note ("3~5岁") is no source.
  QStringView rest = record.endsWith(kKeyMark) ? record.chopped(kKeyMark.size()) : record;
  if (!rest.endsWith(kFieldSeparator)) return std::nullopt;
  rest.chop(1);
  const qsizetype tilde = rest.lastIndexOf(kSourceSeparator);
  if (tilde < 0 || rest.sliced(tilde + 1).contains(kFieldSeparator)) return std::nullopt;
  const qsizetype hashBefore = rest.first(tilde).lastIndexOf(kFieldSeparator);
  if (hashBefore < 0) return std::nullopt;
  return NotebookSource{rest.sliced(hashBefore + 1, tilde - hashBefore - 1).toString(),
                        rest.sliced(tilde + 1).toString()};
}

QString NotebookCopy(QStringView record, QStringView book, int lessonIndex) {
  const bool key = IsKeySentence(record);
  const QStringView source = key ? record.chopped(kKeyMark.size()) : record;
  return Concat({source, u"#", SafeFieldText(book), u"~", QString::number(lessonIndex), u"#",
                 key ? kKeyMark : QStringView()});
}

// ---- WordToken ------------------------------------------------------------

std::vector<QStringView> PieceViews(QStringView englishField) {
  std::vector<QStringView> pieces;
  qsizetype start = Find(englishField, kPieceSeparator);
  if (start < 0) return pieces;
  for (;;) {
    const qsizetype end = Find(englishField, kPieceSeparator, start + 1);
    if (end < 0) break;
    pieces.push_back(englishField.sliced(start + 1, end - start - 1));
    start = end;
  }
  return pieces;
}

QStringList Pieces(QStringView englishField) {
  QStringList pieces;
  const std::vector<QStringView> views = PieceViews(englishField);
  pieces.reserve(static_cast<qsizetype>(views.size()));
  for (QStringView piece : views) pieces.append(piece.toString());
  return pieces;
}

bool IsWordToken(QStringView piece) { return Find(piece, kPartSeparator) >= 0; }

QStringList Words(QStringView englishField) {
  QStringList words;
  for (QString& piece : Pieces(englishField))
    if (IsWordToken(piece)) words.append(std::move(piece));
  return words;
}

std::array<QString, kWordTokenParts> WordTokenParts(QStringView piece) {
  std::array<QString, kWordTokenParts> parts;
  qsizetype start = 0;
  for (int k = 0; k < kWordTokenParts - 1; ++k) {
    const qsizetype end = piece.indexOf(kPartSeparator, start);
    if (end < 0) {
      parts[k] = piece.sliced(start).toString();
      return parts;
    }
    parts[k] = piece.sliced(start, end - start).toString();
    start = end + 1;
  }
  parts[kWordTokenParts - 1] = piece.sliced(start).toString();
  return parts;
}

QStringView ShownText(QStringView piece) {
  const qsizetype end = Find(piece, kPartSeparator);
  return end < 0 ? piece : piece.first(end);
}

QString DisplayedWord(QStringView piece) { return ShownText(piece).toString(); }

bool IsNewWord(QStringView piece) { return WordTokenParts(piece)[2] == kNewWordMark; }

QString MakeWordToken(QStringView surface, QStringView base, bool newWord) {
  return Concat({u"^", SafeWordText(surface), u"$", SafeWordText(base), u"$", newWord ? kNewWordMark : QStringView(),
                 u"$$$$^"});
}

}  // namespace sundrel::lesson
