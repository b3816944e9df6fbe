// The balance tables that the game step reads.
#pragma once

#include <cstdint>

// A TEAMS row: only the flags that decide who plays a team.
struct TeamInfoRow {
  int32_t Active;    // the team takes part
  int32_t Computer;  // the computer plays it
};

// Rows 0 "Council", 1 "Green", 2 "Red", 3 "Blue", 4 "Yellow".
extern TeamInfoRow TeamInfo[5];
