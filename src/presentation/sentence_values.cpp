/*
 * Turns time fields into numbers, keeping "no number" apart from 0; the Loose form hands its texts
 * to the QString form, which trims them first.
 */
#include "presentation/sentence_values.h"

#include <cmath>

namespace sundrel {

std::optional<double> NumberOf(const QString& text) {
  const QString t = TrimBlanks(text);
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (!ok || !std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<double> NumberOf(const Loose& value) {
  if (value.isEmpty()) return 0.0;
  if (value.isNumber()) return value.number();
  return NumberOf(value.text());
}

QString TrimBlanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

}  // namespace sundrel
