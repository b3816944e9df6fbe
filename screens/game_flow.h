// The game-flow modes' globals that the game step reads and writes.
#pragma once

#include <atomic>
#include <cstdint>

#include "game/screen_requests.h"  // fGameActive, EndReason


// This machine's team has ended its game: leaving the in-game mode runs the end sequence queued
// under it, once a pop-up that is up has closed.
void EndOwnGame();

// The goal of the level is met: the level-complete screen takes the in-game mode's place, once a
// pop-up that is up has closed.
void LeaveForLevelComplete();
