#pragma once
// The language of Qt's own windows and controls: the font, colour and file dialogs, the
// standard buttons, a text box's context menu. The program's interface is Simplified Chinese
// whatever the system's locale (LANG=en_US.UTF-8, C), so Qt's own texts are Chinese too and a
// learner never meets "Select Font" or "Cancel" in the middle of it.

namespace sundrel {

// Loads Qt's Simplified-Chinese (zh_CN) translations from Qt's translations folder into the
// application, once (later calls say what the first one found). Needs the application object.
// False where they are not installed (Debian: qt6-translations-l10n): Qt's texts stay English.
bool LoadQtChineseTranslations();

}  // namespace sundrel
