// Placeholder handlers of the game modes, until the screens that own them land. Each shows its
// mode's name in large letters and ends as a one-shot handler does, with PopMode: the title after
// a key or a few seconds, the main menu on Escape, every other mode after a key or two seconds.
// Each deletes its own handler here when it lands.
#include <cctype>
#include <cstdint>
#include <cstring>

#include "host/events.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"

namespace {

// Letters and digits of 5 x 7 cells, a row a byte with bit 4 the leftmost cell.
constexpr uint8_t kGlyphs[36][7] = {
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // A
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},  // B
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},  // C
    {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},  // D
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // E
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},  // F
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F},  // G
    {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // H
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // I
    {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},  // J
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11},  // K
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},  // L
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11},  // M
    {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},  // N
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // O
    {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},  // P
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D},  // Q
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // R
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E},  // S
    {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // T
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // U
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},  // V
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A},  // W
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},  // X
    {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04},  // Y
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},  // Z
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
};
constexpr int32_t kCell = 8;
constexpr int32_t kAdvance = 6 * kCell;
constexpr int32_t kBandY = 250, kBandHeight = 100;
constexpr int32_t kBackground = 1, kBand = 2, kLetters = 15;
constexpr int32_t kEscape = 27;
constexpr int32_t kTitleTicks = 180;  // about three seconds
constexpr int32_t kScreenTicks = 120;

const uint8_t* Glyph(char c) {
  unsigned char u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
  if (u >= 'A' && u <= 'Z') return kGlyphs[u - 'A'];
  if (u >= '0' && u <= '9') return kGlyphs[26 + (u - '0')];
  return nullptr;
}

void DrawName(const char* name) {
  FillPixelRegn(0, 0, kScreenWidth, kScreenHeight, kBackground);
  FillPixelRegn(0, kBandY, kScreenWidth, kBandHeight, kBand);
  int32_t width = static_cast<int32_t>(std::strlen(name)) * kAdvance - kCell;
  int32_t x = (kScreenWidth - width) / 2;
  int32_t y = kBandY + (kBandHeight - 7 * kCell) / 2;
  for (const char* p = name; *p; ++p, x += kAdvance) {
    const uint8_t* glyph = Glyph(*p);
    if (!glyph || x < 0 || x + 5 * kCell > kScreenWidth) continue;
    for (int32_t row = 0; row < 7; ++row)
      for (int32_t col = 0; col < 5; ++col)
        if (glyph[row] & (0x10 >> col))
          FillPixelRegn(x + col * kCell, y + row * kCell, kCell, kCell, kLetters);
  }
  FullUpdate = 1;
}

enum class Leave { kAnyKey, kEscape };

// Shows the mode's name until the way out is taken (then pops) or a mode change is asked for
// (then the mode loop starts whatever mode is current again); a time-out of 0 never ends.
void PlaceholderScreen(Leave leave, int32_t timeoutTicks) {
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
    bool taken = leave == Leave::kEscape ? key == kEscape : key != 0;
    if (taken || (timeoutTicks > 0 && InternalClock - start >= timeoutTicks)) {
      PopMode();
      return;
    }
    host::WaitForEvent(kTimerPeriodMs);
  }
}

void OneShot() { PlaceholderScreen(Leave::kAnyKey, kScreenTicks); }

}  // namespace

void ShowTitle() { PlaceholderScreen(Leave::kAnyKey, kTitleTicks); }
void MainMenu() { PlaceholderScreen(Leave::kEscape, 0); }

void StartGame() { OneShot(); }
void ScrollMapLoop() { OneShot(); }
void ExitGame() { OneShot(); }
void EndGame() { OneShot(); }
void StartMission() { OneShot(); }
void ReStartMission() { OneShot(); }
void SaveStart() { OneShot(); }
void AutoLoad() { OneShot(); }
void LoadGame() { OneShot(); }
void SaveGame() { OneShot(); }
void EstateAgent() { OneShot(); }
void WorldRadar() { OneShot(); }
void CityHall() { OneShot(); }
void ViewMissions() { OneShot(); }
void Messages() { OneShot(); }
void ViewTenants() { OneShot(); }
void AllMen() { OneShot(); }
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
void ShowEndGame() { OneShot(); }
void ChangeOpts() { OneShot(); }
void ToInGameOpts() { OneShot(); }
void InGameOpts() { OneShot(); }
void FromInGameOpts() { OneShot(); }
void Briefing() { OneShot(); }
void Briefing2() { OneShot(); }
void MapIntro() { OneShot(); }
void LevelComplete() { OneShot(); }
void IntroText() { OneShot(); }
