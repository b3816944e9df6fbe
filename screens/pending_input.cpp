// Placeholders for what the buttons and the frame display call of the game screens, until the
// screens that own them land: the hotkeys hand the key on, the game's event handling passes every
// event through and no order is worked out under the pointer.
#include "platform/keyboard.h"
#include "screens/game_events.h"
#include "screens/hotkeys.h"
#include "screens/scrolling.h"

int32_t AltMapColours = 0;

int32_t KeyHotkeys(int32_t) { return TakeKey(); }
int32_t KeyArrows(int32_t key) { return key; }

int32_t HandleGameEvent(int32_t event) { return event; }

void GetPointerAction() {}

void SetViewOrigin(int32_t, int32_t, int32_t) {}
