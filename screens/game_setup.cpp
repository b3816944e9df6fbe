/*
 * Sets up a game for one machine and passes control to the start-game mode. NetGameSetup first
 * writes the choices into CurrGame, then fills TEAMS, NetInfo and the global settings back from
 * it, so CurrGame is the one source for both. The order matters: MakeGameParameters clears every
 * team's node and computer flag, so the player's team and the council are entered after it.
 */
#include "screens/game_setup.h"

#include <cstdio>

#include "city/level_tables.h"
#include "city/teams.h"
#include "game/command_streams.h"
#include "game/current_game.h"
#include "game/network.h"
#include "game/step_clock.h"
#include "game/team_order.h"
#include "platform/balance.h"
#include "platform/clips.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "screens/buttons.h"
#include "screens/frame_display.h"
#include "screens/modes.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kNodeNameText = 639;
constexpr int32_t kGameStartSound = 72;
constexpr int32_t kNodeNameLength = 8;
constexpr uint32_t kWarmUpDraw = 65535;
// The team a player chose; -1 none.
int32_t chosenTeam = -1;

}  // namespace

void MakeGameParameters() {
  CurrGame.difficulty = static_cast<int8_t>(Difficulty);
  CurrGame.level = static_cast<int8_t>(LevelNo);
  // The seed is captured here and put back into RndSeed later in the set-up, so random draws made
  // in between do not alter the game's start.
  CurrGame.seed = static_cast<int32_t>(RndSeed.load());
  for (int32_t t = 0; t < kTeamCount; ++t) {
    CurrGame.teamNodes[t] = kNoNode;
    CurrGame.computerFlags[t] = 0;
  }
  chosenTeam = -1;
}

int32_t NetGameSetup() {
  fStopClock.store(0);
  SyncRandom(kWarmUpDraw);
  StopSpool();
  MakeGameParameters();
  NetCloseSession();

  NetTickDepth.store(0);
  LocalNode.store(0);
  ServerNode.store(0);
  ServerTeam = MyTeam;
  NumNodes.store(1);
  for (int32_t n = 0; n < 4; ++n) {
    // The size passed is 9: eight characters and the closing zero, with longer names cut.
    std::snprintf(CurrGame.nodeNames[n], kNodeNameLength + 1, "%s", GetText(kNodeNameText));
    NodePlayerId[n] = kNoPlayer;
  }

  // A team number out of range falls back to team 1, which this machine then plays.
  chosenTeam = IsTeam(MyTeam) ? MyTeam : kTeamGreen;
  CurrGame.teamNodes[chosenTeam] = 0;
  PlaySfx(kGameStartSound, 0);
  ModeChangeRequest = 0;
  MyTeam = chosenTeam;

  ResetNetInfo();
  CurrGame.computerFlags[kTeamCouncil] = 1;
  for (int32_t t = 0; t < kTeamCount; ++t) {
    TeamInfo& team = TEAMS[static_cast<size_t>(t)];
    team.Active = 0;
    // Only nodes 0 to 3 have names, so a number of 4 or more counts as no node. The player's team
    // has node 0 and becomes active; the council without a node is active through its computer
    // flag; a team with neither stays inactive.
    int32_t node = CurrGame.teamNodes[t] >= 4 ? -1 : CurrGame.teamNodes[t];
    NetInfo[t].node = node;
    team.Computer = CurrGame.computerFlags[t];
    team.Active = node >= 0 || team.Computer ? 1 : 0;
    if (node >= 0) {
      std::snprintf(NetInfo[t].name, sizeof NetInfo[t].name, "%s", CurrGame.nodeNames[node]);
      // A node outranks the computer flag, which matters when the player's team is the council.
      team.Computer = 0;
    }
  }

  Difficulty = CurrGame.difficulty;
  LevelNo = CurrGame.level;
  RndSeed.store(static_cast<uint32_t>(CurrGame.seed));
  // This must follow the loop, which has just cleared Computer for the player's team.
  if (DemoGame) TEAMS[static_cast<size_t>(MyTeam)].Computer = 1;
  BuildTeamOrder(LevelNo);

  ServerNode.store(LocalNode.load());
  ServerTeam = MyTeam;
  AllReady.store(1);
  NetInfo[MyTeam].seedAtStart = static_cast<int32_t>(RndSeed.load());
  ResetStepClock();
  BuildTeamLists();

  DetachAllButtonLists(Mouse);
  if (Mouse) Mouse->overButton = nullptr;
  HoverButton = nullptr;
  return 1;
}

void NetGame() {
  int32_t start = NetGameSetup();
  PopMode();
  if (start) SetMode(kModeStartGame);
}
