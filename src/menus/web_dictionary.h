#pragma once
// The web dictionaries of the word menu and the new-word list menu: the address of a word's search
// page on the chosen service. Each service has one fixed https base; the word goes into the address
// as one percent-encoded query value (有道, 必应) or as one percent-encoded path segment (词霸, 海词),
// so no text of the word ever becomes a separator, a path or a host of the address.

#include <QString>
#include <QUrl>
#include <optional>

#include "platform/loose.h"

namespace sundrel {

// The search page of `word` on service `dicIndex` (0 词霸, 1 有道, 2 海词, 3 必应; the text "2" and
// the number 2 alike); nullopt for any other value, an empty one too, and for an empty word.
std::optional<QUrl> WebDictionaryAddress(const Loose& dicIndex, const QString& word);

}  // namespace sundrel
