// Placeholder declarations for the held characters, until they are built.
#pragma once

struct OPPN;

// Frees every character the holder holds.
void ReleaseHeld(OPPN* holder);
