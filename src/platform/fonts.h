#pragma once
// Fonts named by the program's data (Windows font names) mapped onto the fonts this
// machine has, and the program's own phonetic font "pron".

#include <QString>
#include <thread>

namespace sundrel {

// Fontconfig reads its configuration and its font caches (about a tenth of the start-up's work)
// in a thread of its own, started in main() once the program has set its environment variables
// and before the application object is made; Await() waits for it, before the program first asks
// for a font. Where fontconfig's library is
// not loaded, nothing happens and fontconfig starts when Qt first asks for it.
class FontConfigurationAhead {
 public:
  FontConfigurationAhead();
  ~FontConfigurationAhead() { Await(); }
  FontConfigurationAhead(const FontConfigurationAhead&) = delete;
  FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;
  void Await();

 private:
  std::thread thread_;
};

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

}  // namespace sundrel
