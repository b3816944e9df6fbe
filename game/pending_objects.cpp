// Placeholders for the object records: the step clock's sub-step counter.
#include "game/pending_objects.h"

int32_t LoopCounter = 0;
