#pragma once
// Whether this copy of the program may work on its program folder.
//
// One copy at a time: a copy writes at its exit the study logs and the settings it read at its
// start, so a second copy on the same folder would write over what the first one kept. The first
// copy holds a lock file in the folder (its process number, its program and its machine); a lock
// left by a copy that was killed, or by a machine that has restarted, is seen to be stale by its
// process number and taken over, so it never keeps the program from starting.
//
// A folder the program cannot write (installed by another user, on a read-only medium) keeps
// nothing of a run: FolderWritable tells the start-up, which says so once.

#include <QLockFile>
#include <QString>

namespace sundrel {

class FolderLock {
 public:
  enum class Outcome {
    Taken,    // this copy holds the folder until the lock is let go of
    InUse,    // another running copy holds it
    Unlocked  // no lock can be made there (a folder that cannot be written): nothing to guard
  };

  // The lock file `lockFile`; nothing is taken yet.
  explicit FolderLock(const QString& lockFile);
  // Takes the lock unless a running copy holds it; a stale lock is removed first.
  Outcome Take();

 private:
  QLockFile file_;
};

// True when a file can be made (and is removed again) in `folder`: the test of whether saves
// there can succeed. False for a folder that does not exist.
bool FolderWritable(const QString& folder);

}  // namespace sundrel
