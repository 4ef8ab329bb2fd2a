/*
 * Maps requested names into one per-user folder and copies recordings; an empty string or false
 * reports failure.
 */
#include "recorder/recording_files.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/text_files.h"

namespace sundrel {

QString UserRecordingsFolderPath() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return base.isEmpty() ? QString() : base + QStringLiteral("/recordings");
}

QString UserRecordingsFolder() {
  const QString folder = UserRecordingsFolderPath();
  // mkpath also succeeds when the folder already exists, so repeated calls are fine.
  return !folder.isEmpty() && QDir().mkpath(folder) ? folder : QString();
}

QString RecordingTarget(const QString& asked) {
  QString name = asked;
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // "C:/Radio.wav" gives "Radio.wav"; directories before the last slash, ".." included, are
  // dropped.
  name = name.section(QLatin1Char('/'), -1).trimmed();
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return {};
  for (QChar c : name)
    if (c.unicode() < 0x20 || c == QLatin1Char(':')) return {};
  const QString folder = UserRecordingsFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

bool CopyRecording(const QString& from, const QString& to) {
  QFile source(from);
  // An empty target, RecordingTarget's refusal, fails before the source is opened.
  if (to.isEmpty() || !source.open(QIODevice::ReadOnly)) return false;
  return WriteFileAtomic(to, source.readAll());
}

}  // namespace sundrel
