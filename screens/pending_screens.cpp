// Placeholder handlers of the game modes, until the screens that own them land. Each shows its
// mode's name and ends as a one-shot handler does, with PopMode, after a key or two seconds.
// Each deletes its own handler here when it lands.
#include <cstdint>

#include "city/maps.h"
#include "host/events.h"
#include "platform/directories.h"
#include "platform/mode_trace.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/sound.h"
#include "platform/text_print.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"

namespace {

constexpr int32_t kBandY = 250, kBandHeight = 100;
constexpr int32_t kBackground = 1, kBand = 2;
constexpr int32_t kTitleColour = 0x70;  // the title ramp of the fonts' palette
constexpr int32_t kScreenTicks = 120;

// The mode's name in the title font on a band across the middle of the screen.
void DrawName(const char* name) {
  FillPixelRegn(0, 0, kScreenWidth, kScreenHeight, kBackground);
  FillPixelRegn(0, kBandY, kScreenWidth, kBandHeight, kBand);
  if (Font* font = TextFont5) {
    CurrentFont = font;
    TextColour = kTitleColour;
    SetTextPos(0, kBandY + (kBandHeight - FontHeight()) / 2);
    PrintCentred(name, kScreenWidth / 2);
  }
  FullUpdate = 1;
}

// Shows the mode's name until a key or the time-out (then pops) or a mode change is asked for
// (then the mode loop starts whatever mode is current again).
void PlaceholderScreen(int32_t timeoutTicks) {
  if (WorkBuffer) {
    DrawName(GameModes[CurrentMode].name);
    PresentFrame();
  }
  int32_t start = InternalClock;
  LastKey = 0;
  while (!ModeChangeRequest) {
    PumpMessages();
    int32_t key = LastKey;
    LastKey = 0;
    if (key != 0 || InternalClock - start >= timeoutTicks) {
      PopMode();
      return;
    }
    TraceModeWaiting();
    host::WaitForTickOrEvent(kTimerPeriodMs);
  }
}

void OneShot() { PlaceholderScreen(kScreenTicks); }

}  // namespace

// Until saved games land the start of a mission is not saved, so neither the restart nor the
// save screen is offered.
void SaveStart() {
  MissionStartSaved = 0;
  PopMode();
}
void AutoLoad() { OneShot(); }
void LoadGame() { OneShot(); }
void SaveGame() { OneShot(); }
void ViewTenants() { OneShot(); }
void Police() { OneShot(); }
void Prison() { OneShot(); }
void Homebase() { OneShot(); }
void HouseData() { OneShot(); }
void SiteData() { OneShot(); }
void Resource() { OneShot(); }
void Factory() { OneShot(); }
void EditGadgets() { OneShot(); }
void AssignTenant() { OneShot(); }
void ToolData() { OneShot(); }
void UndesAbodes() { OneShot(); }
void Utility() { OneShot(); }
