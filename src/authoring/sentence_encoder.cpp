#include "authoring/sentence_encoder.h"

#include <array>
#include <vector>

namespace sundrel {

namespace {

// A letter is a character whose lower-case form is one of a to z.
bool IsLetter(QChar c) {
  const QChar lower = c.toLower();
  return lower >= u'a' && lower <= u'z';
}

struct Piece {
  QString surface;
  QString base;
  bool word = false;
};

std::vector<Piece> SplitPieces(const QString& text) {
  std::vector<Piece> pieces;
  qsizetype start = 0;
  while (start < text.size()) {
    const bool letters = IsLetter(text[start]);
    qsizetype end = start + 1;
    while (end < text.size() && IsLetter(text[end]) == letters) ++end;
    pieces.push_back({text.mid(start, end - start), QString(), letters});
    start = end;
  }
  if (pieces.empty()) pieces.push_back({});
  return pieces;
}

// An absorbed piece: empty, and a separator from now on.
void Empty(Piece& piece) { piece = Piece{}; }

// Joins `count` surfaces from `i` and, when it is a headword, makes piece i the phrase and
// empties the others.
void MergeSurfaces(std::vector<Piece>& pieces, size_t i, size_t count, const HeadwordIndex& index) {
  QString joined;
  for (size_t k = i; k < i + count; ++k) joined += pieces[k].surface;
  if (!index.Holds(joined)) return;
  pieces[i].surface = joined;
  for (size_t k = i + 1; k < i + count; ++k) Empty(pieces[k]);
}

struct Candidate {
  int remove;
  const char16_t* append;
};

struct EndingRow {
  const char16_t* ending;
  std::array<Candidate, 4> candidates;
  int count;
};

// The ending rows, each tried in its order; the endings end in different letters, so at most
// one row applies to a word.
constexpr std::array<EndingRow, 5> kEndingRows{{
    {u"ing", {{{3, u""}, {3, u"e"}, {4, u""}, {}}}, 3},
    {u"er", {{{2, u""}, {2, u"e"}, {3, u"y"}, {3, u""}}}, 4},
    {u"est", {{{3, u""}, {2, u""}, {4, u"y"}, {}}}, 3},
    {u"s", {{{1, u""}, {2, u""}, {3, u"y"}, {}}}, 3},
    {u"ed", {{{1, u""}, {2, u""}, {3, u"y"}, {3, u""}}}, 4},
}};

}  // namespace

std::optional<QString> HeadwordIndex::LookUpHeadword(const QString& candidate) const {
  const qsizetype pos = index_.Find(library_, candidate);
  if (pos <= 0) return std::nullopt;
  return EntryAt(library_, pos).headword;
}

const HeadwordIndex& HeadwordIndexFor(const QString& library) {
  static HeadwordIndex cached;
  if (cached.Library() != library) cached = HeadwordIndex(library);
  return cached;
}

QString FindBaseWord(const QString& word, const HeadwordIndex& index) {
  if (auto hit = index.LookUpHeadword(word)) return *hit;
  for (const EndingRow& row : kEndingRows) {
    if (!word.endsWith(QStringView(row.ending))) continue;
    for (int c = 0; c < row.count; ++c) {
      const Candidate& candidate = row.candidates[c];
      if (word.size() < candidate.remove) break;  // this and every later candidate skipped
      const QString form = word.left(word.size() - candidate.remove) + QString::fromUtf16(candidate.append);
      if (auto hit = index.LookUpHeadword(form)) return *hit;
    }
    break;
  }
  return word;
}

QString EncodeSentence(const QString& english, const HeadwordIndex& index) {
  // 1. Pieces.
  std::vector<Piece> pieces = SplitPieces(english);
  const size_t n = pieces.size();
  // 2, 3. Two- and three-word headwords among the surfaces.
  for (size_t i = 0; i + 2 < n; ++i) MergeSurfaces(pieces, i, 3, index);
  for (size_t i = 0; i + 4 < n; ++i) MergeSurfaces(pieces, i, 5, index);
  // 4. Base forms.
  for (Piece& piece : pieces) piece.base = piece.word ? FindBaseWord(piece.surface, index) : piece.surface;
  // 5. Two-word headwords among the base forms.
  for (size_t i = 0; i + 2 < n; ++i) {
    const QString joined = pieces[i].base + pieces[i + 1].base + pieces[i + 2].base;
    if (!index.Holds(joined)) continue;
    pieces[i].base = joined;
    pieces[i].surface += pieces[i + 1].surface + pieces[i + 2].surface;
    Empty(pieces[i + 1]);
    Empty(pieces[i + 2]);
  }
  // 6. The field.
  QString field;
  for (const Piece& piece : pieces) {
    if (piece.word) {
      field += u'^' + piece.surface + u'$' + piece.base + QStringLiteral("$$$$$^");
    } else {
      field += piece.surface;
    }
  }
  if (!field.startsWith(u'^')) field.prepend(u'^');
  if (!field.endsWith(u'^')) field.append(u'^');
  return field;
}

QString EncodeSentence(const QString& english, const QString& library) {
  return EncodeSentence(english, HeadwordIndexFor(library));
}

}  // namespace sundrel
