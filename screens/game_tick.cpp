/*
 * Scrolls the map and restores regions before the game step, then acts on the step's local events
 * before drawing; without a view width, only step and events run.
 */
#include "game/step_clock.h"
#include "platform/clip_window.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "screens/frame_display.h"
#include "screens/game_flow.h"
#include "screens/scrolling.h"
#include "world/drawing.h"

void GameTick(int32_t force) {
  if (ViewRect.width != 0) {
    ScrollMap(Mouse ? Mouse->overId : 0);
    RestoreRegns();
    SyncStep(force);
    DrainLocalEvents();
    SetClipWindow(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height, 0);
    PrintNME();
  } else {
    SyncStep(force);
    DrainLocalEvents();
  }
}
