/*
 * Locates one token's mark part by scanning for its delimiters, so that the query and the edit
 * share the same bounds and turn down the same pieces; an edit is made on a copy and `record`
 * stays unchanged.
 */
#include "modes/new_word_marks.h"

#include "library/lesson_file.h"

namespace sundrel::marks {

namespace {

struct MarkPart {
  qsizetype start = -1;  // the character after the token's second "$"
  qsizetype end = -1;    // the token's third "$", or its closing "^" when it has none
};

// In "^a$b$c$d^" piece 1 gives start 5 and end 6, the span of "c"; start equals end when the part
// is empty.
std::optional<MarkPart> FindMarkPart(const QString& record, int piece) {
  if (piece < 1) return std::nullopt;
  qsizetype open = -1;
  for (int n = 0; n < piece; ++n) {
    open = record.indexOf(u'^', open + 1);
    if (open < 0) return std::nullopt;
  }
  const qsizetype close = record.indexOf(u'^', open + 1);
  if (close < 0) return std::nullopt;
  const qsizetype first = record.indexOf(u'$', open + 1);
  if (first < 0 || first > close) return std::nullopt;
  const qsizetype second = record.indexOf(u'$', first + 1);
  if (second < 0 || second > close) return std::nullopt;
  qsizetype third = record.indexOf(u'$', second + 1);
  // A "$" past the closing "^" belongs to a later piece and must not stretch this part.
  if (third < 0 || third > close) third = close;
  return MarkPart{second + 1, third};
}

}  // namespace

std::optional<bool> PieceHasMark(const QString& record, int piece) {
  const auto part = FindMarkPart(record, piece);
  if (!part) return std::nullopt;
  return QStringView(record).mid(part->start, part->end - part->start).contains(lesson::kNewWordMark);
}

std::optional<QString> ToggledMark(const QString& record, int piece, bool mark) {
  const auto part = FindMarkPart(record, piece);
  if (!part) return std::nullopt;
  const QStringView marks = QStringView(record).mid(part->start, part->end - part->start);
  const qsizetype count = marks.count(lesson::kNewWordMark);
  QString edited = record;
  if (mark) {
    if (count != 0) return std::nullopt;
    return edited.insert(part->start, lesson::kNewWordMark);
  }
  // Two marks pass, since removing the leading one leaves one; three would leave two.
  if (!marks.startsWith(lesson::kNewWordMark) || count > 2) return std::nullopt;
  return edited.remove(part->start, QStringView(lesson::kNewWordMark).size());
}

}  // namespace sundrel::marks
