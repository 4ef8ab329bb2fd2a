#pragma once
// Fonts named by the program's data (Windows font names) mapped onto the fonts this
// machine has, and the program's own phonetic font "pron".

#include <QByteArray>
#include <QFont>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace sundrel {

// Fontconfig reads its configuration and its font caches (about a tenth of the start-up's work)
// in a thread of its own, started in main() once the program has set its environment variables
// and before the application object is made; AwaitConfiguration() waits for it, before the
// program first asks for a font. Where fontconfig's library is not loaded, nothing happens and
// fontconfig starts when Qt first asks for it.
class FontConfigurationAhead {
 public:
  FontConfigurationAhead();
  ~FontConfigurationAhead() { Await(); }
  FontConfigurationAhead(const FontConfigurationAhead&) = delete;
  FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;
  // Once the application object is made: after fontconfig's start the thread loads the phonetic
  // font of `programFolder` and reads Qt's font database (every family and style, which the first
  // font asked for reads otherwise: the main thread's largest single piece of the start). Without
  // the thread, or where a wait came before this call, the phonetic font is loaded here. Qt's font
  // database may be used from any thread.
  void ThenLoadFonts(const QString& programFolder);
  // Returns once fontconfig has started and the phonetic font is in Qt's font database, with the
  // fingerprint below taken; the thread may still be reading Qt's font database, and a font asked
  // for meanwhile waits for that read inside Qt. From here on fonts may be asked for.
  void AwaitConfiguration();
  // Returns once the thread has ended.
  void Await();

  // After a wait: a fingerprint of what fontconfig read (its configuration files and font folders,
  // with their sizes and times, and the fonts it lists, with their files, faces, names, weights
  // and versions), taken by the wait once fontconfig has started, while the thread loads the
  // fonts. Empty where fontconfig's library is not loaded. A font file overwritten in place, its
  // folder's time unchanged, goes unnoticed here as it does in fontconfig's own caches.
  const QByteArray& Configuration() const { return configuration_; }

 private:
  std::thread thread_;
  QByteArray configuration_;
  bool configurationTaken_ = false;     // AwaitConfiguration() has run (the main thread's own)
  std::mutex mutex_;  // guards the four below
  std::condition_variable told_;
  std::optional<QString> fontsFolder_;  // the program folder, once ThenLoadFonts was called
  bool awaited_ = false;                // awaited before fonts were given: the thread only starts fontconfig
  bool phoneticAdded_ = false;          // the thread has added the phonetic font
  enum class Start { Pending, Started, Failed };
  Start started_ = Start::Pending;      // fontconfig's start in the thread
};

// A fingerprint of what the size of a text in a font depends on besides the font's key and the
// text: fontconfig's configuration and fonts (`fontConfiguration`, see
// FontConfigurationAhead::Configuration()), the phonetic font of `programFolder`, the screens'
// resolution and scale, the X resources that set how fonts are drawn, the files of Qt's libraries
// and plugins, of the font libraries and of the program, and the environment variables that
// change any of them. Empty when `fontConfiguration` is. Needs the application object.
QByteArray FontEnvironmentFingerprint(const QByteArray& fontConfiguration, const QString& programFolder);

// Maps "宋体", "新宋体", "微软雅黑", "仿宋", "Arial", "Times New Roman" and friends
// to installed families. Safe to call more than once.
void InstallFontSubstitutions();

// Loads the phonetic font shipped in the program folder. False when it is missing.
bool LoadPhoneticFont(const QString& programFolder);

// The path of the phonetic font inside a program folder.
QString PhoneticFontPath(const QString& programFolder);

// The family a font named `name` is drawn in: the name when it is installed, else its first
// installed substitute, else the name as it stands. Qt would come to the same family, but only
// after a fallback search for the missing name that costs more than the font itself.
QString InstalledFamily(const QString& name);

// The font that a text in the font `name` at `points` (none when 0 or below) is drawn in here,
// as a font dialog can start on it: the family Qt resolves the installed family to and the
// style name of the face it draws in ("Regular"), in the names of the dialog's own lists (the
// dialog looks the style up by name, and the name it would make of a plain font, translated
// into the interface's language, is in none of them).
QFont ShownFont(const QString& name, double points);

}  // namespace sundrel
