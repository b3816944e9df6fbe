// Placeholders for the saved globals of the missions and deliveries that start-up needs, until
// the parts that own them land.
#include "game/deliveries.h"
#include "game/missions.h"

int32_t MissionNum = 0;
int32_t MissionStartTime = 0;
int32_t TimeOfCompletion = 0;

uint8_t* DeliveryBuffers[kDeliveryRings] = {};
