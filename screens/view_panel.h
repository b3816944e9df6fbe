// The control panel's view window at (654, 454), 140 x 140: what it shows of the current panel
// (a person's clip and caption box, a group, a building's clip, the estate view, the estate
// agent's offer), chosen by VPmode (screens/screen_state.h). Main thread only.
#pragma once

#include <cstdint>

struct Font;
struct OPPN;

// The person whose clip or picture the window shows, or none, and its id when it was set.
extern OPPN* ViewPanelOppn;
extern int32_t ViewPanelOppnID;
// The stem of the clip last started (at most 15 characters).
extern char ViewClipStem[16];

// Sets VPmode to `mode` and starts what it shows: a clip `stem` from `directory` (null for the
// modes that start none), played with `flags`, of `person` for the person modes.
void SetViewPanelMode(int32_t mode, int32_t flags, OPPN* person, const char* directory, const char* stem);
// Draws the radar and the view window; once a frame while the map runs.
void DrawViewPanel();
// The caption box of a person, or with none of the selected group, in `font`.
void DrawInfoBox(OPPN* person, Font* font);

// The estate view of CurrHBlk and the estate agent's offer of CurrHouseNo (screens/estate_views.cpp).
void DrawEstateView(Font* font);
void DrawEstateAgentView(Font* font);
// The number of houses of a type MyTeam may still place, never below 0.
int32_t HousesLeftToPlace(int32_t type);
