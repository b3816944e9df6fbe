/*
 * Brings the platform's global display state up and down around each test. SetUp only prepares the
 * folder, the directories and headless host options; a test then calls OpenDisplay and, if it
 * needs them, OpenBuffers, and reads the result through Screen. TearDown undoes all of it
 * whichever of these ran, and puts the global flags back so that the next test starts from the
 * same state.
 */
#include "tests/platform/display_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/instance_lock.h"
#include "host/window.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/file_thread.h"
#include "platform/palettes.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/screenshot.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/modes.h"

namespace testsupport {

void DisplayTest::SetUp() {
  GameFolderTest::SetUp();
  ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  // Headless, also when the test program is run by hand.
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  CopyFolder(std::string(KV_GAME_DIR) + "/palettes", Native("palettes"));
  std::snprintf(PaletteDir, sizeof PaletteDir, "c:\\palettes\\");
  std::snprintf(SaveDir, sizeof SaveDir, "c:\\savegame\\");
  host::ConfigureHost(host::HeadlessOptions());
}

void DisplayTest::TearDown() {
  // The timer and the file thread stop first, so neither is still running while the buffers and
  // palettes are freed.
  StopTimer();
  StopFileThread();
  FreeScreenBuffers();
  FreePalettes();
  gcShutdown();
  host::DestroyWindow();
  host::ReleaseInstanceLock();
  DisplayLost = 0;
  AppActive = 1;
  fFullScreen = 1;
  FramePointer = nullptr;
  PrintHelpBox = nullptr;
  fStopClock = 0;
  TimerHook = {nullptr};
  GameFolderTest::TearDown();
}

void DisplayTest::OpenDisplay(host::PixelLayout layout, bool keepRunningUnfocused,
                              const char* renderer) {
  // Starts from the headless options each time, so nothing carries over from an earlier call; a
  // null renderer keeps the default one.
  host::HostOptions options = host::HeadlessOptions();
  options.layout = layout;
  options.keepRunningUnfocused = keepRunningUnfocused;
  if (renderer) options.renderer = renderer;
  host::ConfigureHost(options);
  ParseCommandLine("");
  // A failed ASSERT_EQ leaves only this function: the calling test is marked as failed but its
  // body runs on.
  ASSERT_EQ(CreateMainWindow(), 1);
}

void DisplayTest::OpenBuffers() { AllocScreenBuffers(); }

std::vector<uint16_t> DisplayTest::Screen() {
  std::vector<uint16_t> out;
  LockScreen();
  // With no surface to lock, ScreenBase is null and the result stays empty. Rows are copied one by
  // one by the pitch, so padding after the 800 pixels would not get in.
  if (ScreenBase)
    for (int32_t y = 0; y < kScreenHeight; ++y)
      out.insert(out.end(), ScreenBase + y * ScreenPitchPixels,
                 ScreenBase + y * ScreenPitchPixels + kScreenWidth);
  UnlockScreen();
  return out;
}

}  // namespace testsupport
