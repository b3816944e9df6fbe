// Placeholders for what start-up and shutdown call of sound and clips, until the parts that own
// them land. Each does nothing, which lets the program start and end.
#include "platform/clips.h"
#include "platform/sound.h"

int32_t fSfxOn = 1;
int32_t fMusicOn = 1;
void InitSound() {}
void LoadSfx() {}
void StopSfx() {}
void PlaySfx(int32_t, int32_t) {}

int32_t ClipFinished = 0;
void StopSpool() {}
