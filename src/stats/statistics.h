#pragma once
// Study statistics.

#include "stats/logging.h"

namespace sundrel {

class App;

class Statistics {
 public:
  explicit Statistics(App& app) : app(app) {}

  // One second of read-aloud time; will add it to SpokenTime and TodaySpokenTime and show them.
  void mbl() { qCDebug(lcStats) << "Statistics::mbl: not built yet"; }
  // One reading of the current sentence: counts it in SpokenNum; will also add a new
  // sentence to the study log and update the statistics panel.
  void SenStudyAdd() { SpokenNum += 1; }
  // One reading of the word card's word; will add a new word to the word study log and
  // update the statistics panel.
  void WordStudyAdd() { qCDebug(lcStats) << "Statistics::WordStudyAdd: not built yet"; }

  int SpokenNum = 0;  // sentence readings counted

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
