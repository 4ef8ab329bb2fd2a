#pragma once
// Whether this copy of the program may work on its program folder.
//
// One copy at a time: a copy writes at its exit the study logs and the settings it read at its
// start, so a second copy on the same folder would write over what the first one kept. The first
// copy holds a lock file in the folder (its process number, its program and its machine), and
// holds it locked while it runs. A lock that no running process holds is stale, whatever it names
// (a copy killed here or on another machine, a machine that has restarted, a lock copied with the
// folder), and is taken over, so it never keeps the program from starting.
//
// A folder the program cannot write (installed by another user, on a read-only medium) keeps
// nothing of a run: FolderWritable tells the start-up, which says so once.

#include <QLockFile>
#include <QString>
#include <functional>
#include <thread>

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
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Takes the lock unless a running copy holds it; a stale lock is removed first. After
  // TakeAhead, waits for that taking and gives its outcome.
  Outcome Take();
  // Starts taking the lock in a thread of its own, while the caller goes on: the lock file is
  // written through to the disk, which a busy disk makes wait for tens of milliseconds. Once
  // taken, or where no lock can be made (nothing to guard), the same thread then runs
  // `whenHeld`: work in the folder that must not run while another copy holds it. Take() waits
  // for both.
  void TakeAhead(std::function<void()> whenHeld = {});
  // After Take(): whether the taking ahead ran its `whenHeld`.
  bool RanWhenHeld() const { return ranWhenHeld_; }

 private:
  Outcome TakeNow();

  QLockFile file_;
  std::thread ahead_;
  Outcome aheadOutcome_ = Outcome::Unlocked;
  bool ranWhenHeld_ = false;
};

// True when a file can be made (and is removed again) in `folder`: the test of whether saves
// there can succeed. False for a folder that does not exist.
bool FolderWritable(const QString& folder);

}  // namespace sundrel
