// Seeded random walks over a fixture town of house blocks, kerbs, lanes and fences: every walk
// arrives within calls proportional to its block distance and is never stuck for long.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "behaviour/subactions.h"
#include "platform/balance.h"
#include "platform/random.h"
#include "tests/behaviour/mini_world.h"

namespace behaviourtest {
namespace {

// Three by two house blocks (kerb rings round fenced plots), roads between them, a lane road
// across the middle and a few blocked road cells.
std::vector<std::string> Town() {
  const std::string road(32, '=');
  const std::string lane = "==" + std::string(28, ':') + "==";
  const std::string kerb = "==--------==--------==--------==";
  const std::string fence = "==-######-==-######-==-######-==";
  const std::string plot = "==-#....#-==-#.....-==-#....#-==";
  std::vector<std::string> rows = {road, road};
  for (int band = 0; band < 2; ++band) {
    rows.push_back(kerb);
    rows.push_back(fence);
    rows.push_back(plot);
    rows.push_back(plot);
    rows.push_back(fence);
    rows.push_back(kerb);
    rows.push_back(band == 0 ? lane : road);
    rows.push_back(road);
  }
  rows[0][15] = '#';  // obstacles on the roads
  rows[9][6] = '#';
  rows[16][25] = 'x';
  return rows;
}

struct Walk {
  int32_t fromX, fromY, toX, toY;
};

// A road block chosen from `seed`.
void RoadBlock(uint32_t& seed, const std::vector<std::string>& town, int32_t& x, int32_t& y) {
  do {
    x = static_cast<int32_t>(DrawRandom(seed, static_cast<uint32_t>(town[0].size())));
    y = static_cast<int32_t>(DrawRandom(seed, static_cast<uint32_t>(town.size())));
  } while (town[y][x] != '=' && town[y][x] != '-' && town[y][x] != ':');
}

using RandomWalksTest = MiniWorld;

TEST_F(RandomWalksTest, EveryWalkArrivesInTimeAndNeverStaysStuck) {
  const std::vector<std::string> town = Town();
  int failures = 0;
  int64_t total = 0;
  for (uint32_t walk = 0; walk < 1000 && failures < 5; ++walk) {
    ResetWorld();
    Map(town);
    uint32_t seed = 0x5EED0000u + walk;
    RndSeed = seed;
    Walk w;
    RoadBlock(seed, town, w.fromX, w.fromY);
    RoadBlock(seed, town, w.toX, w.toY);
    OPPN* p = AddPerson(kCharWorker, 1, w.fromX, w.fromY, UseListArea({satStartMove, satStop, 0}));
    p->DestnX = w.toX * 16 + 8;
    p->DestnY = w.toY * 16 + 8;
    const int32_t distance = std::abs(w.toX - w.fromX) + std::abs(w.toY - w.fromY);
    const int32_t limit = 40 * (distance + 4) * 16 / std::max(1, p->movespeed);
    int32_t calls = 0, still = 0, longestStill = 0;
    do {
      const int32_t x = p->xpos, y = p->ypos;
      SubStep(1);
      ++calls;
      still = (p->xpos == x && p->ypos == y) ? still + 1 : 0;
      longestStill = std::max(longestStill, still);
    } while (calls < limit && p->subaction != satStop && p->subaction != satNone);
    total += calls;
    const bool arrived = p->subaction == satStop || p->subaction == satNone;
    const bool stuck = longestStill > 4 * p->intellicount;
    if (!arrived || stuck) {
      ++failures;
      ADD_FAILURE() << "walk seed 0x" << std::hex << (0x5EED0000u + walk) << std::dec << ": ("
                    << w.fromX << "," << w.fromY << ") to (" << w.toX << "," << w.toY << "), "
                    << (arrived ? "arrived" : "did not arrive") << " after " << calls
                    << " calls, longest still " << longestStill << ", at (" << p->blkxpos << ","
                    << p->blkypos << ")";
    }
  }
  EXPECT_GT(total, 1000 * 16);  // the walks did walk
}

}  // namespace
}  // namespace behaviourtest
