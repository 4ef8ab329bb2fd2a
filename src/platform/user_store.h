#pragma once
// The per-user settings store (in place of the Windows registry's application
// settings): text values under keys such as "AudioRecorder/StartUp/Rate", kept by
// QSettings for the organisation "Sundrel". Only the recorder keeps options here;
// the program's own options live in its settings file.

#include <QString>
#include <QStringView>
#include <memory>

class QSettings;

namespace sundrel {

class UserStore {
 public:
  // The user's own store (on Linux ~/.config/Sundrel/Sundrel.conf, or wherever
  // QSettings::setPath points the user scope).
  UserStore();
  // A store kept in the INI file `iniFile` (tests, a portable installation).
  explicit UserStore(const QString& iniFile);
  ~UserStore();
  UserStore(const UserStore&) = delete;
  UserStore& operator=(const UserStore&) = delete;

  // The text stored under `key`, or `defaultValue` when there is none.
  QString Get(const QString& key, const QString& defaultValue = QString()) const;
  void Set(const QString& key, const QString& value);
  // Writes pending changes out now (they are also written when the store goes).
  void Sync();

  // The key of one value of an application's section: "AudioRecorder/StartUp/Rate".
  static QString Key(QStringView application, QStringView section, QStringView name);

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace sundrel
