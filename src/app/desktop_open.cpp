/*
 * Both functions pass a URL to the platform's opener and return true at once if it succeeds;
 * otherwise a message box gives the target in a form to copy by hand.
 */
#include "app/desktop_open.h"

#include <QDir>
#include <QFileInfo>

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "platform/dialogs.h"
#include "platform/services/desktop_opener.h"

namespace sundrel {

bool OpenWebPage(App& app, const QUrl& address) {
  if (app.platform.opener().openUrl(address)) return true;
  MsgBox(QStringLiteral("本机没有能打开网页的浏览器。请在浏览器中打开以下网址：\n") + address.toString(QUrl::FullyEncoded),
         vbInformation, kNoticeTitle);
  return false;
}

bool OpenFolder(App& app, const QString& folder) {
  // A file URL needs a full path, so a relative folder is resolved against the current directory
  // first.
  const QString absolute = QFileInfo(folder).absoluteFilePath();
  if (app.platform.opener().openUrl(QUrl::fromLocalFile(absolute))) return true;
  MsgBox(QStringLiteral("本机没有能打开文件夹的程序。请在文件管理器中打开以下文件夹：\n") + QDir::toNativeSeparators(absolute),
         vbInformation, kNoticeTitle);
  return false;
}

}  // namespace sundrel
