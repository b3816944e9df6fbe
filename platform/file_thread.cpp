/*
 * Runs one worker thread that carries out clip requests posted as nonzero words. A requester sets
 * a word and releases the semaphore; the worker wakes, serves the words in the order open, read
 * ahead, close, and waits again. StopFileThread sets the state to -1 and the worker answers with
 * -2 as it ends. SetFileThreadServices has to come before the first request, or the word is
 * cleared with no work done.
 */
#include "platform/file_thread.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/errors.h"

int32_t fThreadedFileIO = 1;
std::atomic<int32_t> FileThreadState{0};
std::atomic<int32_t> FileThreadBusy{0};
std::atomic<int32_t> bNewSpoolFile{0};
std::atomic<int32_t> bReadAheadSpool{0};
std::atomic<int32_t> bCloseSpoolFile{0};

namespace {

constexpr int kSemaphoreMaximum = 10;

// A counting semaphore: a count under a mutex, and a condition variable to wait on.
struct Semaphore {
  std::mutex mutex;
  std::condition_variable wake;
  int count = 0;

  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (count >= kSemaphoreMaximum) return;
      ++count;
    }
    wake.notify_one();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex);
    // Testing the count catches a release made before the wait began and ignores a wake-up without
    // one.
    wake.wait(lock, [this] { return count > 0; });
    --count;
  }
  void Reset() {
    std::lock_guard<std::mutex> lock(mutex);
    count = 0;
  }
};

Semaphore FileSemaphore;
std::thread fileThread;
std::atomic<bool> started{false};
FileThreadServices services{nullptr, nullptr, nullptr};

void Serve(std::atomic<int32_t>& word, void (*routine)()) {
  if (!word) return;
  if (routine) routine();
  else word = 0;
}

void FileThread() {
  while (FileThreadState >= 0) {
    FileSemaphore.Wait();
    // A request word stays set until it is served, so WaitFileThreadIdle sees work even between
    // the wake-up and this line.
    FileThreadBusy = 1;
    Serve(bNewSpoolFile, services.openSpoolFile);
    Serve(bReadAheadSpool, services.spoolWait);
    Serve(bCloseSpoolFile, services.closeSpool);
    FileThreadBusy = 0;
  }
  --FileThreadState;
}

}  // namespace

void SetFileThreadServices(const FileThreadServices& s) { services = s; }

void ReleaseFileSemaphore() { FileSemaphore.Release(); }

void StartFileThread() {
  FileThreadState = 0;
  FileThreadBusy = 0;
  bNewSpoolFile = 0;
  bReadAheadSpool = 0;
  bCloseSpoolFile = 0;
  if (!fThreadedFileIO || started) return;
  // Drops releases left from an earlier run, which would wake the new thread with nothing to do.
  FileSemaphore.Reset();
  try {
    fileThread = std::thread(FileThread);
  } catch (const std::system_error&) {
    FatalError("Unable to create Semaphores for File I/O", 0);
  }
  started = true;
  FileThreadState = 1;
}

void StopFileThread() {
  if (!fThreadedFileIO || !started) return;
  started = false;
  // Must precede the release: a worker woken while the state is still 0 or more could go back to
  // waiting and never end.
  FileThreadState = -1;
  ReleaseFileSemaphore();
  if (fileThread.get_id() == std::this_thread::get_id()) {
    // The report of an error on the thread itself: it ends when it returns to its loop.
    fileThread.detach();
    return;
  }
  while (FileThreadState == -1) std::this_thread::yield();
  fileThread.join();
}

void WaitFileThreadIdle() {
  while (FileThreadBusy || bNewSpoolFile || bReadAheadSpool || bCloseSpoolFile) {
    // Requests posted while no thread runs would never be served.
    if (!started) break;
    std::this_thread::yield();
  }
}
