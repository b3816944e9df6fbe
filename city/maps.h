// Loading a level's map and the objects on it (the layers themselves: world/maps.h).
#pragma once

#include <cstdint>

#include "city/level_tables.h"
#include "world/houses.h"
#include "world/maps.h"

extern HousePlot* PreloadedHouses;
extern int32_t NumPreloadedHouses;
extern uint8_t MapPalette[768];
// House block of each team slot's headquarters marker, -1 none.
extern int32_t HQBlocks[kMapSlots];

// Nonzero while a saved game waits to be restored by the next map load.
extern int32_t RestorePending;
// Nonzero while the start-of-mission save slot holds the start of the current mission: the
// restart and the save screen are offered only then.
extern int32_t MissionStartSaved;
// Set while a level's houses are being created; cleared when play begins.
extern int32_t fBuildingLevel;

// The calls of the map load into the folders above city, installed by app/; none does nothing
// (and a slot that cannot be read fails the restore).
struct MapLoadHooks {
  int32_t (*loadSlot)(int32_t slot, int32_t mask);  // saved games: nonzero when the steps were read
};
extern MapLoadHooks MapLoadCalls;

// Loads the level's map and builds the level on it (newGame 1 when a game starts, 0 for the
// next level of a running game), or restores a pending saved game on top of it. The screens
// load it through LoadLevelMap, which sets them up for the level too.
void LoadMap(int32_t level, int32_t newGame);
// The part of LoadMap that reads map file `name` of the data directory: the layers, the house
// blocks, the map objects and the preloaded houses. Every fault of the file is fatal.
void ReadMapFile(const char* name);
// Releases the map, its layers and lists, the object and house pools' records and the map's
// sprite banks.
void FreeMap();
// Makes the stained and darkened copies of the map's palette in the lookup tables, as a level
// load does.
void StainPalettes();

// Object row `row` with colour `variant` at (x, y); its footprint is no longer free.
void PlaceSpfxObject(int32_t row, int32_t variant, int32_t x, int32_t y);
// Removes the object at (x, y); its footprint is free again.
void RemoveSpfxObject(int32_t x, int32_t y);
// Sets the overlay value of (x, y), dropping the object into place when `animate` is set.
void SetTileObject(int32_t value, int32_t x, int32_t y, int32_t animate);

// The stain tables: per stain row and level a tinted copy of the map palette and its darkened
// copy (lookup tables 8s + 1 + 2l and 8s + 2 + 2l).
constexpr int32_t kStainRows = 6;
constexpr int32_t kStainLevels = 4;
// The tinted palette of stain row `row`, level `level`.
void StainPalette(int32_t row, int32_t level, const uint8_t* rgb, uint8_t* out);

// Shutdown: frees the map buffers that are still loaded (a placeholder until the map loader's part
// of it lands, city/pending_startup.cpp).
void FreeMapBuffers();
