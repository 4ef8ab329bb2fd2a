/*
 * Keeps text settings in one QSettings object, which the constructor chosen binds to the user's
 * store or to a given INI file.
 */
#include "platform/user_store.h"

#include <QSettings>

namespace sundrel {

UserStore::UserStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Sundrel"), QStringLiteral("Sundrel"))) {}

UserStore::UserStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

// Defined here because unique_ptr needs the complete QSettings type to delete it, and the header
// only declares it.
UserStore::~UserStore() = default;

QString UserStore::Get(const QString& key, const QString& defaultValue) const {
  const QVariant value = settings_->value(key);
  // Only a missing key gives the default; a stored empty text comes back empty.
  if (!value.isValid()) return defaultValue;
  return value.toString();
}

void UserStore::Set(const QString& key, const QString& value) { settings_->setValue(key, value); }

void UserStore::Sync() { settings_->sync(); }

QString UserStore::Key(QStringView application, QStringView section, QStringView name) {
  return application.toString() + u'/' + section.toString() + u'/' + name.toString();
}

}  // namespace sundrel
