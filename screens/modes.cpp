/*
 * Keeps the current mode and the stack of modes to come back to. SetMode pushes the mode being
 * left before it switches, while PopMode and ReturnToMode take their target off the stack again.
 * Each request raises ModeChangeRequest, and the two that go back also set ClipFinished.
 */
#include "screens/modes.h"

#include "world/houses.h"
#include "game/command_streams.h"
#include "platform/errors.h"
#include "screens/control_panel.h"
#include "screens/screen_state.h"
#include "platform/clips.h"

int32_t ModeStack[kModeStackSize + 1];
int32_t ModeDepth = 0;
int32_t CurrentMode = kModeExit2Dos;
int32_t ModeChangeRequest = 0;
int32_t MapRuns = 0;

namespace {

// The selected house may still be shown: none is selected, or it is still the one chosen, still
// ours and not dying.
bool SelectedHouseValid() {
  if (!CurrHouse) return true;
  return CurrHouse->id == CurrHouseID && CurrHouse->owner == MyTeam &&
         CurrHouse->state < kHouseDying;
}

}  // namespace

void ClearModeStack() { ModeDepth = 0; }

void SetMode(int32_t mode) {
  // The test comes first, whether or not anything would be pushed.
  if (ModeDepth >= kModeStackSize) FatalError("Too many Modes on stack!", 0);
  // Pushed before the cut below, so the mode being left takes part in the search for the lowest
  // ScrollMap entry.
  if (GameModes[CurrentMode].pushOnLeave) ModeStack[++ModeDepth] = CurrentMode;
  if (GameModes[mode].resetStack) {
    for (int32_t k = 1; k <= ModeDepth; ++k)
      if (ModeStack[k] == kModeScrollMap) {
        ModeDepth = k;
        break;
      }
    CurrHouse = nullptr;
  }
  CurrentMode = mode;
  ModeChangeRequest = 1;
}

void PopMode() {
  bool cut = false;
  if (GameModes[CurrentMode].popBarrier) {
    for (int32_t k = 1; k <= ModeDepth; ++k)
      if (GameModes[ModeStack[k]].popBarrier) {
        // The barrier entry goes too: with the lowest barrier at entry 3 of 5, the depth becomes 2
        // and entry 2 is popped next.
        ModeDepth = k - 1;
        cut = true;
        break;
      }
  }
  for (;;) {
    if (ModeDepth == 0) FatalError("Attempt to pull off empty stack", 0);
    CurrentMode = ModeStack[ModeDepth--];
    if (!GameModes[CurrentMode].needsHouse || SelectedHouseValid()) break;
    // An entry skipped for its house also costs the selection and the panel below.
    cut = true;
  }
  if (cut) {
    CurrHouse = nullptr;
    ClosePanel();
  }
  ModeChangeRequest = 1;
  ClipFinished = 1;
}

int32_t ReturnToMode(int32_t mode) {
  ModeChangeRequest = 1;
  if (mode == CurrentMode) return 1;
  for (int32_t k = 1; k <= ModeDepth; ++k)
    if (ModeStack[k] == mode) {
      CurrentMode = mode;
      ModeDepth = k - 1;
      ClipFinished = 1;
      return 1;
    }
  return 0;
}
