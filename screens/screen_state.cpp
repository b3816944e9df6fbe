#include "screens/screen_state.h"

#include "platform/game_globals.h"
#include "screens/frame_display.h"
#include "world/team_data.h"

void ResetScreensForLevel() {
  CurrHouse = nullptr;
  CurrFunction = 0;
  VPmode = 0;
  StatusText = nullptr;
  CurrHBlk = TeamData[MyTeam].hqBlock;
}
