// Sound objects: local objects that play a sound stream and end with it.
#pragma once

#include <cstdint>

#include "world/refs.h"

// A local object running `stream` with SoundSeq_prg, its `scalevolume` the 16.16 volume scale;
// none for a null stream or when no local slot is free.
void SpawnSoundObject(SeqRef stream, int32_t scale);

// The loudest script sound heard near the view in this pass (SeqNoteLoudness); this machine's.
extern int32_t LoudestSound;
