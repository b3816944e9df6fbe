// The game-flow modes' globals that the game step reads and writes.
#pragma once

#include <atomic>
#include <cstdint>

#include "game/screen_requests.h"  // fGameActive, EndReason


// Acts on every waiting local event (world/local_events.h); GameTick calls it after the game
// step. The end of this machine's team's game leaves the in-game mode, which runs the end sequence
// queued under it once a pop-up that is up has closed.
void DrainLocalEvents();
// Acts on one of them: what DrainLocalEvents does with each.
void HandleLocalEvent(const LocalEvent& event);
// The goal of the level is met: the level-complete screen takes the in-game mode's place, once a
// pop-up that is up has closed.
void LeaveForLevelComplete();
