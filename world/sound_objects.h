// Sound objects: local objects that play a sound stream.
#pragma once

#include <cstdint>

#include "world/refs.h"

// A local object that plays a sound stream and ends with it; none for a null stream or when no
// local slot is free.
void SpawnSoundObject(SeqRef stream, int32_t scale);
