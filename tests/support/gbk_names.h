#pragma once
// Program folders as a zip made on Chinese Windows leaves them when `unzip` extracts it: every
// name stands on disk in its GBK bytes, which are not UTF-8, so Qt itself can neither list nor
// open such an entry. The helpers work on the names' bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sundrel::testing {

// `relative` ("Book/课本/1.dat", "/" or "\" between the parts) under `folder` with each part's
// name in GBK, as bytes for the system's calls.
QByteArray GbkPath(const QString& folder, const QString& relative);

// Writes the file of GbkPath, making its folders (named in GBK too).
bool WriteUnderGbkNames(const QString& folder, const QString& relative, const QByteArray& bytes);
// The bytes of the file of GbkPath; empty when it cannot be read.
QByteArray ReadUnderGbkNames(const QString& folder, const QString& relative);
bool ExistsUnderGbkNames(const QString& folder, const QString& relative);

// Renames every entry below `folder` (and in `under`, the folders given relative to it, only
// there) whose name is not ASCII to its GBK bytes, deepest first; the number renamed.
int RenameToGbk(const QString& folder, const QStringList& under = {});

// The names in `folder` (itself named in plain UTF-8) as GBK text, sorted: what a test compares.
QStringList GbkEntries(const QString& folder, const QString& relative);

// Removes every entry below `folder` by its bytes: Qt's own removal does not see the GBK names.
void RemoveEntriesBelow(const QString& folder);
// Does so when it goes, for a test folder that a QTemporaryDir removes after it: declared after
// the folder's owner, it runs first.
struct GbkNamesRemovedAtEnd {
  QString folder;
  ~GbkNamesRemovedAtEnd() { RemoveEntriesBelow(folder); }
};

// The bytes of a lock file as Qt's QLockFile writes it, for process `pid` of the program `program`
// on this machine: what a copy that is gone left behind.
QByteArray LockFileOf(qint64 pid, const QString& program);

}  // namespace sundrel::testing
