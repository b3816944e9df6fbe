// The territory grid of the braziers. A brazier's taskcount is its radius in blocks, stopRange
// its limit and experience its contact distance (blocks to foreign ground, 10 when none).
#pragma once

#include <cstdint>

struct OPPN;

constexpr int32_t kMaxTerritoryRadius = 10;
constexpr int32_t kTerritoryReach = 10;  // blocks round a brazier that it may mark
constexpr int32_t kNoTerritory = -1;

// Set when the grid must be rebuilt at the next update (a loaded game, the options left); the
// rebuild clears it.
extern int32_t TerritoryChanged;

// The strength (0..3) a brazier of `radius` gives a cell `distance` blocks away (the larger of
// the two), or kNoTerritory beyond its reach.
int32_t TerritoryStrength(int32_t radius, int32_t distance);
// Marks the grid round one brazier and sets its contact distance.
void MarkTerritory(OPPN* brazier);
// Adjusts every brazier's limit and radius, and rebuilds the grid when one changed; called at
// the end of every sub-step.
void UpdateTerritory();
// Clears and rebuilds the territory grid around every brazier; the map round a brazier that
// changed is drawn again on this machine.
void BuildTerritory();
