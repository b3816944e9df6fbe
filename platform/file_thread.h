// The file-I/O thread: it serves the clip player's requests (open a clip, read the next frame
// ahead, close the clip) so that the main thread never waits for the disc. A request sets its word
// first and then releases the semaphore once; each served routine clears its own word when done.
#pragma once

#include <atomic>
#include <cstdint>

// 1: clips are streamed by the file-I/O thread (set by the command-line check).
extern int32_t fThreadedFileIO;
// 0 not started, 1 running, -1 stop requested, -2 ended.
extern std::atomic<int32_t> FileThreadState;
// 1 while the thread serves requests.
extern std::atomic<int32_t> FileThreadBusy;
extern std::atomic<int32_t> bNewSpoolFile;
extern std::atomic<int32_t> bReadAheadSpool;
extern std::atomic<int32_t> bCloseSpoolFile;

// The routines the thread serves, in this order; a null routine's request word is only cleared.
struct FileThreadServices {
  void (*openSpoolFile)();  // for bNewSpoolFile
  void (*spoolWait)();      // for bReadAheadSpool
  void (*closeSpool)();     // for bCloseSpoolFile
};
void SetFileThreadServices(const FileThreadServices& services);

void StartFileThread();
// Asks the thread to end and waits until it has.
void StopFileThread();
// Waits until the thread has nothing in hand; every data-file load and the error report call it
// first.
void WaitFileThreadIdle();
// Releases the semaphore once (it counts up to 10; releases beyond are lost).
void ReleaseFileSemaphore();
