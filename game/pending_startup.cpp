// Placeholders for the saved globals of the statistics and deliveries that start-up needs, until
// the parts that own them land.
#include "game/deliveries.h"
#include "game/missions.h"


uint8_t* DeliveryBuffers[kDeliveryRings] = {};
