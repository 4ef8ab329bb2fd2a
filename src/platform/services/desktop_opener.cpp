/*
 * Passes web addresses and existing local paths to the system's default program; a path becomes an
 * absolute file URL first, and empty input gives false.
 */
#include "platform/services/desktop_opener.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace sundrel {

bool DesktopOpener::openPath(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return false;
  return openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool SystemDesktopOpener::openUrl(const QUrl& url) {
  if (!url.isValid() || url.isEmpty()) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace sundrel
