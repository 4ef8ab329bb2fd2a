#pragma once
// The program's side of QSoundEffect (src/backends/sound_effect.cpp): one short sound at a time.

#include <QUrl>

namespace sundrel {

class SoundEffectPort {
 public:
  virtual ~SoundEffectPort() = default;
  // Stops what plays, takes `source` when it is another file, and plays it (once loaded).
  virtual void play(const QUrl& source) = 0;
};

}  // namespace sundrel

// SoundEffectPort* sundrel_make_sound_effect(): a new sound effect, owned by the caller.
