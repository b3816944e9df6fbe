// The control panel's view window: what it shows of the current panel.
#pragma once

#include <cstdint>

struct OPPN;

// The person whose clip or picture the window shows, or none.
extern OPPN* ViewPanelOppn;

// Sets VPmode to `mode` and starts what it shows: a clip `stem` from `directory` (null for the
// modes that start none), played with `flags`, of `person` for the person modes.
void SetViewPanelMode(int32_t mode, int32_t flags, OPPN* person, const char* directory, const char* stem);
// Draws the radar and the view window; once a frame while the map runs.
void DrawViewPanel();
