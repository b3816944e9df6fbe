// Placeholder until the music fades: nothing to step.
#include "platform/sound.h"

void UpdateSoundFade() {}
