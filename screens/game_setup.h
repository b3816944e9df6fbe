// The game set-up that runs before every new game.
#pragma once

// Handler of the "NetGame" mode: sets a game up for this machine and starts it, or goes back to
// the main menu when the set-up is abandoned.
void NetGame();
