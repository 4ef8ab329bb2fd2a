#include "platform/media/interface_sound.h"

#include <QFileInfo>
#include <QUrl>

#include "platform/backends.h"
#include "platform/media/media_log.h"

namespace sundrel {

QtInterfaceSound::QtInterfaceSound(QObject* parent) : QObject(parent) {}

void QtInterfaceSound::play(const QString& wavPath) {
  const QFileInfo file(wavPath);
  if (!file.isFile()) return;
  // Made with the first sound: the program's start needs no sound effect.
  if (!effect_) {
    RouteSoundSystemMessages();
    effect_ = MakeBackend<SoundEffectPort>("sundrel_make_sound_effect");
  }
  if (!effect_) return;
  // A sound that is still loading plays once it is loaded.
  effect_->play(QUrl::fromLocalFile(file.absoluteFilePath()));
}

}  // namespace sundrel
