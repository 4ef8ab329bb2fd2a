#include "platform/fonts.h"

#include <dlfcn.h>

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace sundrel {

namespace {

struct Substitution {
  const char* name;
  const char* families[3];
};

// CJK names first try the serif or sans family that matches their look.
const Substitution kSubstitutions[] = {
    {"宋体", {"Noto Serif CJK SC", "Noto Sans CJK SC", nullptr}},
    {"新宋体", {"Noto Serif CJK SC", "Noto Sans CJK SC", nullptr}},
    {"仿宋", {"Noto Serif CJK SC", "Noto Sans CJK SC", nullptr}},
    {"楷体", {"Noto Serif CJK SC", "Noto Sans CJK SC", nullptr}},
    {"黑体", {"Noto Sans CJK SC", "Noto Serif CJK SC", nullptr}},
    {"微软雅黑", {"Noto Sans CJK SC", "Noto Serif CJK SC", nullptr}},
    {"SimSun", {"Noto Serif CJK SC", "Noto Sans CJK SC", nullptr}},
    {"Arial", {"Liberation Sans", "Noto Sans CJK SC", nullptr}},
    {"Tahoma", {"Liberation Sans", "Noto Sans CJK SC", nullptr}},
    {"Verdana", {"Liberation Sans", "Noto Sans CJK SC", nullptr}},
    {"Times New Roman", {"Liberation Serif", "Noto Serif CJK SC", nullptr}},
    {"Courier New", {"Liberation Mono", "Noto Sans Mono CJK SC", nullptr}},
};

}  // namespace

FontConfigurationAhead::FontConfigurationAhead() {
  // The library comes with Qt's GUI module; only its start is asked for here.
  using Init = int (*)();
  const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (init) thread_ = std::thread(init);
}

void FontConfigurationAhead::Await() {
  if (thread_.joinable()) thread_.join();
}

void InstallFontSubstitutions() {
  for (const auto& s : kSubstitutions) {
    QStringList families;
    for (const char* f : s.families) {
      if (f) families << QString::fromUtf8(f);
    }
    QFont::removeSubstitutions(QString::fromUtf8(s.name));
    QFont::insertSubstitutions(QString::fromUtf8(s.name), families);
  }
  // Latin fonts still need the CJK fallback for Chinese text inside them.
  for (const char* latin : {"Liberation Sans", "Liberation Serif", "Liberation Mono"}) {
    QFont::insertSubstitution(QString::fromUtf8(latin), "Noto Sans CJK SC");
  }
}

QString PhoneticFontPath(const QString& programFolder) {
  return QDir(programFolder).filePath("SETTING/Font/pron.ttf");
}

bool LoadPhoneticFont(const QString& programFolder) {
  return QFontDatabase::addApplicationFont(PhoneticFontPath(programFolder)) >= 0;
}

QString InstalledFamily(const QString& name) {
  const QStringList substitutes = QFont::substitutes(name);
  if (substitutes.isEmpty()) return name;
  // Only the family asked about is looked up: listing every family reads them all.
  const auto isInstalled = [](const QString& family) { return !QFontDatabase::styles(family).isEmpty(); };
  if (isInstalled(name)) return name;
  for (const QString& substitute : substitutes) {
    if (isInstalled(substitute)) return substitute;
  }
  return name;
}

}  // namespace sundrel
