// Placeholders for what start-up and shutdown call of the clip player, until it lands. Its owner
// moves these declarations into its own header and deletes them here.
#pragma once

#include <cstdint>

// Clips: set when the current clip has shown its last frame (also by PopMode and ReturnToMode,
// so that a screen starts its clip afresh); StopSpool closes the current clip.
extern int32_t ClipFinished;
void StopSpool();
