// The title sequence: three pictures, each shown until a key or click or for a few seconds.
#include "host/window.h"
#include "game/step_clock.h"
#include "platform/directories.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/keyboard.h"
#include "platform/mode_trace.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/screen_buffers.h"
#include "platform/timer.h"
#include "platform/transitions.h"
#include "platform/window.h"
#include "screens/control_panel.h"
#include "screens/front_end_pictures.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "screens/title.h"

namespace {

// Plays the title as a chain in which the next picture is loaded while the one before it is on
// screen. ShowTitle loads the first into LoadBuffer and then calls ShowTitlePicture three times;
// it draws BackgroundPic, loads the next into the same buffer and waits for input or the clock.
// The last call gets no name, so BackgroundPic is null when the screen goes black and PopMode
// leaves the mode.
constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kTitleSeedRange = 4951;
bool systemPointerHidden = false;

void RevealBlack() {
  FillPixelRegn(0, 0, kScreenWidth, kScreenHeight, 0);
  ScreenTransition('U', 0, 0, 0, 0, 0);
}

bool PressedAnything() {
  bool input = TakeKey() != 0;
  if (Mouse) {
    // The call stands left of || so that it runs even when a key already counted.
    input = GetButtonPress(Mouse, 0).count > 0 || input;
    input = GetButtonPress(Mouse, 1).count > 0 || input;
  }
  return input;
}

}  // namespace

void ShowTitlePicture(const char* dir, const char* stem, int32_t minSeconds, int32_t maxSeconds) {
  if (BackgroundPic) {
    StartFlc(static_cast<uint8_t*>(BackgroundPic), 0, 0, 0, -1, nullptr);
    ScreenTransition('U', 0, 0, 0, 0, 0);
    LastSwap = InternalClock;
  }
  // The load reuses LoadBuffer, so it has to come after StartFlc has drawn the old picture.
  BackgroundPic = dir && stem ? LoadFile(dir, stem, LoadBuffer, kLoadBufferDataSize) : nullptr;
  // The system's pointer stays out of the game's window from the title on.
  if (!systemPointerHidden) {
    host::HideSystemCursor();
    systemPointerHidden = true;
  }
  // Taken after the load, so loading does not shorten the wait: 4 seconds are 4 * 60 = 240 ticks
  // from here.
  const int32_t shown = InternalClock;
  for (;;) {
    PumpMessages();
    if (Mouse) ReadMouse(Mouse);
    SyncRandom(kTitleSeedRange);
    const int32_t elapsed = InternalClock - shown;
    if (elapsed >= maxSeconds * kTicksPerSecond) return;
    if (PressedAnything() && elapsed >= minSeconds * kTicksPerSecond) return;
    TraceModeWaiting();
    WaitForClockTick();
  }
}

void ShowTitle() {
  if (Mouse) HideMouse(Mouse);
  RevealBlack();
  BackgroundPic = LoadFile(GfxDir, kTitlePictures[0], LoadBuffer, kLoadBufferDataSize);
  ShowTitlePicture(GfxDir, kTitlePictures[1], 0, 4);
  ShowTitlePicture(GfxDir, kTitlePictures[2], 0, 4);
  ShowTitlePicture(nullptr, nullptr, 0, 4);
  RevealBlack();
  if (Mouse) ShowMouse(Mouse);
  PopMode();
}
