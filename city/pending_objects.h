// Placeholder declarations for the object records, until houses and held characters are built.
#pragma once

struct OPPN;

// Frees every character the holder holds.
void ReleaseHeld(OPPN* holder);
