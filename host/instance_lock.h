// One running copy of the game. The running game holds an exclusive advisory lock (flock) on a
// lock file for its whole life; a second start that finds the lock held ends at once. The
// launcher, which links nothing of the game, follows the same convention to see whether the game
// runs:
//
//   folder  $XDG_RUNTIME_DIR when it is set to an absolute path, else /tmp
//   name    "kestrav.lock" in $XDG_RUNTIME_DIR; "kestrav-<uid>.lock" in /tmp (uid in decimal)
//   lock    flock(LOCK_EX | LOCK_NB) on the file opened read-write (created 0600, no symlinks
//           followed); whoever gets it may run, and the system drops it when the process ends.
//           A process that only asks takes the lock and lets it go at once.
//
// The file's contents mean nothing; it is never removed.
#pragma once

#include <cstddef>

namespace host {

// Writes the lock file's path; false when it does not fit in `size` bytes.
bool InstanceLockPath(char* out, size_t size);

// 1: this process holds the lock (now or already); 0: another process holds it; -1: the lock file
// cannot be opened, so nothing can be told.
int TakeInstanceLock();

// 1 while any process holds the lock (this one included), 0 when none does, -1 when unknown.
int InstanceRunning();

// Lets the lock go (tests; the game keeps it until it ends).
void ReleaseInstanceLock();

}  // namespace host
