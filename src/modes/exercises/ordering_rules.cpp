#include "modes/exercises/ordering_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace sundrel::ordering {

std::optional<int> TryScore(int words, int wrongClicks) {
  if (words <= 0 || wrongClicks < 0) return std::nullopt;
  const double share = static_cast<double>(words) / static_cast<double>(words + wrongClicks);
  return static_cast<int>(std::floor(100.0 * share));
}

std::optional<int> ImpliedClicks(int words, double score) {
  if (!(score > 0) || !std::isfinite(score)) return std::nullopt;
  const double clicks = std::floor(static_cast<double>(words) / (score / 100.0));
  if (!std::isfinite(clicks) || clicks > 2147483647.0) return std::nullopt;
  return static_cast<int>(clicks);
}

double CompletionStandard(double orderRightRes) { return orderRightRes == 0 ? 90 : orderRightRes; }

bool Completes(double storedScore, double orderRightRes) {
  return storedScore >= CompletionStandard(orderRightRes);
}

QStringList SortedBank(const QStringList& captions, bool byLetters) {
  // Taking the largest key again and again, the last of equal keys first, and putting it in front
  // is a stable sort by the key; an emptied caption stood for a taken one and is smaller than any
  // word, as an empty caption is. Sorted so, with each key made once, a sentence of 4,000 words
  // no longer takes 16 million comparisons, each lower-casing both captions.
  std::vector<QString> keys;
  keys.reserve(static_cast<size_t>(captions.size()));
  for (const QString& caption : captions) keys.push_back(byLetters ? caption.toLower() : QString());
  std::vector<qsizetype> order(static_cast<size_t>(captions.size()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
    if (byLetters) return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)];
    return captions[a].size() < captions[b].size();
  });
  QStringList sorted;
  sorted.reserve(captions.size());
  for (qsizetype i : order) sorted << captions[i];
  return sorted;
}

}  // namespace sundrel::ordering
