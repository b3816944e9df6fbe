// The control panel and the frame of the panel screens: the button set of each panel id, the
// selection, and the services the screens share (deselection, button feedback, the screen exit
// test). Main thread only.
#pragma once

#include <cstdint>

#include "game/screen_requests.h"  // ScreenLeave
#include "platform/clip_window.h"

struct HOUSE;
struct OPPN;

// ScreenLeave (game/screen_requests.h) asks the current panel screen to rebuild; StartScreen
// clears it.
// InternalClock when the current screen was last built.
extern int32_t ScreenStartTime;
// Set by the map clicks for a left or right click on the map view while a panel screen is up.
extern int32_t MapLeftClick;
extern int32_t MapRightClick;
// The mode that a left click on the map view left.
extern int32_t ModeBeforeMap;
// The background picture of the current panel screen, empty when none is loaded.
extern void* BackgroundPic;

// Installs the button set of a panel id; the arguments' meaning depends on the panel. An unknown
// id keeps the previous set and says so on the status line.
void SetControlPanel(int32_t panelId, int32_t first, int32_t second);
// Shows the panel of the current selection while the map screen runs, and keeps CurrOppn a
// selected person.
void RefreshControlPanel();
// Ends a panel screen and gives the in-game panel back.
void ClosePanel();
// Attaches the edge and in-game lists at the start of a game.
void SetupGamePanel();
// Draws the in-game frame around the untouched map view and asks for every panel figure.
void ResetPanelButtons();
// The answer to a refused click: the help text (0 none) at the pointer, the refused pointer, the
// refusal sound; unselects the button (0 none). Returns 0, the used-up event word.
int32_t ButtonFeedback(int32_t textId, int32_t buttonId);
// Deselects every person; with `keepPanel` 0 the map screen's panel goes back to nothing.
void Deselect(int32_t keepPanel);
// Deselects one person.
void DeselectOppn(OPPN* person);
// Marks the end of a screen's build.
void StartScreen();
// Nonzero when the screen's frame loop must end; pops the screen when its house has gone or the
// map was right-clicked. A time-out of 0 never ends it by time.
int32_t CheckScreenExit(HOUSE* house, int32_t timeoutTicks);

// The frame of a panel screen: `build` draws it (and installs its panel), `handle` takes each
// frame's event word; the loop ends when a mode change is asked for, with ClosePanel unless
// `keepPanel` (screens opened from a house screen that return to it).
struct PanelScreen {
  HOUSE* house;          // the screen's house, or none
  int32_t timeoutTicks;  // 0 none
  bool arrows;           // KeyArrows takes the key the hotkeys leave
  bool keepPanel;
  void (*build)();
  void (*handle)(int32_t event);
};
void RunPanelScreen(const PanelScreen& screen);

// Lets the pointer move over the whole screen again and ends a drag.
void FreeMouse();
// Keeps the pointer in the map view (in the panel list) for a drag of at least `minSize` pixels.
void ConfineMouseToView(int32_t minSize);
void ConfineMouseToPanel2(int32_t minSize);
