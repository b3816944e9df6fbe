#include "platform/random.h"

uint32_t RndSeed = kRndSeedStart;
uint32_t RndSeed2 = kRndSeed2Start;

uint32_t SyncRandom(uint32_t n) { return DrawRandom(RndSeed, n); }
uint32_t LocalRandom(uint32_t n) { return DrawRandom(RndSeed2, n); }
