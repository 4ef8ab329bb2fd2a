#include "modes/exercises/ordering_rules.h"

#include <cmath>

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
  QStringList left = captions;
  auto greaterOrEqual = [byLetters](const QString& a, const QString& b) {
    if (byLetters) return a.toLower() >= b.toLower();
    return a.size() >= b.size();
  };
  QStringList sorted;
  for (qsizetype round = 0; round < left.size(); ++round) {
    qsizetype candidate = 0;
    for (qsizetype i = 0; i < left.size(); ++i) {
      if (greaterOrEqual(left[i], left[candidate])) candidate = i;
    }
    sorted.prepend(left[candidate]);
    left[candidate].clear();  // an emptied caption is smaller than any word
  }
  return sorted;
}

}  // namespace sundrel::ordering
