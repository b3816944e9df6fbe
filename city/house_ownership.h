// Destroying houses and passing them from team to team, and the radar's event ring
// (placeholders until they land: city/pending_estates.cpp).
#pragma once

#include <cstdint>

struct HOUSE;

// Gives the house to `team` (0 the Council).
void ChangeHouseOwner(HOUSE* house, int32_t team);
// Books a finished house with its owner team.
void AddHouseToTeam(HOUSE* house);

// The radar's event patterns.
enum RadarPattern : int32_t { kRadarHouseBuilt, kRadarHouseDestroyed };
// A radar event of `pattern` at tile (x, y) with `arg` (the team).
void AddRadarEvent(int32_t pattern, int32_t x, int32_t y, int32_t arg);
