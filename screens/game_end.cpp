// The end of a game: ExitGame pulls this machine's team out of the lock-step, EndGame frees the
// level and leads back to the main menu, through the end screen when the level ended for a
// reason.
#include "city/maps.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "game/network.h"
#include "game/step_clock.h"
#include "host/events.h"
#include "platform/clips.h"
#include "platform/file_thread.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/game_events.h"
#include "screens/game_flow.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "world/map_view.h"
#include "world/step_counters.h"

void ExitGame() {
  MapDirty = 1;
  while (!ModeChangeRequest) {
    PutCommandWord(Cmd::ReqPullout);
    PutCommandWord(static_cast<uint16_t>(MyTeam));
    SendCommands();
    SyncStep(1);
    if (NewServer < 0 && NumNodes.load() < 2) break;
  }
  fGameActive.store(0);
  if (Mouse) {
    Mouse->shapeFrame = nullptr;
    Mouse->overlayFrame = nullptr;
  }
  GamePaused.store(0);
  RadarDrag = 0;
  FreeMouse();
  StopSfx();
  PopMode();
}

void EndGame() {
  DetachAllButtonLists(Mouse);
  FreeMap();
  PopMode();
  NetShutdown();
  StopSpool();
  // Without a file thread nothing would ever close the clip.
  while (bCloseSpoolFile.load() && FileThreadState.load() == 1) host::WaitForEvent(1);
  if (EndReason) SetMode(kModeShowEndGame);
  StopMusic();
}
