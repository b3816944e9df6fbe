/*
 * Puts the globals of the game step and the screens back to their starting values, in one function
 * for every reset and one for each level; GameHooks hands both to the level set-up through
 * LevelSetupCalls.
 */
#include "app/game_words.h"

#include "game/conditions.h"
#include "game/control_commands.h"
#include "game/missions.h"
#include "game/screen_requests.h"
#include "game/step_clock.h"
#include "platform/game_globals.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "world/flags.h"
#include "world/team_data.h"

void ClearGameWords(int32_t newGame) {
  EndReason = 0;
  ScreenStartTime = 0;
  QueuedEvent = 0;
  ScrollDeltaX = ScrollDeltaY = 0;
  fIgnoreComplaints = 0;
  for (auto& seed : SeedHistory) seed.store(0);
  // Zero keeps the placement cursor and the step counters.
  if (!newGame) return;
  GadgetOffset = 0;
  BoxPosn = 2;
  CurrObject = 1;
  CurrDirn = 1;
  CurrHouseSet = 2;
  CurrHouseNo = 9;
  IntervalCount = 0;
  EventCounter = 0;
}

void ClearLevelWords() {
  CondCheckCount = kFirstCondition;
  TalkPos = 0;
  MissionNum = 0;
  // Reads the team record, so MyTeam must be set before this.
  ShownCash = TeamData[MyTeam].cash;
}
