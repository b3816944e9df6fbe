// Entering houses and held characters.
#pragma once

struct OPPN;
struct HOUSE;

// The person goes into the house (its currSite already set).
void EnterHouse(OPPN* oppn, HOUSE* house);
