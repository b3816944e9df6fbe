// Placeholders for the music player, until it lands: no tune plays.
#include "platform/sound.h"

int32_t MusicCounter = 0;
void PlayMusic(const char*, int32_t) {}
void StopMusic() {}
