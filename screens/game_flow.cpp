#include "screens/game_flow.h"

#include "screens/modes.h"
#include "screens/popups.h"

void EndOwnGame() {
  if (ReturnToMode(kModeScrollMap)) PopMode();
  SavedModeChangeRequest = 1;
}
