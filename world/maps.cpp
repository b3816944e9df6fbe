/*
 * Holds the level map's layer pointers and dimensions, null or zero until set.
 */
#include "world/maps.h"

uint8_t* MapFile = nullptr;
int32_t MapWidth = 0;
int32_t MapHeight = 0;
int32_t MapPitch = 0;
uint16_t* MapTiles = nullptr;
uint8_t* MapFlags = nullptr;
uint16_t* SpfxMap = nullptr;
uint8_t* ControlAreaMap = nullptr;
const uint16_t** BrushPointers = nullptr;
