#pragma once
// Short interface sounds (clicks, right and wrong answers): a WAV file played
// asynchronously; a new sound replaces one still playing. A missing file or a
// machine without sound plays nothing and reports nothing.

#include <QObject>
#include <QStringList>

class QSoundEffect;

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
  QSoundEffect* effect_ = nullptr;
};

class FakeInterfaceSound : public InterfaceSound {
 public:
  void play(const QString& wavPath) override { played.append(wavPath); }
  QStringList played;
};

}  // namespace sundrel
