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
#include "tests/platform/x11_close.h"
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

// The game on a virtual X display: the display is started for the test and the game's window
// found by its title.
class RealWindowTest : public ProgramTest {
 protected:
  void TearDown() override {
    if (xvfb_ > 0) {
      ::kill(xvfb_, SIGTERM);
      testsupport::WaitProgram(xvfb_, 30);
    }
    ProgramTest::TearDown();
  }
  // The display's name, or "" when no X server can be started here.
  std::string StartDisplay() {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && "
                    "command -v import >/dev/null") != 0)
      return "";
    int fds[2];
    if (::pipe(fds) != 0) return "";
    xvfb_ = ::fork();
    if (xvfb_ == 0) {
      ::close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    // Xvfb writes its display number and a new line once it is ready.
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    display_ = number.empty() ? "" : ":" + number;
    return display_;
  }
  // Starts the game and waits for its window; the window's id, or "" when none appeared.
  std::string StartGame() {
    Environment env = {{"XDG_RUNTIME_DIR", folder_}, {"SDL_VIDEODRIVER", "x11"},
                       {"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", display_},
                       {"KV_KEEP_RUNNING", "1"}};
    game_.pid = testsupport::SpawnProgram({kProgram}, env, folder_, &output_);
    if (game_.pid <= 0) return "";
    testsupport::ProgramRun search = RunProgram(
        {"/bin/sh", "-c", "for i in $(seq 400); do xdotool search --name '^Kestrav$' && exit 0; "
                          "sleep 0.1; done; exit 1"},
        {{"DISPLAY", display_}}, "", 90);
    if (search.exitCode != 0) return "";
    return search.output.substr(0, search.output.find('\n'));
  }
  void PressEscape(const std::string& window) {
    EXPECT_EQ(RunProgram({"/bin/sh", "-c", "xdotool windowfocus --sync " + window +
                                               " && xdotool key Escape"},
                         {{"DISPLAY", display_}}, "", 30)
                  .exitCode,
              0);
  }
  bool GameRunning() { return ::waitpid(game_.pid, nullptr, WNOHANG) == 0; }
  // Waits until the screen shows anything but black: the window is shown and start-up is over.
  bool WaitForAPicture() {
    return RunProgram({"/bin/sh", "-c", "for i in $(seq 900); do [ \"$(import -window root -format "
                                        "'%[max]' info: 2>/dev/null)\" != 0 ] && exit 0; "
                                        "sleep 0.1; done; exit 1"},
                      {{"DISPLAY", display_}}, "", 120)
               .exitCode == 0;
  }

  pid_t xvfb_ = -1;
  std::string display_;
  Child game_{-1};
  int output_ = -1;
};

// A whole run: the window appears with its title, the first Escape ends the title, the second
// ends the main menu and with it the program.
TEST_F(RealWindowTest, EscapeFromTheMainMenuEndsTheGame) {
  if (StartDisplay().empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool, import)";
  std::string window = StartGame();
  ASSERT_FALSE(window.empty()) << "no window titled Kestrav";
  ASSERT_TRUE(WaitForAPicture());
  PressEscape(window);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(GameRunning()) << "the game ended from the title";
  PressEscape(window);
  EXPECT_EQ(testsupport::WaitProgram(game_.pid, 30), 0);
  EXPECT_EQ(testsupport::ReadAll(output_), "Exiting OK.\n");
  EXPECT_TRUE(SettingsWrittenBack());
}

// Closing the window ends the game at once, with code 0 and the settings written back.
TEST_F(RealWindowTest, ClosingTheWindowEndsTheGame) {
  if (StartDisplay().empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool, import)";
  std::string window = StartGame();
  ASSERT_FALSE(window.empty()) << "no window titled Kestrav";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(SendWindowClose(display_.c_str(), std::stoul(window)));
  EXPECT_EQ(testsupport::WaitProgram(game_.pid, 30), 0);
  EXPECT_EQ(testsupport::ReadAll(output_), "");
  EXPECT_TRUE(SettingsWrittenBack());
  EXPECT_EQ(host::InstanceRunning(), 0);
}

// The X server going away ends the game through its exit path: code 1, the settings written back,
// and no thread left to end the process by an abort.
TEST_F(RealWindowTest, TheDisplayGoingAwayEndsTheGameThroughItsExitPath) {
  if (StartDisplay().empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool, import)";
  std::string window = StartGame();
  ASSERT_FALSE(window.empty()) << "no window titled Kestrav";
  // The screen shows a picture once start-up is over (the settings read): then the display goes.
  ASSERT_TRUE(WaitForAPicture());
  // Ended as a server ends, its socket and lock removed for the displays of later tests.
  ::kill(xvfb_, SIGTERM);
  testsupport::WaitProgram(xvfb_, 30);
  xvfb_ = -1;
  EXPECT_EQ(testsupport::WaitProgram(game_.pid, 60), 1);
  EXPECT_TRUE(SettingsWrittenBack());
  EXPECT_EQ(host::InstanceRunning(), 0);
}

}  // namespace
