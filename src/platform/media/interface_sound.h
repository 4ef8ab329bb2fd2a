#pragma once
// Short interface sounds (clicks, right and wrong answers): a WAV file played
// asynchronously; a new sound replaces one still playing. A missing file or a
// machine without sound plays nothing and reports nothing.

#include <QObject>
#include <QStringList>
#include <memory>

#include "platform/ports/sound_effect_port.h"

namespace sundrel {

class InterfaceSound {
 public:
  virtual ~InterfaceSound() = default;
  virtual void play(const QString& wavPath) = 0;
};

class QtInterfaceSound : public QObject, public InterfaceSound {
  Q_OBJECT

 public:
  explicit QtInterfaceSound(QObject* parent = nullptr);
  void play(const QString& wavPath) override;

 private:
  std::unique_ptr<SoundEffectPort> effect_;  // made with the first sound; null without the module
};

class FakeInterfaceSound : public InterfaceSound {
 public:
  void play(const QString& wavPath) override { played.append(wavPath); }
  QStringList played;
};

}  // namespace sundrel
