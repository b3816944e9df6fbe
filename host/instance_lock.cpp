/*
 * Detects another running copy through an flock on a lock file, with the owning descriptor kept in
 * heldFd. Such a lock belongs to the open file, so heldFd must stay open for as long as the lock
 * is wanted.
 */
#include "host/instance_lock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace host {
namespace {

int heldFd = -1;

int OpenLockFile() {
  char path[4096];
  if (!InstanceLockPath(path, sizeof path)) return -1;
  return ::open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

}  // namespace

bool InstanceLockPath(char* out, size_t size) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  int n;
  if (runtime && runtime[0] == '/')
    n = std::snprintf(out, size, "%s/kestrav.lock", runtime);
  else
    n = std::snprintf(out, size, "/tmp/kestrav-%u.lock", static_cast<unsigned>(::getuid()));
  // snprintf returns the full length without the terminator, so a result equal to size was already
  // cut short.
  return n > 0 && static_cast<size_t>(n) < size;
}

int TakeInstanceLock() {
  if (heldFd >= 0) return 1;
  int fd = OpenLockFile();
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because close may overwrite errno.
    int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? 0 : -1;
  }
  heldFd = fd;
  return 1;
}

int InstanceRunning() {
  // A fresh open here would conflict with this process's own lock, so the held descriptor answers
  // first.
  if (heldFd >= 0) return 1;
  int fd = OpenLockFile();
  if (fd < 0) return -1;
  int result;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::flock(fd, LOCK_UN);
    result = 0;
  } else {
    result = errno == EWOULDBLOCK ? 1 : -1;
  }
  ::close(fd);
  return result;
}

void ReleaseInstanceLock() {
  if (heldFd < 0) return;
  ::flock(heldFd, LOCK_UN);
  ::close(heldFd);
  heldFd = -1;
}

}  // namespace host
