#include "screens/game_flow.h"

#include "screens/modes.h"
#include "screens/popups.h"

void EndOwnGame() {
  if (ReturnToMode(kModeScrollMap)) PopMode();
  SavedModeChangeRequest = 1;
}

void LeaveForLevelComplete() {
  if (ReturnToMode(kModeScrollMap)) {
    PopMode();
    SetMode(kModeLevelComplete);
  }
  SavedModeChangeRequest = 1;
}
