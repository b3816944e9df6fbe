/*
 * Loads a level's map before resetting the screens and the radar, since the radar scale is worked
 * out from the new map's size.
 */
#include "screens/screen_state.h"

#include "platform/game_globals.h"
#include "city/maps.h"
#include "screens/frame_display.h"
#include "screens/radar.h"
#include "world/team_data.h"

void LoadLevelMap(int32_t level, int32_t newGame) {
  LoadMap(level, newGame);
  ResetScreensForLevel();
  SetRadarScale(RadarZoom);
}

void ResetScreensForLevel() {
  CurrHouse = nullptr;
  CurrFunction = 0;
  VPmode = 0;
  StatusText = nullptr;
  CurrHBlk = TeamData[MyTeam].hqBlock;
}
