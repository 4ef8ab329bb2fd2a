/*
 * Loads Qt's own Chinese catalogue and hands it to the application object, which owns the
 * translator from then on.
 */
#include "platform/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/logging.h"

namespace sundrel {

bool LoadQtChineseTranslations() {
  // The static runs the load once and keeps a failure too, so a later call does not retry.
  static const bool loaded = [] {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt" names the catalogue that brings in those of Qt's modules (qtbase, qtmultimedia).
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Looks for names such as qt_zh_CN.qm.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"), folder)) {
      qCDebug(lcPlatform) << "Qt's Chinese translations are not installed in" << folder;
      delete translator;
      return false;
    }
    return QCoreApplication::installTranslator(translator);
  }();
  return loaded;
}

}  // namespace sundrel
