// The full-screen menus' globals that the game step reads.
#pragma once

#include <atomic>
#include <cstdint>

#include "world/step_counters.h"  // MenuPause

