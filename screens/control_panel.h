// The control panel and screen frame: what the game step uses.
#pragma once

#include <cstdint>

#include "game/screen_requests.h"  // ScreenLeave
#include "platform/clip_window.h"


// Shows the panel of the current selection again.
void RefreshControlPanel();
// Ends a panel screen and gives the whole map view back.
void ClosePanel();
// Lets the pointer move over the whole screen again.
void FreeMouse();
// Installs the button set of a panel id; the arguments' meaning depends on the panel.
void SetControlPanel(int32_t panelId, int32_t first, int32_t second);
// Attaches the edge and in-game lists at the start of a game.
void SetupGamePanel();
// Fills the game view with the background, marks the whole screen for redrawing and enables the
// mission buttons the player's team has.
void ResetPanelButtons();
