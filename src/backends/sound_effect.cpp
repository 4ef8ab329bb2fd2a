/*
 * Plays one sound at a time through a single effect: a new play cuts off the last, and an
 * unchanged URL is not set again.
 */
#include <QSoundEffect>

#include "platform/backends.h"
#include "platform/ports/sound_effect_port.h"

namespace {

class QtSoundEffect : public sundrel::SoundEffectPort {
 public:
  void play(const QUrl& source) override {
    effect_.stop();
    if (effect_.source() != source) effect_.setSource(source);
    effect_.play();
  }

 private:
  QSoundEffect effect_;
};

}  // namespace

SUNDREL_BACKEND_ENTRY sundrel::SoundEffectPort* sundrel_make_sound_effect() { return new QtSoundEffect; }
