// Placeholders for what the buttons and the pop-up messages call of the game screens, until the
// screens that own them land: the panel layer presents the frame and waits for the next tick, the
// hotkeys hand the key on, the game's event handling passes every event through.
#include "platform/keyboard.h"
#include "platform/present.h"
#include "platform/timer.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/hotkeys.h"
#include "screens/scrolling.h"

void ResetPanelButtons() {}

void Display() {
  PresentFrame();
  WaitForClockTick();
}

void UpdatePointerHover() {}

int32_t KeyHotkeys(int32_t) { return TakeKey(); }

int32_t HandleGameEvent(int32_t event) { return event; }

void SetViewOrigin(int32_t, int32_t, int32_t) {}
