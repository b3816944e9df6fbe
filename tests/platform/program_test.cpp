// The game program itself: the command-line check, a second start, and the window on a virtual
// display.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "host/instance_lock.h"
#include "tests/support/game_folder.h"
#include "tests/support/run_program.h"

namespace {

using testsupport::Environment;
using testsupport::RunProgram;

const std::string kProgram = std::string(KV_BIN_DIR) + "/KV";

// Kills a child that a failed test leaves running.
struct Child {
  pid_t pid;
  ~Child() {
    if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
};

class ProgramTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    env_ = {{"XDG_RUNTIME_DIR", folder_}, {"SDL_VIDEODRIVER", "dummy"},
            {"SDL_AUDIODRIVER", "dummy"}};
  }
  void TearDown() override {
    host::ReleaseInstanceLock();
    GameFolderTest::TearDown();
  }
  static bool WaitUntil(const std::function<bool()>& condition, int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }
  Environment env_;
};

TEST_F(ProgramTest, ArgumentsEndTheProgramBeforeAnyWindow) {
  testsupport::ProgramRun run = RunProgram({kProgram, "-windowed"}, env_, KV_GAME_DIR);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "Unrecognised option '-windowed'.\n");
  run = RunProgram({kProgram, "map", "two"}, env_, KV_GAME_DIR);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "Parameter `map' not  recognised.\n");
  EXPECT_EQ(host::InstanceRunning(), 0);  // no window was ever made
}

TEST_F(ProgramTest, ASecondStartEndsAtOnceAndLeavesTheFirstRunning) {
  int firstOutput = -1;
  pid_t first = testsupport::SpawnProgram({kProgram}, env_, KV_GAME_DIR, &firstOutput);
  ASSERT_GT(first, 0);
  Child guard{first};
  ASSERT_TRUE(WaitUntil([] { return host::InstanceRunning() == 1; }, 30));

  testsupport::ProgramRun second = RunProgram({kProgram}, env_, KV_GAME_DIR, 30);
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.output, "");
  EXPECT_EQ(::waitpid(first, nullptr, WNOHANG), 0) << "the first copy ended";

  // The first copy ends normally when the system asks it to.
  ::kill(first, SIGTERM);
  EXPECT_EQ(testsupport::WaitProgram(first, 30), 0);
  testsupport::ReadAll(firstOutput);
  EXPECT_EQ(host::InstanceRunning(), 0);
}

// The window's title as a window manager sees it, on a virtual X display.
TEST_F(ProgramTest, TheWindowIsTitledKestravOnAVirtualDisplay) {
  if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
    GTEST_SKIP() << "Xvfb or xdotool is not installed";
  int displayFds[2];
  ASSERT_EQ(::pipe(displayFds), 0);
  pid_t xvfb = ::fork();
  if (xvfb == 0) {
    ::close(displayFds[0]);
    std::string fd = std::to_string(displayFds[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  Child xvfbGuard{xvfb};
  ::close(displayFds[1]);
  // Xvfb writes its display number and a new line once it is ready.
  std::string number;
  char c;
  while (::read(displayFds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(displayFds[0]);
  ASSERT_FALSE(number.empty()) << "Xvfb did not start";
  std::string display = ":" + number;

  Environment env = {{"XDG_RUNTIME_DIR", folder_}, {"SDL_VIDEODRIVER", "x11"},
                     {"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", display},
                     {"KV_KEEP_RUNNING", "1"}};
  int output = -1;
  pid_t game = testsupport::SpawnProgram({kProgram}, env, KV_GAME_DIR, &output);
  ASSERT_GT(game, 0);
  Child gameGuard{game};
  testsupport::ProgramRun search = RunProgram(
      {"/bin/sh", "-c", "for i in $(seq 100); do xdotool search --name '^Kestrav$' && exit 0; "
                        "sleep 0.1; done; exit 1"},
      {{"DISPLAY", display}}, "", 60);
  EXPECT_EQ(search.exitCode, 0) << "no window titled Kestrav";
  EXPECT_FALSE(search.output.empty());

  ::kill(game, SIGTERM);
  EXPECT_EQ(testsupport::WaitProgram(game, 30), 0);
  testsupport::ReadAll(output);
  ::kill(xvfb, SIGTERM);
  testsupport::WaitProgram(xvfb, 30);
}

}  // namespace
