/*
 * Tests the background file thread through the request flags it serves. A test sets flags, calls
 * ReleaseFileSemaphore to wake the thread and WaitFileThreadIdle to let it finish, then looks at
 * the letters the service routines left in `served`. Start and stop are followed through
 * FileThreadState: 1 while running, -2 once stopped, 0 if no thread was ever started.
 */
#include <atomic>
#include <string>
#include <thread>

#include "platform/file_thread.h"
#include "tests/support/game_folder.h"

namespace {

// Written on the file thread without a lock, so the tests read it only after WaitFileThreadIdle.
std::string served;
std::atomic<bool> onOtherThread{false};
std::thread::id testThread;

void Note(char what) {
  served += what;
  if (std::this_thread::get_id() != testThread) onOtherThread = true;
}

class FileThreadTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    served.clear();
    onOtherThread = false;
    testThread = std::this_thread::get_id();
    fThreadedFileIO = 1;
    // Each routine logs its letter and clears its own request flag, so `served` shows the order of
    // service.
    SetFileThreadServices({[] { Note('o'); bNewSpoolFile = 0; },
                           [] { Note('r'); bReadAheadSpool = 0; },
                           [] { Note('c'); bCloseSpoolFile = 0; }});
  }
  void TearDown() override {
    // The thread has to stop before its routines are taken away.
    StopFileThread();
    SetFileThreadServices({nullptr, nullptr, nullptr});
    fThreadedFileIO = 1;
    GameFolderTest::TearDown();
  }
};

TEST_F(FileThreadTest, StartsServesRequestsInOrderAndStopsCleanly) {
  StartFileThread();
  EXPECT_EQ(FileThreadState, 1);
  // The flags are set in the reverse of the expected order. "orc" therefore shows that the thread
  // has its own fixed order, and that one release is enough for several requests.
  bCloseSpoolFile = 1;
  bReadAheadSpool = 1;
  bNewSpoolFile = 1;
  ReleaseFileSemaphore();
  WaitFileThreadIdle();
  EXPECT_EQ(served, "orc");
  EXPECT_TRUE(onOtherThread);
  EXPECT_EQ(bNewSpoolFile + bReadAheadSpool + bCloseSpoolFile + FileThreadBusy, 0);

  bReadAheadSpool = 1;
  ReleaseFileSemaphore();
  WaitFileThreadIdle();
  EXPECT_EQ(served, "orcr");

  StopFileThread();
  EXPECT_EQ(FileThreadState, -2);
  StopFileThread();  // once stopped, again does nothing
  EXPECT_EQ(FileThreadState, -2);
}

TEST_F(FileThreadTest, ARequestWithoutItsRoutineIsOnlyCleared) {
  SetFileThreadServices({nullptr, nullptr, nullptr});
  StartFileThread();
  bNewSpoolFile = 1;
  ReleaseFileSemaphore();
  WaitFileThreadIdle();
  EXPECT_EQ(bNewSpoolFile, 0);
}

TEST_F(FileThreadTest, WithoutThreadedInputNoThreadRunsAndWaitingDoesNotHang) {
  // With threaded input off, no thread will ever clear the request, so WaitFileThreadIdle must
  // return although a flag is still set.
  fThreadedFileIO = 0;
  StartFileThread();
  EXPECT_EQ(FileThreadState, 0);
  bReadAheadSpool = 1;
  WaitFileThreadIdle();
  EXPECT_EQ(served, "");
  // Cleared by hand, since no thread does it and the flag would reach the next test.
  bReadAheadSpool = 0;
  StopFileThread();
  EXPECT_EQ(FileThreadState, 0);
}

}  // namespace
