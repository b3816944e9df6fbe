// One generator on two seeds. SyncRandom draws from RndSeed, which every machine of a lock-step
// game keeps identical: everything that changes the simulation uses it. LocalRandom draws from
// RndSeed2, this machine's own seed, for choices that change nothing shared.
//
// RndSeed is atomic because the timer thread reads it when it writes the step clock's command;
// only the main thread changes it.
#pragma once

#include <atomic>
#include <cstdint>

constexpr uint32_t kRndSeedStart = 0xD5B28079u;
constexpr uint32_t kRndSeed2Start = 0x97082B5Du;

extern std::atomic<uint32_t> RndSeed;
extern uint32_t RndSeed2;

// One draw in 0 .. n - 1 (0 for n = 0) from `seed`, which it advances exactly once.
inline uint32_t DrawRandom(uint32_t& seed, uint32_t n) {
  seed = seed * 13u + 7u;
  uint32_t r = ((seed >> 16) | (seed << 16)) ^ seed;
  return static_cast<uint32_t>((static_cast<uint64_t>(r) * n) >> 32);
}

uint32_t SyncRandom(uint32_t n);
uint32_t LocalRandom(uint32_t n);
