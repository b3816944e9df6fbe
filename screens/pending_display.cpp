// Placeholder until the mode table and mode loop exist: the request word the window procedure sets.
#include "screens/modes.h"

int32_t ModeChangeRequest = 0;
