// Placeholders for what the FLC player and the pop-up messages call of the clip streamer, until
// the part that owns it lands.
#include "platform/clips.h"

// The clip streamer: no clip is ever streamed, so no frame becomes ready.
int32_t bSpoolReady = 0;
int32_t SpoolLooped = 0;
void NextSpoolFrame(int32_t) {}
