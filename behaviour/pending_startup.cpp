// Placeholders for the behaviour's saved globals, until the police and the start triggers land.
#include "behaviour/police.h"
#include "behaviour/start_triggers.h"

int32_t PoliceResponse = 0;
int32_t StartTriggers = 0;
