#pragma once
// Fonts named by the program's data (Windows font names) mapped onto the fonts this
// machine has, and the program's own phonetic font "pron".

#include <QString>

namespace sundrel {

// Maps "宋体", "新宋体", "微软雅黑", "仿宋", "Arial", "Times New Roman" and friends
// to installed families. Safe to call more than once.
void InstallFontSubstitutions();

// Loads the phonetic font shipped in the program folder. False when it is missing.
bool LoadPhoneticFont(const QString& programFolder);

// The path of the phonetic font inside a program folder.
QString PhoneticFontPath(const QString& programFolder);

// True when a font family of that name (or a substitute for it) can be used.
bool FontInstalled(const QString& family);

}  // namespace sundrel
