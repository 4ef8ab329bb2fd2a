#pragma once
// Headwords for the generated word libraries of the benches: letters only, different for every
// i, never ending in one of the inflections the base-form search strips.

#include <QString>

namespace sundrel::bench {

inline constexpr int kLibraryEntries = 14000;

inline QString GeneratedHeadword(int i) {
  QString word = QStringLiteral("w");
  for (int n = i + 1; n > 0; n /= 26) word += QChar(u'a' + n % 26);
  return word + QStringLiteral("o");
}

}  // namespace sundrel::bench
