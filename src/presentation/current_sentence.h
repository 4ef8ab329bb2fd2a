#pragma once
// The routine that every change of the current sentence goes through: it fills the
// study panels from the sentence's record.

#include <QStringView>

#include "platform/loose.h"

namespace sundrel {

class App;

class CurrentSentence {
 public:
  explicit CurrentSentence(App& app) : app(app) {}

  void ShowCurrentSen();

  // Lays the current sentence's tokens out as word labels in every single-sentence panel
  // and on the caption bar; sets SenWordCount, SenBlankCount and CaptionLineWidth.
  void BuildSenWords();

  // A sentence time of the record in the chosen engine's unit: the field's text (seconds)
  // for the default engine, its value times 1000 (milliseconds) for the backup engine.
  static Loose EngineTime(QStringView field, bool backupEngine);

 private:
  App& app;
};

}  // namespace sundrel
