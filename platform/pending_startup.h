// Placeholders for the platform services that start-up and shutdown call, until the parts that
// own them land: the sprite slots, the fonts and the clip player. Each owner moves its
// declarations into its own header and deletes them here.
#pragma once

#include <cstdint>

// Sprite banks: empties the 128 slots (no data, count 0, not a shadow bank, palette lookup
// table 1), loads the banks of start-up, and frees every slot's data and the loaded files.
void EmptySpriteSlots();
void LoadSprites();
void FreeSpriteSlots();

// Fonts: frees the seven fonts.
void FreeFonts();

// Clips: set when the current clip has shown its last frame (also by PopMode and ReturnToMode,
// so that a screen starts its clip afresh); StopSpool closes the current clip.
extern int32_t ClipFinished;
void StopSpool();
