// The game set-up that runs before every new game: a one-machine game in which this machine is
// node 0 and its own server, its player plays MyTeam and every other team that takes part is
// computer-run.
#pragma once

#include <cstdint>

// Handler of the "NetGame" mode: sets a game up for this machine and starts it, or goes back to
// the main menu when the set-up is abandoned.
void NetGame();
// Fixes the game's parameters, decides which teams play and who plays them, and empties the
// command streams and the step clock; 1 when a game is to start (always).
int32_t NetGameSetup();
// Fills CurrGame from the current settings: difficulty, level and seed, no team on a node and
// none computer-run.
void MakeGameParameters();
