// The user settings of "SYSTEM.INI" that the game step reads.
#pragma once

#include <cstdint>

// "PauseWait": the game stands still while a pop-up or a menu screen is shown.
extern int32_t fPauseWait;
