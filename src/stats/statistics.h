#pragma once
// Study statistics: the counters of sentence and word readings, of sentences and words studied
// for the first time, and the two one-second ticks of study and read-aloud time.
//
// The figures are the main window's: totals and today's values live partly in the shared state
// (`StudyTime`, `SpokenTime`, `SpokenNum`, `TodayStudyTime`, `TodaySpokenTime`) and partly only
// as the captions of elements of `Form1::Label1`, which are at the same time the cells of the
// statistics panel. The studied-sentence log `StudyLogData` and the word log `WordStudyLogData`
// are held whole in memory from start-up to the save: "*" followed by the keys, each followed by
// "*". Nothing here writes to disk; the settings save does.

#include <QString>

#include "stats/logging.h"
#include "window/design/element_indexes.h"

namespace sundrel {

class App;
class Label;

// A duration in whole seconds as "H:MM:SS": each part with a leading "0" below 10, the hours not
// capped (400000 gives "111:06:40"). A fraction of a second is rounded to the even neighbour first.
QString DurationText(double seconds);

// Adds `key` to a study log unless "*" key "*" is already in it; whether it was new. An empty log
// is taken as "*", the log with no keys, so the first key gets its leading "*" too.
bool AddStudyLogKey(QString& log, const QString& key);

// Raises a counter held in a caption: its leading number plus 1, written back as text.
void RaiseCaption(Label& label);

class Statistics {
 public:
  explicit Statistics(App& app);

  // One reading of the current sentence heard to its end: a new key (node followed by the
  // sentence number) goes into the study log and raises new sentences, total and today; every
  // reading raises SpokenNum and today's sentence readings.
  void SenStudyAdd();
  // One reading of the current word heard to its end: the same with CurrentWord in the word log,
  // new words total and today, word readings total and today.
  void WordStudyAdd();
  // One second of study time (the study-time tick), total and today.
  void mbw();
  // One second of read-aloud time (the read-aloud tick), total and today.
  void mbl();

  // The total of sentence readings: the shared state's SpokenNum, under the name its counters use.
  double& SpokenNum;

 private:
  // One second more of a time, total and today, shown in the two cells of the statistics panel.
  void AddSecond(double& total, double& today, elements::Label1 totalCell, elements::Label1 todayCell);

  App& app;
};

}  // namespace sundrel
