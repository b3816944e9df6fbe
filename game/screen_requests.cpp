/*
 * Defines the shared screen flags; only fGameActive is atomic, being read across threads.
 */
#include "game/screen_requests.h"

std::atomic<int32_t> fGameActive{0};
int32_t EndReason = 0;
const char* ShownStatusText = "";
int32_t ScreenLeave = 0;
int32_t SelectionUpdate = 0;
