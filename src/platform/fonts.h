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

// The family a font named `name` is drawn in: the name when it is installed, else its first
// installed substitute, else the name as it stands. Qt would come to the same family, but only
// after a fallback search for the missing name that costs more than the font itself.
QString InstalledFamily(const QString& name);

}  // namespace sundrel
