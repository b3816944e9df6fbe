#include "platform/sound.h"

void ShutdownSoundIfRunning() {}
