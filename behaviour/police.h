// The police response to crime.
#pragma once

#include <cstdint>

// The city-wide crime counter that calls out a police beacon.
extern int32_t PoliceResponse;

struct OPPN;
struct HOUSE;

// A crime happened where the person is.
void AddPoliceResponse(OPPN* p);

// Four officers of the Council raid the house.
void StartPoliceRaid(HOUSE* house);
