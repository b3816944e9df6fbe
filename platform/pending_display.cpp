// Placeholder until sound exists: the window stops the one-off track when the game loses focus.
#include "platform/sound.h"

void StopTrack() {}
