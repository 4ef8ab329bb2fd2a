#pragma once
// The Chinese speech window Form16, as far as the reading cycle reaches into it: its
// end-of-speech poll and its one-second continuation timer, which every new reading
// stops, and the operation that reads the sentence's Chinese line.

#include "media/logging.h"
#include "platform/controls/form.h"
#include "platform/timer.h"

namespace sundrel {

class App;

class Form16 : public Form {
  Q_OBJECT

 public:
  explicit Form16(App& app);

  // Will speak the Chinese line TM13 times, one second apart, and then continue the
  // cycle in modes 1, 2, 6 and 12; for now nothing is spoken and the cycle ends here.
  void Command1_Click() { qCDebug(lcMedia) << "Form16::Command1_Click: not built yet"; }

  App& app;
  Timer* Timer1 = nullptr;  // end-of-speech poll, 100 ms
  Timer* Timer4 = nullptr;  // the pause between two readings, 1 s
};

}  // namespace sundrel
