#include "platform/fonts.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <link.h>
#include <sys/stat.h>
#include <xcb/xcb.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <cstring>

#include "platform/library_function.h"
#include "platform/x_connection.h"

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

// A file's path, size, time and inode; only the path when it cannot be read.
void AddFile(QCryptographicHash& hash, const char* path) {
  hash.addData(QByteArrayView(path, static_cast<qsizetype>(std::strlen(path) + 1)));
  struct stat info {};
  if (stat(path, &info) != 0) return;
  const long long parts[] = {static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
                             static_cast<long long>(info.st_mtim.tv_nsec), static_cast<long long>(info.st_ino)};
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(parts), sizeof parts));
}

void AddText(QCryptographicHash& hash, const QByteArray& text) {
  hash.addData(text);
  hash.addData(QByteArrayView("\0", 1));
}

// What fontconfig read at its start: the files of its configuration and every font it lists.
QByteArray FontconfigFingerprint() {
  const auto getFonts = LibraryFunction<decltype(FcConfigGetFonts)>(RTLD_DEFAULT, "FcConfigGetFonts");
  const auto getConfigFiles = LibraryFunction<decltype(FcConfigGetConfigFiles)>(RTLD_DEFAULT, "FcConfigGetConfigFiles");
  const auto getFontDirs = LibraryFunction<decltype(FcConfigGetFontDirs)>(RTLD_DEFAULT, "FcConfigGetFontDirs");
  const auto next = LibraryFunction<decltype(FcStrListNext)>(RTLD_DEFAULT, "FcStrListNext");
  const auto done = LibraryFunction<decltype(FcStrListDone)>(RTLD_DEFAULT, "FcStrListDone");
  const auto getString = LibraryFunction<decltype(FcPatternGetString)>(RTLD_DEFAULT, "FcPatternGetString");
  const auto getInteger = LibraryFunction<decltype(FcPatternGetInteger)>(RTLD_DEFAULT, "FcPatternGetInteger");
  const auto getDouble = LibraryFunction<decltype(FcPatternGetDouble)>(RTLD_DEFAULT, "FcPatternGetDouble");
  if (!getFonts || !getConfigFiles || !getFontDirs || !next || !done || !getString || !getInteger || !getDouble) return {};
  QCryptographicHash hash(QCryptographicHash::Sha1);
  // A font folder's time changes when a font in it is added, removed or replaced by another file
  // (as packages do).
  for (FcStrList* files : {getConfigFiles(nullptr), getFontDirs(nullptr)}) {
    if (!files) continue;
    while (FcChar8* file = next(files)) AddFile(hash, reinterpret_cast<const char*>(file));
    done(files);
  }
  const FcFontSet* fonts = getFonts(nullptr, FcSetSystem);
  if (!fonts) return {};
  for (int i = 0; i < fonts->nfont; ++i) {
    const FcPattern* font = fonts->fonts[i];
    for (const char* name : {FC_FILE, FC_FAMILY, FC_STYLE, FC_FULLNAME}) {
      FcChar8* value = nullptr;
      for (int n = 0; getString(font, name, n, &value) == FcResultMatch; ++n) {
        AddText(hash, QByteArray(reinterpret_cast<const char*>(value)));
      }
      AddText(hash, QByteArray());
    }
    for (const char* name : {FC_INDEX, FC_FONTVERSION, FC_SLANT, FC_SPACING}) {
      int value = 0;
      const bool there = getInteger(font, name, 0, &value) == FcResultMatch;
      AddText(hash, there ? QByteArray::number(value) : QByteArray("-"));
    }
    for (const char* name : {FC_WEIGHT, FC_WIDTH, FC_PIXEL_SIZE}) {
      double value = 0;
      const bool there = getDouble(font, name, 0, &value) == FcResultMatch;
      AddText(hash, there ? QByteArray::number(value) : QByteArray("-"));
    }
  }
  return hash.result();
}

// The lines of the X resources that set how fonts are drawn ("Xft.dpi", "Xft.hintstyle"...), empty
// off an X screen.
QByteArray XFontResources() {
  xcb_connection_t* connection = QtXConnection();
  void* library = connection ? XcbLibrary() : nullptr;
  if (!library) return {};
  QByteArray lines;
  const auto getSetup = LibraryFunction<decltype(xcb_get_setup)>(library, "xcb_get_setup");
  const auto roots = LibraryFunction<decltype(xcb_setup_roots_iterator)>(library, "xcb_setup_roots_iterator");
  const auto getProperty = LibraryFunction<decltype(xcb_get_property)>(library, "xcb_get_property");
  const auto propertyReply = LibraryFunction<decltype(xcb_get_property_reply)>(library, "xcb_get_property_reply");
  const auto value = LibraryFunction<decltype(xcb_get_property_value)>(library, "xcb_get_property_value");
  const auto length = LibraryFunction<decltype(xcb_get_property_value_length)>(library, "xcb_get_property_value_length");
  if (getSetup && roots && getProperty && propertyReply && value && length) {
    const xcb_screen_iterator_t screen = roots(getSetup(connection));
    if (screen.rem > 0) {
      // The resources are one text on the first screen's root window, under an atom the protocol
      // predefines (one round trip, not two); its length is asked for in units of four bytes.
      constexpr uint32_t kMostUnits = 1u << 20;
      xcb_get_property_reply_t* property = propertyReply(
          connection,
          getProperty(connection, 0, screen.data->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, kMostUnits),
          nullptr);
      if (property) {
        const QByteArray text(static_cast<const char*>(value(property)), length(property));
        for (const QByteArray& line : text.split('\n')) {
          if (line.startsWith("Xft.")) lines += line + '\n';
        }
        std::free(property);
      }
    }
  }
  return lines;
}

// The files of the libraries that shape and measure text: Qt's, its platform plugin's and the font
// libraries'. (Only these: other threads load other libraries meanwhile.)
int AddTextLibrary(dl_phdr_info* info, size_t, void* data) {
  const char* path = info->dlpi_name;
  if (!path || !*path) return 0;
  for (const char* part : {"/libQt6Core.", "/libQt6Gui.", "/libQt6Widgets.", "/libQt6XcbQpa.", "/platforms/",
                           "/libfreetype.", "/libharfbuzz.", "/libfontconfig."}) {
    if (std::strstr(path, part)) {
      AddFile(*static_cast<QCryptographicHash*>(data), path);
      break;
    }
  }
  return 0;
}

}  // namespace

FontConfigurationAhead::FontConfigurationAhead() {
  // The library comes with Qt's GUI module; only its start is asked for here.
  const auto init = LibraryFunction<decltype(FcInit)>(RTLD_DEFAULT, "FcInit");
  if (init) {
    thread_ = std::thread([this, init] {
      const bool started = init();
      std::unique_lock<std::mutex> lock(mutex_);
      started_ = started ? Start::Started : Start::Failed;
      told_.notify_all();
      told_.wait(lock, [this] { return fontsFolder_ || awaited_; });
      if (!fontsFolder_) return;
      const QString folder = *fontsFolder_;
      lock.unlock();
      // The phonetic font first: an application font added afterwards has Qt read the database again.
      LoadPhoneticFont(folder);
      {
        const std::lock_guard<std::mutex> added(mutex_);
        phoneticAdded_ = true;
      }
      told_.notify_all();
      QFontDatabase::families();
    });
  }
}

void FontConfigurationAhead::ThenLoadFonts(const QString& programFolder) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable() && !awaited_) {
      fontsFolder_ = programFolder;
      told_.notify_all();
      return;
    }
  }
  LoadPhoneticFont(programFolder);
}

QByteArray FontEnvironmentFingerprint(const QByteArray& fontConfiguration, const QString& programFolder) {
  if (fontConfiguration.isEmpty()) return {};
  QCryptographicHash hash(QCryptographicHash::Sha1);
  AddText(hash, fontConfiguration);
  AddText(hash, QByteArray(qVersion()));
  AddText(hash, QGuiApplication::platformName().toUtf8());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    AddText(hash, QByteArray::number(screen->logicalDotsPerInchX()) + ' ' +
                      QByteArray::number(screen->logicalDotsPerInchY()) + ' ' +
                      QByteArray::number(screen->devicePixelRatio()));
  }
  AddText(hash, XFontResources());
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
                           "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_QPA_PLATFORMTHEME",
                           "XDG_CURRENT_DESKTOP", "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
    AddText(hash, qEnvironmentVariableIsSet(name) ? qgetenv(name) + '=' : QByteArray());
  }
  AddFile(hash, QFile::encodeName(PhoneticFontPath(programFolder)).constData());
  AddFile(hash, "/proc/self/exe");
  dl_iterate_phdr(&AddTextLibrary, &hash);
  return hash.result();
}

void FontConfigurationAhead::AwaitConfiguration() {
  if (!thread_.joinable() || configurationTaken_) return;
  configurationTaken_ = true;
  bool started = false;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // Without fonts to load the thread ends once fontconfig has started.
    if (!fontsFolder_) {
      awaited_ = true;
      told_.notify_all();
    }
    told_.wait(lock, [this] { return started_ != Start::Pending; });
    started = started_ == Start::Started;
  }
  // Taken here while the thread loads the fonts: what fontconfig read stays as it is (the phonetic
  // font goes into the application's set of fonts, which the fingerprint leaves out).
  if (started) configuration_ = FontconfigFingerprint();
  std::unique_lock<std::mutex> lock(mutex_);
  told_.wait(lock, [this] { return !fontsFolder_ || phoneticAdded_; });
}

void FontConfigurationAhead::Await() {
  if (!thread_.joinable()) return;
  AwaitConfiguration();
  thread_.join();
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

QFont ShownFont(const QString& name, double points) {
  QFont font(InstalledFamily(name));
  if (points > 0) font.setPointSizeF(points);
  const QFontInfo shown(font);
  font.setFamily(shown.family());
  font.setStyleName(shown.styleName());
  return font;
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
