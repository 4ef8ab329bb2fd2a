#pragma once
// The program folder holds all data (Book\<book>\<n>.dat, SETTING\SetFile.dat,
// Sound\<book>\<n>.mp3, Word\a\apple.wav, ...), addressed the way the program
// writes it: relative paths with "\" between the parts. The resolver turns such a
// path into a file path under the program folder. Data copied from Windows may
// differ in letter case from the names the program uses, so a part whose exact
// name is absent is matched case-insensitively among the existing entries; and a
// folder unzipped from Chinese Windows keeps its names as GBK bytes, so an entry
// whose name reads as GBK to the part is matched too (entry_names.h gives Qt a
// path to it).
//
// Every path it gives stays inside the program folder: a part that would leave
// its folder ("..", ".", a drive such as "C:", a NUL or other control character)
// is refused, and user-given names (book, lesson, word) are joined with Under(),
// which also refuses names holding a separator.

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>

namespace sundrel {

class DataRoot {
 public:
  // `programFolder` is made absolute (an empty one is the current folder).
  explicit DataRoot(const QString& programFolder);

  const QString& Folder() const { return folder_; }

  // "SETTING\SetFile.dat", "\Book\x\1.dat" or "Word/a/apple.wav" under the program
  // folder, "/" between the parts of the result. Empty parts (a leading, trailing
  // or doubled separator) are skipped, as Windows does; an unsafe part gives the
  // empty string, which names no file. Parts that do not exist yet are kept as
  // written, so the path of a file about to be created can be formed.
  QString Path(QStringView specPath) const;

  // The program folder followed by user-given components, each matched as Path()
  // matches its parts; nullopt when any component is unsafe (IsSafeComponent).
  std::optional<QString> Under(std::initializer_list<QString> components) const;

  // The same under any folder (for example one that Path() gave).
  static std::optional<QString> Under(const QString& folder, std::initializer_list<QString> components);

  // A name usable as one path component: not empty, not "." or "..", and
  // without "\", "/", ":" (a drive or a stream) or control characters.
  static bool IsSafeComponent(QStringView name);
  // A user-given name (a word, a phrase) that may become one file name: a safe component without
  // "..", so that no part of it can read as a way up.
  static bool IsSafeName(QStringView name) { return IsSafeComponent(name) && !name.contains(u".."); }

  // The entry of `folder` named `name`: the exact name when it exists, else the
  // first entry (in name order) equal to it ignoring case, else the first whose
  // name's bytes read as GBK to it (ignoring case), else `name` as given.
  static QString ResolveEntry(const QString& folder, const QString& name);

 private:
  QString folder_;
};

}  // namespace sundrel
