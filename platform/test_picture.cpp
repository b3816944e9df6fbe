#include "platform/test_picture.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "host/exit.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/file_thread.h"
#include "platform/palettes.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/modes.h"

namespace {

constexpr int32_t kTrackY = 556, kTrackX = 16, kTrackWidth = 768, kMarker = 16;

void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t pixel) {
  for (int32_t row = y; row < y + h; ++row)
    for (int32_t col = x; col < x + w; ++col) WorkBuffer[row * kScreenWidth + col] = pixel;
}

void DrawPicture() {
  const uint16_t* system = PaletteTable(kSystemTable);
  Fill(0, 0, kScreenWidth, kScreenHeight, system[1]);
  Fill(0, 0, kScreenWidth, 32, system[2]);
  // Every colour of the interface palette, 16 by 16.
  for (int32_t i = 0; i < 256; ++i) Fill(24 + (i % 16) * 20, 48 + (i / 16) * 20, 18, 18, system[i]);
  // The five colours of each team (Council, Green, Red, Blue, Yellow), as sprites print them
  // through the team's table, and darkened beside.
  for (int32_t k = 0; k < 5; ++k)
    for (int32_t i = 0; i < kTeamColourCount; ++i) {
      uint8_t index = kTeamColourIndexes[kGreenTeam][i];
      Fill(376 + i * 36, 48 + k * 44, 32, 36, PaletteTable(kSpriteTable + 2 * k)[index]);
      Fill(572 + i * 36, 48 + k * 44, 32, 36, PaletteTable(kSpriteTable + 2 * k + 1)[index]);
    }
  // The sprite palette in full, greyed and darkened.
  for (int32_t i = 0; i < 256; ++i) {
    Fill(16 + 3 * i, 392, 3, 40, PaletteTable(kSpriteTable)[i]);
    Fill(16 + 3 * i, 436, 3, 40, PaletteTable(kSpriteGreyTable)[i]);
    Fill(16 + 3 * i, 480, 3, 40, PaletteTable(kSpriteTable + 1)[i]);
  }
  Fill(kTrackX, kTrackY, kTrackWidth, kMarker, system[0]);
}

// A marker that runs along the track while the game clock runs.
int32_t MarkerX(int32_t clock) { return kTrackX + (clock * 4) % (kTrackWidth - kMarker); }

}  // namespace

void RunTestPicture() {
  if (!PaletteDir[0]) std::snprintf(PaletteDir, sizeof PaletteDir, "c:\\palettes\\");
  if (!SaveDir[0]) std::snprintf(SaveDir, sizeof SaveDir, "c:\\savegame\\");
  AllocScreenBuffers();
  host::AddExitHandler(FreeScreenBuffers);
  StartTimer();

  DrawPicture();
  FullUpdate = 1;
  PresentFrame();

  int32_t shown = -1;
  int32_t last = InternalClock;
  for (;;) {
    PumpMessages();
    if (LastKey == 27) break;
    LastKey = 0;
    if (ModeChangeRequest) {
      // The display was switched: everything is drawn afresh, as a screen does when it starts.
      ModeChangeRequest = 0;
      DrawPicture();
      shown = -1;
      FullUpdate = 1;
    }
    if (InternalClock - last < 3) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    last = InternalClock;
    int32_t x = MarkerX(last);
    if (x != shown) {
      const uint16_t* system = PaletteTable(kSystemTable);
      if (shown >= 0) {
        Fill(shown, kTrackY, kMarker, kMarker, system[0]);
        AddUpdateRegn(shown, kTrackY, kMarker, kMarker);
      }
      Fill(x, kTrackY, kMarker, kMarker, system[15]);
      AddUpdateRegn(x, kTrackY, kMarker, kMarker);
      shown = x;
    }
    PresentFrame();
  }

  StopTimer();
  StopFileThread();
  gcShutdown();
  std::printf("Exiting OK.\n");
  host::ExitProgram(0);
}
