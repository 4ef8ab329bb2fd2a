#pragma once
// Phrase splitting: a word token of the current sentence whose surface form holds a hyphen or a
// blank, replaced by one token per part, each with its own base form, so that each part can be
// clicked, looked up and marked on its own.

#include <QString>
#include <QStringList>
#include <optional>

namespace sundrel::phrase {

// The record with every copy of the phrase token of `surface` and `base` (unmarked with empty
// annotations, or when the record holds none such, marked) replaced by the tokens of its parts: the
// surface split at the first and second hyphen (else blank), the third part holding the rest. Part
// k takes `cardParts`[k] as its base form, or its own text where the card has no such part. The new
// tokens are unmarked and the separator stands between them as plain text. nullopt when the
// surface has no separator or the record holds neither token text (a token with an annotation).
std::optional<QString> SplitPhraseToken(const QString& record, const QString& surface, const QString& base,
                                        const QStringList& cardParts);

}  // namespace sundrel::phrase
