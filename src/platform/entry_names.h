#pragma once
// Folder entries by the bytes of their names. A folder unzipped from Chinese Windows keeps its
// names as GBK bytes ("入门英语第一册" as C8 EB C3 C5 ...), which are not UTF-8: Qt, which takes
// every file name for UTF-8, leaves such an entry out of every listing, and no QString encodes
// back to its bytes, so Qt cannot name it. Here the entries are listed as the file system holds
// them, and an entry whose name is not UTF-8 is given a path Qt can use all the same: the
// entry is held open (for its place only, never for reading) and reached through the process's
// table of open files, "/proc/<pid>/fd/<n>". Below such a folder every path works as usual
// (reading, writing, listing, playing); the program's own names below it are ASCII or UTF-8.
//
// An entry is held open for the rest of the run, once however often it is asked for, so a path
// once given stays valid. Where the process has no such table (other systems than Linux) a name
// that is not UTF-8 gives no path.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace sundrel {

// The names of the entries of `folder` as bytes, "." and ".." left out, in the order the folder
// lists them; empty when the folder cannot be read.
std::vector<QByteArray> EntryNameBytes(const QString& folder);

// The name as UTF-8, when the bytes are UTF-8 (and so Qt names the entry by it).
std::optional<QString> NameAsUtf8(const QByteArray& name);
// The name as GBK (GB18030), when every byte decodes.
std::optional<QString> NameAsGbk(const QByteArray& name);

// A path by which Qt reaches the entry `name` of `folder`: folder + "/" + the name when its
// bytes are UTF-8, otherwise the held entry's path ("/proc/<pid>/fd/<n>"). Empty when the entry
// cannot be reached.
QString EntryPath(const QString& folder, const QByteArray& name);

// An entry given a held path by EntryPath: the folder it lies in and its name's bytes.
struct HeldEntry {
  QString folder;
  QByteArray name;
};
// The held entry that `path` is, nullopt for any other path (also one below a held folder).
std::optional<HeldEntry> HeldEntryOf(const QString& path);
// After a new file was put in the held entry's place (a save renamed it over the old one):
// its path reaches the new file from now on.
void RenewHeldEntry(const QString& path);

// The path as the file system spells it, with the bytes of each held entry's name written as
// "%hh" escapes: the same text in every run (a held path's number is not), for a key.
QString LastingPathOf(const QString& path);

// The file path of `folder` + "/" + `name` as bytes, for the system's own calls.
QByteArray EntryBytesPath(const QString& folder, const QByteArray& name);

}  // namespace sundrel
