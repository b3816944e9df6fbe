// The end of every frame: the control panel's live layer (status line, cash, date, gauges, speed,
// complaint, marker and tax buttons, drag box), the blinking buttons, the pointer image, the
// frame wait, the hover state and the present. Main thread only.
#pragma once

#include <cstdint>

#include "game/screen_requests.h"  // RedrawPanelFigures, ShownStatusText
#include "world/cursor.h"  // PointerSprite, the drag box

struct Button;

// RedrawPanelFigures asks the panel to draw cash, date, gauges and speed again in the next frame;
// ShownStatusText is the status text last drawn, and clearing it (none) draws the status line
// again (game/screen_requests.h).
// The status line's text, or none; the mode loop clears it after every handler.
extern const char* StatusText;
// The cash figure on the panel, moving towards the team's cash; drawn in the next frame when set.
extern int32_t ShownCash;
extern int32_t CashChanged;
// The flashing of the map-marker and house-marker buttons: the markers' own state (city/markers.h)
// under the panel's names; the house markers' LoopCounter stamps are HouseMarkers.slots[k].stamp.
extern int32_t& MapMarkerOn;
extern int32_t& MapMarkerTime;
extern int32_t& MapMarkerKind;
extern int32_t& MapMarkerFlash;
extern int32_t& HouseMarkerOn;
extern int32_t& HouseMarkerFlash;
extern int32_t& HouseMarkerIcon;
// The mission buttons are drawn afresh in the next frame.
extern int32_t MissionButtonsOn;
// The button whose hover frame is drawn, or none.
extern Button* HoverButton;
// The pointer image shown last (-1 none yet, so that the first frame sets it); the one asked
// for is PointerSprite (world/cursor.h).
extern int32_t ShownPointerSprite;
// Button help: the button being timed, and frames until its help shows (positive) or the
// cool-down after a help (negative).
extern Button* HelpButton;
extern int32_t HelpDelay;
// The row under the pointer on the estate-agent and tenants lists (a house type 0..48 or 0x6000
// plus a house slot; negative none), the key of the help shown for it and the y of that help.
extern int32_t HoverItem;
extern int32_t HoverItemKey;
extern int32_t HoverItemY;
// A drag: 0 free, 1 confined to the map view, 2 to the panel list.
extern int32_t DragMode;
extern int32_t DragAnchor[2];
extern int32_t DragOrigin[2];

// Ends a frame: draws the panel's live layer while the map runs, waits until SeqStep ticks have
// passed since the last frame, updates the hover state and presents. Keeps the caller's print
// state. A frame during a data-file load is fatal.
void Display();
// The game step of a frame: scrolling and drawing around SyncStep when the map view is shown.
void GameTick(int32_t force);
// The hover frame, the beginner hint, the order under the pointer and the button help.
void UpdatePointerHover();
// Draws the box of a drag; called by Display.
void DrawDragBox();
// Forgets the button being timed for help and closes the help box.
void ResetHoverHelp();
// Closes a help box (0 hints, 1 button help).
void CloseHelpBox(int32_t slot);
