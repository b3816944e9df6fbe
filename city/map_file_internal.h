// What the parts of the map loader share while a map file is read.
#pragma once

#include <cstdint>

#include "platform/chunks.h"

// The name of the map file being read, for the fatal reports.
extern char MapFileName[32];
// Ends the game with "Damaged map file <name>: <what>".
[[noreturn]] void MapFileFault(const char* what);
// A tile number whose tile the graphics do not hold is fatal; `where` names its layer.
void CheckTileNumber(uint16_t tile, const char* where);
// Reads the object stream: objects into the overlay, headquarters starts into HQBlocks and the
// other house markers into the preloaded list.
void ReadObjectStream(const ChunkData& spfx);
