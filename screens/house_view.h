// Opening a house's screen.
#pragma once

struct HOUSE;

// Makes the house current and opens its screen: "SiteData" before it is complete, else its type's
// screen. No house does nothing.
void ViewHouse(HOUSE* house);
