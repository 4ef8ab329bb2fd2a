#pragma once
// The new-word mark "◆" of one word token of a sentence record, read and toggled by the token's
// place in the record: piece k is the text between the record's k-th "^" and the next one, as the
// word parse counts it. The mark part is the text between the token's second and third "$".

#include <QString>
#include <optional>

namespace sundrel::marks {

// Whether piece `piece` of `record` carries the mark; nullopt when it is no word token.
std::optional<bool> PieceHasMark(const QString& record, int piece);

// `record` with the mark of piece `piece` set (`mark`: "◆" put right after the token's second
// "$") or cleared (the "◆" right after it taken out). nullopt, and nothing to write, when the
// piece is no word token or the edit would leave its mark part with other than none or one "◆":
// a second mark, or an unmark where no mark follows the second "$".
std::optional<QString> ToggledMark(const QString& record, int piece, bool mark);

}  // namespace sundrel::marks
