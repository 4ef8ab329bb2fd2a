#include "platform/media/interface_sound.h"

#include "platform/media/media_log.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace sundrel {

QtInterfaceSound::QtInterfaceSound(QObject* parent) : QObject(parent) {
  RouteSoundSystemMessages();
  effect_ = new QSoundEffect(this);
}

void QtInterfaceSound::play(const QString& wavPath) {
  const QFileInfo file(wavPath);
  if (!file.isFile()) return;
  const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
  effect_->stop();
  if (effect_->source() != url) effect_->setSource(url);
  // A sound that is still loading plays once it is loaded.
  effect_->play();
}

}  // namespace sundrel
