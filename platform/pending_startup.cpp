// Placeholders for what start-up and shutdown call of clips, until the part that owns them
// lands. Each does nothing, which lets the program start and end.
#include "platform/clips.h"

int32_t ClipFinished = 0;
int32_t SpoolStart = 0;
int32_t SpoolSoundOn = 1;
void StopSpool() {}
