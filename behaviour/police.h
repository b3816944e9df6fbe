// The police: crime, beacons, raids, the helicopter and prison.
#pragma once

#include <cstdint>

// The city-wide crime counter that calls out a police beacon.
extern int32_t PoliceResponse;

struct OPPN;
struct HOUSE;

// policeindex of the officer of a raid who goes in at the door.
constexpr int32_t kRaidDoorParty = -1000;

// A crime happened where the person is.
void AddPoliceResponse(OPPN* p);
// Four officers come out of the council's headquarters to raid the house.
void StartPoliceRaid(HOUSE* house);
// Asks a helicopter of `team` to lift `target` (kind 0) or to bomb the point below it (kind 2):
// 1 when one took the job, 0 when it is busy or none could be made. A kind above 2 is fatal.
int32_t CreateHelicopter(int32_t team, OPPN* target, int32_t kind);
// Where a new helicopter for `target` appears: beyond the map edge nearest to it.
void HeliEntryPoint(const OPPN* target, int32_t* x, int32_t* y);
// A cage object one unit beside the prisoner, or none when the spare slots are taken.
OPPN* CagePrisoner(OPPN* prisoner);
// The person leaves the counts of the plot it stood on without walking off it.
void LeaveSiteCounts(OPPN* p, HOUSE* site);
