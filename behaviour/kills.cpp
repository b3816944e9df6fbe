#include "behaviour/kills.h"

int32_t MissionCharKills[kKillCountTypes] = {};
