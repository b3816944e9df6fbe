/*
 * Runs DrawRandom on either seed; the atomic one goes through a local copy, since DrawRandom
 * advances a plain reference.
 */
#include "platform/random.h"

std::atomic<uint32_t> RndSeed{kRndSeedStart};
uint32_t RndSeed2 = kRndSeed2Start;

uint32_t SyncRandom(uint32_t n) {
  uint32_t seed = RndSeed.load(std::memory_order_relaxed);
  uint32_t r = DrawRandom(seed, n);
  RndSeed.store(seed, std::memory_order_relaxed);
  return r;
}
uint32_t LocalRandom(uint32_t n) { return DrawRandom(RndSeed2, n); }
