// The game program itself: the command-line check, a second start, and a whole run in a real
// window on a virtual X display. The runs that start the game use a copy of the game folder, as
// the game writes its user settings back when it ends.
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
    testsupport::CopyFolder(KV_GAME_DIR, folder_);
    // Written back as "Yes" when the game ends.
    std::string settings = ReadText("settings/SYSTEM.INI");
    settings.replace(settings.find("AutoScroll=Yes"), 14, "AutoScroll=yes");
    WriteText("settings/SYSTEM.INI", settings);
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
  bool SettingsWrittenBack() const {
    return ReadText("settings/SYSTEM.INI").find("AutoScroll=Yes\r\n") != std::string::npos;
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
  pid_t first = testsupport::SpawnProgram({kProgram}, env_, folder_, &firstOutput);
  ASSERT_GT(first, 0);
  Child guard{first};
  ASSERT_TRUE(WaitUntil([] { return host::InstanceRunning() == 1; }, 30));

  testsupport::ProgramRun second = RunProgram({kProgram}, env_, folder_, 30);
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.output, "");
  EXPECT_EQ(::waitpid(first, nullptr, WNOHANG), 0) << "the first copy ended";

  EXPECT_FALSE(SettingsWrittenBack()) << "the second start wrote the settings";

  // The first copy ends normally when the system asks it to, and writes the settings back.
  ::kill(first, SIGTERM);
  EXPECT_EQ(testsupport::WaitProgram(first, 30), 0);
  testsupport::ReadAll(firstOutput);
  EXPECT_EQ(host::InstanceRunning(), 0);
  EXPECT_TRUE(SettingsWrittenBack());
}

// A whole run in a real window: the window appears with its title, the first Escape ends the
// title, the second ends the main menu and with it the program.
TEST_F(ProgramTest, EscapeFromTheMainMenuEndsTheGameInARealWindow) {
  if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
    GTEST_SKIP() << "Xvfb or xdotool is not installed, so no X server can be started";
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
  if (number.empty()) GTEST_SKIP() << "Xvfb could not start an X server here";
  std::string display = ":" + number;
  Environment x = {{"DISPLAY", display}};

  Environment env = {{"XDG_RUNTIME_DIR", folder_}, {"SDL_VIDEODRIVER", "x11"},
                     {"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", display},
                     {"KV_KEEP_RUNNING", "1"}};
  int output = -1;
  pid_t game = testsupport::SpawnProgram({kProgram}, env, folder_, &output);
  ASSERT_GT(game, 0);
  Child gameGuard{game};
  testsupport::ProgramRun search = RunProgram(
      {"/bin/sh", "-c", "for i in $(seq 100); do xdotool search --name '^Kestrav$' && exit 0; "
                        "sleep 0.1; done; exit 1"},
      x, "", 60);
  ASSERT_EQ(search.exitCode, 0) << "no window titled Kestrav";
  std::string window = search.output.substr(0, search.output.find('\n'));
  auto pressEscape = [&] {
    EXPECT_EQ(RunProgram({"/bin/sh", "-c", "xdotool windowfocus --sync " + window +
                                               " && xdotool key Escape"},
                         x, "", 30)
                  .exitCode,
              0);
  };

  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  pressEscape();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(::waitpid(game, nullptr, WNOHANG), 0) << "the game ended from the title";
  pressEscape();
  EXPECT_EQ(testsupport::WaitProgram(game, 30), 0);
  EXPECT_EQ(testsupport::ReadAll(output), "Exiting OK.\n");
  EXPECT_TRUE(SettingsWrittenBack());
  ::kill(xvfb, SIGTERM);
  testsupport::WaitProgram(xvfb, 30);
}

}  // namespace
