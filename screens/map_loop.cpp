// The in-game frame loop of the map view and the control panel.
#include "platform/mode_trace.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/hotkeys.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "screens/popups.h"
#include "screens/screen_state.h"
#include "city/maps.h"
#include "world/map_view.h"
#include "world/objects.h"
#include "world/step_counters.h"

void ScrollMapLoop() {
  fBuildingLevel = 0;
  MapDirty = 1;
  CurrHouse = nullptr;
  RefreshControlPanel();
  while (!ModeChangeRequest) {
    DoPopups(0);
    int32_t key = TranslateShortcut(KeyArrows(KeyHotkeys(0)));
    HandleGameEvent(CheckMouse(key));
    // A change asked for by this frame's input ends the frame before the game step.
    if (ModeChangeRequest) break;
    GameTick(1);
    if (ModeChangeRequest) break;
    // Paused, the map only waits for the key or click that ends the pause.
    if (GamePaused) TraceModeWaiting();
    Display();
  }
  ResetHoverHelp();
  ClearRegions();
}
