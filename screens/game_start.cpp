// The start of a game and of each mission: StartGame queues the screens before play, StartMission
// resets the mission records of a new game, ReStartMission finds the level's start triggers and
// its tune.
#include <cstring>

#include "behaviour/kills.h"
#include "screens/screen_state.h"
#include "behaviour/start_triggers.h"
#include "city/game_state.h"
#include "city/maps.h"
#include "city/teams.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "game/missions.h"
#include "platform/frame_map.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/game_flow.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kMissionStartCopy = 5;  // the TeamData record that keeps MyTeam's at the start
constexpr int32_t kLaterTunesFrom = 10;   // from this level on the tunes skip one

void ClearWorkBuffer() {
  if (WorkBuffer) std::memset(WorkBuffer, 0, kWorkBufferSize);
}

}  // namespace

void StartGame() {
  const bool loaded = RestorePending != 0;
  // A game abandoned from the in-game options or ended after the last level left the clock held.
  MenuPause.store(0);
  ClearWorkBuffer();
  ResetPanelButtons();
  if (WorkBuffer && IconSaveArea)
    for (int32_t row = 0; row < kIconAreaHeight; ++row)
      std::memcpy(IconSaveArea + static_cast<ptrdiff_t>(row) * kIconAreaWidth,
                  WorkBuffer + static_cast<ptrdiff_t>(kIconAreaY + row) * kScreenWidth + kIconAreaX,
                  static_cast<size_t>(kIconAreaWidth) * 2);

  PopMode();
  SetMode(kModeEndGame);
  SetMode(kModeExitGame);
  SetMode(kModeScrollMap);
  LoadLevelMap(LevelNo, 1);

  SetupGamePanel();
  SetControlPanel(0, 0, 0);
  RedrawPanel();
  if (Mouse) SetCursorSprite(Mouse, GetSpriteFrame(kPointerDefault));

  if (!DemoGame) {
    SetMode(kModeBriefing);
    SetMode(kModeMapIntro);
    ClearWorkBuffer();
    if (WorkBuffer && MapBuffer) CopyWorkToMap(0, 0, kScreenWidth, kScreenHeight);
  }
  SetMode(kModeReStartMission);
  SetMode(kModeSaveStart);
  if (!loaded) SetMode(kModeStartMission);
  fGameActive.store(1);

  PutCommandWord(Cmd::SignalReady);
  PutCommandWord(static_cast<uint16_t>(MyTeam));
  SendCommands();
}

void StartMission() {
  MissionStartTime = GameTime;
  std::memset(MissionCharKills, 0, sizeof MissionCharKills);
  if (TeamData) {
    std::memcpy(&TeamData[kMissionStartCopy], &TeamData[MyTeam], sizeof(TeamRecord));
    for (int32_t t = 0; t < kTeamCount; ++t) TeamData[t].moneyFromRivalsMission = 0;
  }
  ClearMissionCounters();
  PopMode();
}

void ReStartMission() {
  StartTriggers = FindLevelTriggers(LevelNo);
  TeamStatistics();
  MusicCounter = LevelNo >= kLaterTunesFrom ? LevelNo + 1 : LevelNo;
  PlayMusic(nullptr, 1);
  PopMode();
}
