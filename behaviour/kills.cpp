/*
 * Holds the mission's kill and attack counters, all starting at zero.
 */
#include "behaviour/kills.h"

int32_t MissionCharKills[kKillCountTypes] = {};
int32_t Level22Kills = 0;
int32_t Level27Attacks = 0;
