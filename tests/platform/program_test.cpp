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
  // Sends keys (xdotool's names) to the window.
  void Keys(const std::string& keys) {
    EXPECT_EQ(RunProgram({"/bin/sh", "-c", "xdotool windowfocus --sync " + window_ + " key " + keys},
                         {{"DISPLAY", display_}}, "", kCeilingSeconds)
                  .exitCode,
              0);
  }
  void PressEscape() { Keys("Escape"); }
  // A click (button 1 left, 3 right) at a point of the game's screen, which the window shows at
  // its centre.
  void ClickAt(int32_t x, int32_t y, int button = 1) {
    int width = 0;
    const std::vector<uint32_t> pixels = WindowPixels(display_.c_str(), std::stoul(window_), &width);
    ASSERT_GT(width, 0);
    const int height = static_cast<int>(pixels.size()) / width;
    const std::string at = std::to_string(x + (width - kGameWidth) / 2) + " " +
                           std::to_string(y + (height - kGameHeight) / 2);
    EXPECT_EQ(RunProgram({"/bin/sh", "-c", "xdotool mousemove --window " + window_ + " " + at +
                                               " && xdotool click " + std::to_string(button)},
                         {{"DISPLAY", display_}}, "", kCeilingSeconds)
                  .exitCode,
              0);
  }
  // The game's screen as the window shows it (0xRRGGBB, 800 x 600); empty when it cannot be read.
  std::vector<uint32_t> GameScreen() {
    int width = 0;
    const std::vector<uint32_t> pixels = WindowPixels(display_.c_str(), std::stoul(window_), &width);
    if (width < kGameWidth || pixels.size() < static_cast<size_t>(width) * kGameHeight) return {};
    const int height = static_cast<int>(pixels.size()) / width;
    const int left = (width - kGameWidth) / 2, top = (height - kGameHeight) / 2;
    std::vector<uint32_t> screen;
    for (int y = 0; y < kGameHeight; ++y)
      screen.insert(screen.end(), pixels.begin() + (top + y) * width + left,
                    pixels.begin() + (top + y) * width + left + kGameWidth);
    return screen;
  }
  // The pixels of a rectangle of the game's screen.
  static std::vector<uint32_t> Area(const std::vector<uint32_t>& screen, int x, int y, int w, int h) {
    std::vector<uint32_t> area;
    for (int row = y; row < y + h && !screen.empty(); ++row)
      area.insert(area.end(), screen.begin() + row * kGameWidth + x, screen.begin() + row * kGameWidth + x + w);
    return area;
  }
  // Waits until the trace holds `line` at least `times` times; false when the game ends first or
  // the ceiling passes.
  bool WaitForLine(const std::string& line, int times = 1) {
    auto reached = [&] {
      const std::string trace = Trace();
      int found = 0;
      for (size_t at = trace.find(line + "\n"); at != std::string::npos; at = trace.find(line + "\n", at + 1))
        if (at == 0 || trace[at - 1] == '\n') ++found;
      return found >= times;
    };
    WaitUntil([&] { return reached() || !GameRunning(); }, kCeilingSeconds);
    return reached();
  }
  // The title's three pictures, each skipped by a key once it shows, then the main menu waiting.
  bool SkipTheTitle() {
    if (!WaitForTrace("start ShowTitle\nwait ShowTitle\n")) return false;
    std::vector<uint32_t> shown = DrawnScreen({});
    for (int picture = 0; picture < 3 && Trace().find("start MainMenu") == std::string::npos; ++picture) {
      Keys("space");
      WaitUntil([&] { return Trace().find("start MainMenu") != std::string::npos || DrawnScreen({}) != shown; },
                kCeilingSeconds);
      shown = DrawnScreen({});
    }
    return WaitForLine("wait MainMenu");
  }
  bool GameRunning() { return ::waitpid(game_.pid, nullptr, WNOHANG) == 0; }

  // Generous: the run is watched, never timed.
  static constexpr int kCeilingSeconds = 120;
  static constexpr int kGameWidth = 800, kGameHeight = 600;
  testsupport::VirtualDisplay xvfb_;
  std::string display_;
  std::string window_;
  Child game_{-1};
  int output_ = -1;
};

// A whole run: the window appears with its title, keys skip the title's pictures, the main menu
// answers the campaign button with the demo pop-up, and Escape then 'y' end the program. Each key
// or click goes in once the trace or the window shows the screen that takes it waiting for it.
TEST_F(RealWindowTest, TheTitleAndTheMainMenuShowAndEscapeEndsTheGame) {
  if (StartDisplay().empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool)";
  ASSERT_FALSE(StartGame().empty()) << "no window titled Kestrav";
  ASSERT_TRUE(SkipTheTitle()) << Trace();
  EXPECT_FALSE(DrawnScreen({}).empty()) << "the main menu shows nothing";
  // The campaign is not in the demo: its pop-up, closed by Escape, and the menu again.
  ClickAt(418 + 168, 433 + 18);
  ASSERT_TRUE(WaitForLine("popup MainMenu")) << Trace();
  PressEscape();
  ASSERT_TRUE(WaitForLine("wait MainMenu", 2)) << Trace();
  EXPECT_TRUE(GameRunning());
  PressEscape();
  ASSERT_TRUE(WaitForLine("popup MainMenu", 2)) << Trace();
  Keys("y");
  EXPECT_EQ(testsupport::WaitProgram(game_.pid, kCeilingSeconds), 0);
  EXPECT_EQ(testsupport::ReadAll(output_), "Exiting OK.\n");
  EXPECT_TRUE(SettingsWrittenBack());
  EXPECT_EQ(Trace().rfind("start ShowTitle\nwait ShowTitle\nstart MainMenu\nwait MainMenu\n", 0), 0u)
      << Trace();
}

// A new game from the main menu: the map's introduction and the briefing are clicked through,
// the map screen runs with its panel and a moving date, Escape and 'y' leave it for the menu, and
// Escape and 'y' there end the program.
TEST_F(RealWindowTest, ANewGameStartsFromTheMenuAndPlaysOnTheMap) {
  if (StartDisplay().empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool)";
  ASSERT_FALSE(StartGame().empty()) << "no window titled Kestrav";
  ASSERT_TRUE(SkipTheTitle()) << Trace();
  ClickAt(34 + 168, 433 + 18);  // the new game
  ASSERT_TRUE(WaitForLine("wait MapIntro")) << Trace();
  ClickAt(325 + 75, 552 + 11);  // continue
  ASSERT_TRUE(WaitForLine("wait Briefing")) << Trace();
  ClickAt(325 + 75, 552 + 11);
  ASSERT_TRUE(WaitForLine("start ScrollMap")) << Trace();
  EXPECT_NE(Trace().find("start NetGame\nstart StartGame\nstart StartMission\nstart SaveStart\n"
                         "start ReStartMission\nstart MapIntro\nwait MapIntro\nstart Briefing\n"
                         "wait Briefing\nstart FromInGameOpts\nstart ScrollMap\n"),
            std::string::npos)
      << Trace();
  // The panel under the map view is drawn, and the top bar's date moves on.
  std::vector<uint32_t> bar;
  ASSERT_TRUE(WaitUntil([&] {
    const std::vector<uint32_t> screen = GameScreen();
    const std::vector<uint32_t> panel = Area(screen, 0, 448, 800, 152);
    bar = Area(screen, 0, 0, 800, 32);
    return !panel.empty() && std::any_of(panel.begin(), panel.end(), [&](uint32_t p) { return p != panel[0]; });
  }, kCeilingSeconds));
  EXPECT_TRUE(WaitUntil([&] { return Area(GameScreen(), 0, 0, 800, 32) != bar; }, kCeilingSeconds))
      << "the date stands still";
  PressEscape();
  ASSERT_TRUE(WaitForLine("popup ScrollMap")) << Trace();
  Keys("y");
  ASSERT_TRUE(WaitForLine("wait MainMenu", 2)) << Trace();
  EXPECT_NE(Trace().find("start ExitGame\nstart EndGame\nstart MainMenu\n"), std::string::npos) << Trace();
  PressEscape();
  ASSERT_TRUE(WaitForLine("popup MainMenu")) << Trace();
  Keys("y");
  EXPECT_EQ(testsupport::WaitProgram(game_.pid, kCeilingSeconds), 0);
  EXPECT_EQ(testsupport::ReadAll(output_), "Exiting OK.\n");
}

// The estate agent and the all-men screens over the running map: each opens from its panel
// button with its background drawn into the panel, and a right click on the map view or on the
// list closes it again.
TEST_F(RealWindowTest, TheEstateAgentAndAllMenScreensOpenAndCloseOverTheMap) {
  if (StartDisplay().empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool)";
  ASSERT_FALSE(StartGame().empty()) << "no window titled Kestrav";
  ASSERT_TRUE(SkipTheTitle()) << Trace();
  ClickAt(34 + 168, 433 + 18);
  ASSERT_TRUE(WaitForLine("wait MapIntro")) << Trace();
  ClickAt(325 + 75, 552 + 11);
  ASSERT_TRUE(WaitForLine("wait Briefing")) << Trace();
  ClickAt(325 + 75, 552 + 11);
  ASSERT_TRUE(WaitForLine("start ScrollMap")) << Trace();
  std::vector<uint32_t> before;
  ASSERT_TRUE(WaitUntil([&] {
    before = Area(GameScreen(), 640, 32, 160, 416);
    return !before.empty() && std::any_of(before.begin(), before.end(), [&](uint32_t p) { return p != before[0]; });
  }, kCeilingSeconds));
  ClickAt(417 + 17, 457 + 12);  // the estate agent's button
  ASSERT_TRUE(WaitForLine("wait EstateAgent")) << Trace();
  EXPECT_TRUE(WaitUntil([&] { return Area(GameScreen(), 640, 32, 160, 416) != before; }, kCeilingSeconds))
      << "the estate agent's panel is not drawn";
  ClickAt(200, 200, 3);  // on the map view at step 0: the screen closes
  ASSERT_TRUE(WaitForLine("start ScrollMap", 2)) << Trace();
  ClickAt(462 + 17, 457 + 12);  // the all-men button
  ASSERT_TRUE(WaitForLine("wait AllMen")) << Trace();
  ClickAt(544 + 100, 32 + 100, 3);  // on the list
  ASSERT_TRUE(WaitForLine("start ScrollMap", 3)) << Trace();
  PressEscape();
  ASSERT_TRUE(WaitForLine("popup ScrollMap")) << Trace();
  Keys("y");
  ASSERT_TRUE(WaitForLine("wait MainMenu", 2)) << Trace();
  PressEscape();
  ASSERT_TRUE(WaitForLine("popup MainMenu")) << Trace();
  Keys("y");
  EXPECT_EQ(testsupport::WaitProgram(game_.pid, kCeilingSeconds), 0);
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
