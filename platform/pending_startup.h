// Placeholders for the platform services that start-up and shutdown call, until the parts that
// own them land: the clip player. Each owner moves its
// declarations into its own header and deletes them here.
#pragma once

#include <cstdint>

#include "platform/fonts.h"
#include "platform/sprites.h"

// Clips: set when the current clip has shown its last frame (also by PopMode and ReturnToMode,
// so that a screen starts its clip afresh); StopSpool closes the current clip.
extern int32_t ClipFinished;
void StopSpool();
