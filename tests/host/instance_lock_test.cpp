/*
 * Checks the lock file that tells whether an instance is running, using real processes that lock
 * the same file with the flock command. Each test points the runtime folder at its own game
 * folder, and TearDown releases the lock before the base class finishes. The lock calls answer 1
 * for held or taken, 0 for not, and -1 when it cannot be told.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "host/instance_lock.h"
#include "tests/support/game_folder.h"
#include "tests/support/run_program.h"

namespace {

class InstanceLockTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    host::ReleaseInstanceLock();
    GameFolderTest::TearDown();
  }

  // Whether another program following the documented convention gets the lock: 1 it does
  // (and lets it go at its end), 0 the lock is held.
  static int AnotherProgramGetsTheLock() {
    char path[512];
    EXPECT_TRUE(host::InstanceLockPath(path, sizeof path));
    // Code 9 sets a held lock apart from other failures, while 0 comes from the command true once
    // the lock was obtained.
    std::string command = std::string("flock --nonblock --conflict-exit-code 9 ") + path + " true";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    // Other codes, such as the shell's 127 for a command not found, give -1, which matches neither
    // expected answer.
    return WEXITSTATUS(status) == 0 ? 1 : WEXITSTATUS(status) == 9 ? 0 : -1;
  }
};

TEST_F(InstanceLockTest, LockFileLivesInTheRuntimeFolderOrInTmpByUser) {
  char path[512];
  ASSERT_TRUE(host::InstanceLockPath(path, sizeof path));
  EXPECT_EQ(std::string(path), folder_ + "/kestrav.lock");

  // The user id keeps the files of users who share /tmp apart.
  std::string inTmp = "/tmp/kestrav-" + std::to_string(::getuid()) + ".lock";
  ::setenv("XDG_RUNTIME_DIR", "relative/dir", 1);
  // A relative folder counts as if the variable were unset.
  ASSERT_TRUE(host::InstanceLockPath(path, sizeof path));
  EXPECT_EQ(std::string(path), inTmp);
  ::unsetenv("XDG_RUNTIME_DIR");
  ASSERT_TRUE(host::InstanceLockPath(path, sizeof path));
  EXPECT_EQ(std::string(path), inTmp);

  char tiny[8];
  // Eight bytes cannot hold the path, and it is refused rather than cut short.
  EXPECT_FALSE(host::InstanceLockPath(tiny, sizeof tiny));
}

TEST_F(InstanceLockTest, AnotherProgramFindsTheLockHeldUntilItIsLetGo) {
  EXPECT_EQ(host::InstanceRunning(), 0);
  EXPECT_EQ(AnotherProgramGetsTheLock(), 1);
  EXPECT_EQ(host::InstanceRunning(), 0);  // its end let it go

  ASSERT_EQ(host::TakeInstanceLock(), 1);
  EXPECT_EQ(host::TakeInstanceLock(), 1);  // already held here
  EXPECT_EQ(host::InstanceRunning(), 1);
  EXPECT_EQ(AnotherProgramGetsTheLock(), 0);

  host::ReleaseInstanceLock();
  EXPECT_EQ(host::InstanceRunning(), 0);
  EXPECT_EQ(AnotherProgramGetsTheLock(), 1);
}

TEST_F(InstanceLockTest, ALockHeldByAnotherProgramStopsThisOne) {
  char path[512];
  ASSERT_TRUE(host::InstanceLockPath(path, sizeof path));
  // flock holds the lock while its command runs, for about a second.
  int output = -1;
  // With --close the command does not inherit the lock's descriptor, so the lock belongs to the
  // flock process alone.
  pid_t holder = testsupport::SpawnProgram(
      {"/usr/bin/flock", "--nonblock", "--close", path, "-c", "echo held; sleep 1"}, {}, "",
      &output);
  ASSERT_GT(holder, 0);
  char c = 0;
  // The first byte of "held" arrives only after flock has the lock, so the checks below cannot run
  // too early.
  ASSERT_EQ(::read(output, &c, 1), 1);
  EXPECT_EQ(host::InstanceRunning(), 1);
  EXPECT_EQ(host::TakeInstanceLock(), 0);
  // Waiting for the end of the output and then of the process ensures the lock is free for the
  // last check.
  testsupport::ReadAll(output);
  EXPECT_EQ(testsupport::WaitProgram(holder, 30), 0);
  EXPECT_EQ(host::TakeInstanceLock(), 1);
}

TEST_F(InstanceLockTest, AnUnusableFolderTellsNothing) {
  ::setenv("XDG_RUNTIME_DIR", (folder_ + "/missing").c_str(), 1);
  EXPECT_EQ(host::TakeInstanceLock(), -1);
  EXPECT_EQ(host::InstanceRunning(), -1);
}

}  // namespace
