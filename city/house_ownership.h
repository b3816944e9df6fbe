// Destruction and changes of owner of houses, and the radar's event ring (placeholders until they
// land: city/pending_estates.cpp).
#pragma once

#include <cstdint>

struct HOUSE;

// Books a finished house with its owner team.
void AddHouseToTeam(HOUSE* house);

// The radar's event patterns.
enum RadarPattern : int32_t { kRadarHouseBuilt, kRadarHouseDestroyed };
// A radar event of `pattern` at tile (x, y) with `arg` (the team).
void AddRadarEvent(int32_t pattern, int32_t x, int32_t y, int32_t arg);
