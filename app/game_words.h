// The words of the game step and the screens that the game-state reset clears.
#pragma once

#include <cstdint>

// Every new game and level: the end reason, the screens' timers, scrolling and queued event, the
// seed history; for a new game also the step counters of the clock and the placement cursor.
void ClearGameWords(int32_t newGame);
// Every level: the condition check, the talk buffer, the mission number and the cash shown.
void ClearLevelWords();
