// The end of a house, its change of hands and its booking as finished, the radar's event ring and
// the house position helpers.
#pragma once

#include <cstdint>

#include "city/markers.h"

struct HOUSE;
struct OPPN;

// Ends a house: mode 0 ordinary, 1 without fire and earthquake, 2 quietly (no rubble, debris or
// dust). The record stays, dying, until its house object's script ends.
void DestroyHouse(HOUSE* house, int32_t mode);
// Gives the house to `team`, moving every count from the old owner.
void ChangeHouseOwner(HOUSE* house, int32_t team);
// Books a finished house for its owner: per-type and total counts, first-of-type flags, yards
// and braziers.
void AddHouseToTeam(HOUSE* house);
// The destructor of a quake object: the standing houses round its house take damage by
// distance, fence and curtain; installed in the program table by app/.
void DESTR_Earthquake(OPPN* rec, int32_t parts);
// The tile at the middle of the building; a null house is fatal.
void SetHouseCoords(const HOUSE* house, int32_t* x, int32_t* y);

// The radar's timed events.
struct RadarPattern {
  int32_t frames;
  const int32_t* sprites;
};
struct RadarEvent {
  int32_t stamp;     // SyncCount when added
  int32_t duration;  // frames of the pattern
  uint32_t pattern;  // the pattern's frame list, 0 never used (a pointer in the saved layout)
  int32_t x, y;      // tile
  int32_t arg;       // the team concerned
};
static_assert(sizeof(RadarEvent) == 24);
constexpr int32_t kRadarEvents = 48;
extern RadarEvent RadarEvents[kRadarEvents];
// The frame lists of the patterns, indexed by RadarEvent::pattern - 1.
enum RadarPatternId : uint32_t { kRadarHouseBuilt = 1, kRadarHouseDestroyed = 2 };
const RadarPattern& RadarPatternOf(uint32_t pattern);
// Fills the first free or expired entry; a full ring drops the event.
void AddRadarEvent(uint32_t pattern, int32_t x, int32_t y, int32_t arg);
// Empties the ring.
void ClearRadarEvents();

