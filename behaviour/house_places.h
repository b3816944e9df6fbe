// House places shared by the behaviour and the city: the null check of a required record, the
// facing from one point to another, the house at a point, and the door and garden points.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

// A null reference is fatal: "NULL " + what, then " of " + team and type for a person.
[[noreturn]] void NullRecordFatal(const OPPN* person, const char* what);
template <typename Ref>
void CheckNotNull(const OPPN* person, const Ref& ref, const char* what) {
  if (!ref) NullRecordFatal(person, what);
}

// Facing 0..3 from (x0, y0) towards (x1, y1); the y axis wins ties, equal points give 3. The
// Manhattan distance when asked.
int32_t Direction(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t* distance);

// The first house of the house list whose plot holds the block of (x, y) (map units); none when
// there is none or it is dying.
HOUSE* FindSiteAt(int32_t x, int32_t y);
// True when the house's plot holds block (bx, by).
bool PlotHolds(const HOUSE* house, int32_t bx, int32_t by);

// The door point of a house jittered along the door's wall (SyncRandom, or LocalRandom when
// `local`); (0, 0) for no house.
void GetDoorPointRandom(const HOUSE* house, int32_t local, int32_t* x, int32_t* y);
// A free point of the house's front garden; `caller` names the caller in the fatal texts.
void FindFrontGarden(const HOUSE* house, const char* caller, const OPPN* person, int32_t* x,
                     int32_t* y);
