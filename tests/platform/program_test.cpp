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
  // The trace's first mode comes once start-up is over and the system's end request is heard.
  Environment env = env_;
  env.push_back({"KV_MODE_TRACE", Native("mode-trace.txt")});
  pid_t first = testsupport::SpawnProgram({kProgram}, env, folder_, &firstOutput);
  ASSERT_GT(first, 0);
  Child guard{first};
  ASSERT_TRUE(WaitUntil([] { return host::InstanceRunning() == 1; }, 30));
  ASSERT_TRUE(WaitUntil([&] { return ReadText("mode-trace.txt").rfind("start ", 0) == 0; }, 60));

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
  std::string StartDisplay(const std::string& screen = "1024x768x24") {
    display_ = xvfb_.Start(screen);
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
  // From the waiting main menu, the new game: its map's introduction and the briefing clicked
  // through, then the map screen starting.
  bool StartNewGame() {
    ClickAt(34 + 168, 433 + 18);
    if (!WaitForLine("wait MapIntro")) return false;
    ClickAt(325 + 75, 552 + 11);  // continue
    if (!WaitForLine("wait Briefing")) return false;
    ClickAt(325 + 75, 552 + 11);
    return WaitForLine("start ScrollMap");
  }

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
  ASSERT_TRUE(StartNewGame()) << Trace();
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

// With no window manager nobody grants full screen: the window itself covers the desktop, and
// the menu lies letterboxed at the middle of whatever window there is, the first time it shows,
// in the ordinary window after Alt+Return and over the desktop again after the second.
TEST_F(RealWindowTest, TheMenuLiesLetterboxedInTheWindowWithoutAWindowManager) {
  if (StartDisplay("1280x1024x24").empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool)";
  ASSERT_FALSE(StartGame().empty()) << "no window titled Kestrav";
  // The pointer stays in the window's corner, away from the buttons, in every size.
  ASSERT_EQ(RunProgram({"/bin/sh", "-c", "xdotool mousemove 0 0"}, {{"DISPLAY", display_}}, "", kCeilingSeconds).exitCode, 0);
  ASSERT_TRUE(SkipTheTitle()) << Trace();
  struct Button { int x, y; };
  const Button kButtons[] = {{34, 433}, {418, 433}, {34, 481}, {418, 481}, {34, 529}, {418, 529}};
  // The buttons as the window shows them, once the window is `width` by `height` and its
  // picture has stood still for a few reads; the test fails when anything lies outside the
  // letterboxed screen.
  auto buttonsIn = [&](int width, int height) {
    std::vector<uint32_t> pixels, before;
    int shownWidth = 0, still = 0;
    EXPECT_TRUE(WaitUntil([&] {
      pixels = WindowPixels(display_.c_str(), std::stoul(window_), &shownWidth);
      still = pixels == before ? still + 1 : 0;
      before = pixels;
      return shownWidth == width && pixels.size() == static_cast<size_t>(width) * height && still >= 5 &&
             std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; });
    }, kCeilingSeconds)) << "the window is not " << width << "x" << height;
    const int left = (width - kGameWidth) / 2, top = (height - kGameHeight) / 2;
    std::vector<uint32_t> shown;
    if (shownWidth != width) return shown;
    int outside = 0, blackEdge = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool in = x >= left && x < left + kGameWidth && y >= top && y < top + kGameHeight;
        if (!in && pixels[y * width + x] != 0) ++outside;
      }
    // The screen's own bottom row and right column are the menu's, never the black around it.
    for (int x = left; x < left + kGameWidth; ++x) blackEdge += pixels[(top + kGameHeight - 1) * width + x] == 0;
    for (int y = top; y < top + kGameHeight; ++y) blackEdge += pixels[y * width + left + kGameWidth - 1] == 0;
    EXPECT_EQ(outside, 0) << "pixels outside the letterbox of a " << width << "x" << height << " window";
    EXPECT_LT(blackEdge, 100) << "the screen's edge is black in a " << width << "x" << height << " window";
    for (const Button& b : kButtons)
      for (int y = b.y; y < b.y + 36; ++y)
        shown.insert(shown.end(), pixels.begin() + (top + y) * width + left + b.x,
                     pixels.begin() + (top + y) * width + left + b.x + 336);
    return shown;
  };
  const std::vector<uint32_t> first = buttonsIn(1280, 1024);
  ASSERT_FALSE(first.empty());
  Keys("alt+Return");
  ASSERT_TRUE(WaitForLine("wait MainMenu", 2)) << Trace();
  EXPECT_EQ(buttonsIn(800, 600), first) << "the buttons moved in the ordinary window";
  Keys("alt+Return");
  ASSERT_TRUE(WaitForLine("wait MainMenu", 3)) << Trace();
  EXPECT_EQ(buttonsIn(1280, 1024), first) << "the buttons moved over the desktop";
  EXPECT_TRUE(GameRunning());
}

// Level 0 from the menu: a click in the headquarters' yard selects one of the team's people (the
// order strip and the view window show it), a right click on the road sends it there, and a drag
// box over that place, which caught nobody before, catches it once it has walked there.
TEST_F(RealWindowTest, ATeamPersonIsSelectedByAClickAndWalksWhereSent) {
  if (StartDisplay().empty()) GTEST_SKIP() << "no X server can be started here (Xvfb, xdotool)";
  ASSERT_FALSE(StartGame().empty()) << "no window titled Kestrav";
  ASSERT_TRUE(SkipTheTitle()) << Trace();
  ASSERT_TRUE(StartNewGame()) << Trace();
  auto strip = [&] { return Area(GameScreen(), 247, 491, 308, 43); };
  auto view = [&] { return Area(GameScreen(), 652, 452, 148, 148); };
  // The game has run on by a day or two since now: whatever input came before has been taken.
  auto daysPass = [&] {
    for (int day = 0; day < 2; ++day) {
      const std::vector<uint32_t> date = Area(GameScreen(), 220, 0, 100, 32);
      if (!WaitUntil([&] { return Area(GameScreen(), 220, 0, 100, 32) != date; }, kCeilingSeconds)) return false;
    }
    return true;
  };
  auto xdo = [&](const std::string& args) {
    return RunProgram({"/bin/sh", "-c", "xdotool " + args}, {{"DISPLAY", display_}}, "", kCeilingSeconds).exitCode == 0;
  };
  int width = 0;
  ASSERT_FALSE(WindowPixels(display_.c_str(), std::stoul(window_), &width).empty());
  const int left = (width - kGameWidth) / 2, top = (768 - kGameHeight) / 2;
  auto at = [&](int x, int y) { return std::to_string(left + x) + " " + std::to_string(top + y); };
  // A drag box over the road below the yard. The pointer stays where the game is to read it
  // until the game has run on.
  const int boxX = 165, boxY = 350, boxW = 140, boxH = 90;
  auto dragBox = [&] {
    const std::vector<uint32_t> before = GameScreen();
    EXPECT_TRUE(xdo("mousemove --window " + window_ + " " + at(boxX, boxY) + " mousedown 1"));
    EXPECT_TRUE(xdo("mousemove --window " + window_ + " " + at(boxX + boxW, boxY + boxH)));
    // The box shows before the button comes up.
    EXPECT_TRUE(WaitUntil([&] { return Area(GameScreen(), boxX, boxY, boxW + 1, boxH + 1) != Area(before, boxX, boxY, boxW + 1, boxH + 1); },
                          kCeilingSeconds));
    EXPECT_TRUE(xdo("mouseup 1"));
    EXPECT_TRUE(daysPass());
  };
  ASSERT_TRUE(daysPass());
  const std::vector<uint32_t> emptyStrip = strip(), emptyView = view();
  dragBox();
  EXPECT_EQ(strip(), emptyStrip) << "somebody stood on the road before";

  bool selected = false;
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{300, 255}, {350, 265}, {260, 240}, {400, 270}, {330, 300}}) {
    ClickAt(x, y);
    ASSERT_TRUE(daysPass());
    if ((selected = strip() != emptyStrip)) break;
  }
  ASSERT_TRUE(selected) << "no click in the yard selected anybody";
  EXPECT_NE(view(), emptyView) << "the view window does not show the person";

  EXPECT_TRUE(xdo("mousemove --window " + window_ + " " + at(boxX + boxW / 2, boxY + boxH / 2) + " click 3"));
  ASSERT_TRUE(daysPass());
  bool arrived = false;
  for (int tries = 0; tries < 20 && !arrived; ++tries) {
    dragBox();
    arrived = strip() != emptyStrip;
  }
  EXPECT_TRUE(arrived) << "the person never reached the road";
  EXPECT_TRUE(GameRunning());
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
