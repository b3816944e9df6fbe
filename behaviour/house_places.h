// House places shared by the behaviour and the city: the null check of a required record, the
// facing from one point to another, the house at a point, the door, gate, garden and kerb points,
// a free destination near a point, the walk along a plot's fence, and the view test of sounds.
#pragma once

#include <cstdint>

#include "world/facing.h"     // Direction
#include "world/houses.h"     // FindSiteAt, PlotHolds
#include "world/on_screen.h"  // IsNearView

struct OPPN;
struct HOUSE;

// Draws 0 .. n - 1 from SyncRandom; 0, and no draw, for n below 1.
int32_t SyncDraw(int32_t n);

// A null reference is fatal: "NULL " + what, then " of " + team and type for a person.
[[noreturn]] void NullRecordFatal(const OPPN* person, const char* what);
template <typename Ref>
void CheckNotNull(const OPPN* person, const Ref& ref, const char* what) {
  if (!ref) NullRecordFatal(person, what);
}


// FindSiteAt and PlotHolds: world/houses.h.

// The house type's door offset in map units; 0 for a type outside the table.
int32_t DoorOffsetOf(const HOUSE* house);
// The door point of a house; (0, 0) for no house.
void GetDoorPoint(const HOUSE* house, int32_t* x, int32_t* y);
// The door point jittered along the door's wall (SyncRandom, or LocalRandom when `local`);
// (0, 0) for no house.
void GetDoorPointRandom(const HOUSE* house, int32_t local, int32_t* x, int32_t* y);
// The gate block of a house: from the door block out along its facing to the first kerb block,
// or the door block when the search reaches the map's edge first.
void GateBlock(const HOUSE* house, int32_t* bx, int32_t* by);
// A free or kerb point of the house's front garden; `caller` names the caller in the fatal text
// for a dying house. After 1000 draws without one, the door point.
void FindFrontGarden(const HOUSE* house, const char* caller, const OPPN* person, int32_t* x,
                     int32_t* y);
// The centre of the road tile two tiles out from the door; fatal for a dying house or a house
// whose kerb tile is no road.
void FindKerbside(const HOUSE* house, int32_t* x, int32_t* y);
// Sets DestnX/DestnY/destSite to a random free point near (x, y) (on `site` when one is given;
// any free ground when `anyGround`), or to (x, y) itself after too many misses. A given radius
// of 0 means the point itself and becomes 48; any other grows for the next call.
void PickDestinationNear(OPPN* p, HOUSE* site, int32_t x, int32_t y, int32_t* radius,
                         int32_t anyGround);

// A fence cell of a plot, in tiles.
struct FenceCell {
  int32_t x, y;
};
// Walks the plot's fence from the door to the next intact panel. Without a cell, sends the
// person beside it; with one, breaks it (or cordons it, for a person with flags 0x8000) and
// reports its tile. 0 when there is no panel left or the person may not cordon the house.
int32_t PlaceNearHouse(OPPN* p, HOUSE* house, FenceCell* cell);

// difference = a - b and middle = (a + b) >> 1, each stored when asked.
void DiffAndMid(int32_t a, int32_t b, int32_t* difference, int32_t* middle);

// The calls into the city that app/ installs (a call left out does nothing).
struct CityHooks {
  // Settles the person's arrival at its currSite: 1 when it stays, 0 when the house took it away.
  int32_t (*enterHouse)(OPPN* p, int32_t visit);
  // Sets the map marker of a house tile.
  void (*setMapMarker)(int32_t x, int32_t y, int32_t kind);
};
extern CityHooks CityCalls;
