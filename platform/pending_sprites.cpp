// Placeholders for what the sprite banks and the FLC player call of the mouse and the clip
// streamer, until the parts that own them land.
#include "platform/clips.h"
#include "platform/mouse.h"
#include "platform/sprites.h"

// The mouse: no pointer is drawn yet.
void SetCursorSprite(MouseObject*, const uint8_t*) {}
void ShowMouse(MouseObject*) {}

// The clip streamer: no clip is ever streamed, so no frame becomes ready.
int32_t bSpoolReady = 0;
int32_t SpoolLooped = 0;
void NextSpoolFrame(int32_t) {}
