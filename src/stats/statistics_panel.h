#pragma once
// The statistics panel Picture7(46) of the main window: today, the average per day and the total
// of the study figures in a 7 × 3 grid, the study score of each column and three rows of rating
// stars. The cells of today and of the total are the counters' own captions (statistics.h) and
// follow the counting while the panel is open; the averages, the scores and the stars are worked
// out when it opens. Both one-second ticks stand still while it is open.
//
// The object keeps no state of its own: every call reads and writes the main window's controls.

#include <QString>

#include "stats/logging.h"

namespace sundrel {

class App;

// Int(t / 10 + a × 10 + b × 5 + c × 2 + d): t study seconds, a new sentences, b sentence
// readings, c new words, d word readings.
double StudyScore(double studySeconds, double newSentences, double sentenceReadings, double newWords,
                  double wordReadings);

// One row of rating stars: its five icons (left to right), the score label it rates and the
// scores its stars stand for.
struct StarRow {
  int firstStar;
  int scoreCell;
  double thresholds[5];
};
// In the order StudyStar rates them: average per day, today, total.
inline constexpr StarRow kStarRows[] = {
    {39, 194, {1000, 2000, 3000, 5000, 10000}},
    {44, 198, {1000, 2000, 3000, 5000, 10000}},
    {49, 173, {10000, 50000, 100000, 500000, 1000000}},
};

// The hover text of a star icon (IconImage 39 to 53): ">=1000分" and the like; empty for any
// other index.
QString StarTipText(int star);

class StatisticsPanel {
 public:
  explicit StatisticsPanel(App& app) : app(app) {}

  // The tools menu's "统计信息": one tick of each time, both ticks stopped, the panel centred and
  // shown, averages and scores worked out, the stars lit, playback paused.
  void Open();
  // Command12(26) and (27): the panel hidden; each tick runs again where it has something to
  // count (the read-aloud tick while a recording plays, the study tick while the window is in
  // front or in mini mode).
  void Close();
  // Command12(28): the rule by which the score is counted.
  void ShowRule();
  // Every star of each row lit or unlit from its score label. Ends at the first picture that
  // cannot be read: what was assigned before keeps its new picture, the rest its old one.
  void StudyStar();
  // The pointer over a star: the tip box just below it with the star's score. Over the rating
  // frame itself: the tip box hidden.
  void ShowStarTip(int star);
  void HideStarTip();

 private:
  void Place();
  void FillAverages(double days);
  void CopyTotalsToFirstDay();
  bool RateRow(const StarRow& row);

  App& app;
};

}  // namespace sundrel
