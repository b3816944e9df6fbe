// The game program itself: the command-line check, a second start, and a whole run in a real
// window on a virtual X display, watched through the mode trace and the window's pixels. The runs
// that start the game use a copy of the game folder, as the game writes its user settings back
// when it ends.
#include <algorithm>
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
#include "tests/platform/x11_window.h"
#include "tests/support/game_folder.h"
#include "tests/support/run_program.h"

namespace {

using testsupport::Environment;
using testsupport::RunProgram;

const std::string kProgram = std::string(KV_BIN_DIR) + "/KV";

using Child = testsupport::ChildGuard;
using testsupport::WaitUntil;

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
  // The display's name, or "" when no X server can be started here.
  std::string StartDisplay() {
    display_ = xvfb_.Start();
    return display_;
  }
  // Starts the game, its mode trace going to a file of the test's folder, and waits for its
  // window; the window's id, or "" when none appeared.
  std::string StartGame() {
    Environment env = {{"XDG_RUNTIME_DIR", folder_}, {"SDL_VIDEODRIVER", "x11"},
                       {"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", display_},
                       {"KV_KEEP_RUNNING", "1"},     {"KV_MODE_TRACE", Native("mode-trace.txt")}};
    game_.pid = testsupport::SpawnProgram({kProgram}, env, folder_, &output_);
    if (game_.pid <= 0) return "";
    window_ = xvfb_.FindWindow("Kestrav", kCeilingSeconds);
    return window_;
  }
  std::string Trace() const { return ReadText("mode-trace.txt"); }
  // Waits until the trace begins with `lines`; false when the game ends first or the ceiling
  // passes.
  bool WaitForTrace(const std::string& lines) {
    auto reached = [&] { return Trace().rfind(lines, 0) == 0; };
    WaitUntil([&] { return reached() || !GameRunning(); }, kCeilingSeconds);
    return reached();
  }
  // What the window shows once it shows more than one colour (a screen has been drawn) and
  // differs from `old`; empty when that never comes.
  std::vector<uint32_t> DrawnScreen(const std::vector<uint32_t>& old) {
    std::vector<uint32_t> now;
    bool drawn = WaitUntil(
        [&] {
          now = WindowPixels(display_.c_str(), std::stoul(window_));
          return std::any_of(now.begin(), now.end(), [&](uint32_t p) { return p != now[0]; }) &&
                 now != old;
        },
        kCeilingSeconds);
    return drawn ? now : std::vector<uint32_t>{};
  }
  void PressEscape() {
    EXPECT_EQ(RunProgram({"/bin/sh", "-c", "xdotool windowfocus --sync " + window_ +
                                               " && xdotool key Escape"},
                         {{"DISPLAY", display_}}, "", kCeilingSeconds)
                  .exitCode,
              0);
  }
  bool GameRunning() { return ::waitpid(game_.pid, nullptr, WNOHANG) == 0; }

  // Generous: the run is watched, never timed.
  static constexpr int kCeilingSeconds = 120;
  testsupport::VirtualDisplay xvfb_;
  std::string display_;
  std::string window_;
  Child game_{-1};
  int output_ = -1;
};

// A whole run: the window appears with its title, the first Escape ends the title, the second
// ends the main menu and with it the program. Each key goes in once the trace shows the screen
// that takes it waiting for it.
TEST_F(RealWindowTest, EscapeFromTheMainMenuEndsTheGame) {
  if (StartDisplay().empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool)";
  ASSERT_FALSE(StartGame().empty()) << "no window titled Kestrav";
  ASSERT_TRUE(WaitForTrace("start ShowTitle\nwait ShowTitle\n")) << Trace();
  PressEscape();
  ASSERT_TRUE(WaitForTrace("start ShowTitle\nwait ShowTitle\nstart MainMenu\nwait MainMenu\n"))
      << Trace();
  EXPECT_FALSE(DrawnScreen({}).empty()) << "the main menu shows nothing";
  EXPECT_TRUE(GameRunning()) << "the game ended from the title";
  PressEscape();
  EXPECT_EQ(testsupport::WaitProgram(game_.pid, kCeilingSeconds), 0);
  EXPECT_EQ(testsupport::ReadAll(output_), "Exiting OK.\n");
  EXPECT_TRUE(SettingsWrittenBack());
  EXPECT_EQ(Trace(), "start ShowTitle\nwait ShowTitle\nstart MainMenu\nwait MainMenu\n");
}

// Closing the window ends the game at once, with code 0 and the settings written back.
TEST_F(RealWindowTest, ClosingTheWindowEndsTheGame) {
  if (StartDisplay().empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool)";
  ASSERT_FALSE(StartGame().empty()) << "no window titled Kestrav";
  ASSERT_TRUE(WaitForTrace("start ShowTitle\nwait ShowTitle\n")) << Trace();
  EXPECT_FALSE(DrawnScreen({}).empty()) << "the title shows nothing";
  ASSERT_TRUE(SendWindowClose(display_.c_str(), std::stoul(window_)));
  EXPECT_EQ(testsupport::WaitProgram(game_.pid, kCeilingSeconds), 0);
  EXPECT_EQ(testsupport::ReadAll(output_), "");
  EXPECT_TRUE(SettingsWrittenBack());
  EXPECT_EQ(host::InstanceRunning(), 0);
}

// The X server going away ends the game through its exit path: code 1, the settings written back,
// and no thread left to end the process by an abort.
TEST_F(RealWindowTest, TheDisplayGoingAwayEndsTheGameThroughItsExitPath) {
  if (StartDisplay().empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool)";
  ASSERT_FALSE(StartGame().empty()) << "no window titled Kestrav";
  // The title waits for its key once start-up is over (the settings read): then the display goes.
  ASSERT_TRUE(WaitForTrace("start ShowTitle\nwait ShowTitle\n")) << Trace();
  xvfb_.Stop();
  EXPECT_EQ(testsupport::WaitProgram(game_.pid, kCeilingSeconds), 1);
  EXPECT_TRUE(SettingsWrittenBack());
  EXPECT_EQ(host::InstanceRunning(), 0);
}

}  // namespace
