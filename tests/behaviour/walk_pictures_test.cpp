// Golden text pictures of three walks: from one site to another, a detour along a lane round a
// blocked lane block, and sliding round a fence on a site. Each picture is the map with every
// block the walker stood on marked by the direction it left it in (> v < ^), S the start and E
// the end. KV_UPDATE_GOLDEN=1 writes them afresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "behaviour/subactions.h"
#include "platform/balance.h"
#include "tests/behaviour/mini_world.h"
#include "tests/support/game_folder.h"
#include "world/tasks.h"

namespace behaviourtest {
namespace {

class WalkPictureTest : public MiniWorld {
 protected:
  // Runs the person's walk to its end and draws it over `rows`.
  std::string Picture(OPPN* p, std::vector<std::string> rows, int limit = 4000) {
    const int32_t sx = p->xpos >> 4, sy = p->ypos >> 4;
    for (int n = 0; n < limit; ++n) {
      int32_t bx = p->xpos >> 4, by = p->ypos >> 4;
      SubStep(1);
      if (p->direction < 4 && ((p->xpos >> 4) != bx || (p->ypos >> 4) != by))
        rows[static_cast<size_t>(by)][static_cast<size_t>(bx)] = ">v<^"[p->direction];
      if (p->subaction == satStop || (n > 0 && p->subaction == satNone)) break;
    }
    rows[static_cast<size_t>(sy)][static_cast<size_t>(sx)] = 'S';
    rows[static_cast<size_t>(p->ypos >> 4)][static_cast<size_t>(p->xpos >> 4)] = 'E';
    std::string out;
    for (const std::string& r : rows) out += r + "\n";
    return out;
  }
  void Compare(const std::string& picture, const std::string& name) {
    testsupport::CompareWithGoldenText(picture, "tests/behaviour/golden/" + name);
  }
  OPPN* Walker(int32_t bx, int32_t by, std::vector<uint32_t> words) {
    OPPN* p = AddPerson(kCharWorker, 1, bx, by, UseListArea(std::move(words)));
    p->flags &= ~0x400u;
    return p;
  }
};

TEST_F(WalkPictureTest, SiteToSite) {
  const std::vector<std::string> town = {
      "====================", "=--------==--------=", "=-######-==-######-=",
      "=-#.....-==-#.....-=", "=-#....#-==-#....#-=", "=-######-==-######-=",
      "=--------==--------=", "===================="};
  Map(town);
  AddBlock(1, 1, 8, 6);
  AddBlock(11, 1, 18, 6);
  AddHouse(1, kHouseCemetery, 2, 2, 7, 5);
  HOUSE* b = AddHouse(2, kHouseCemetery, 12, 2, 17, 5);
  OPPN* p = Walker(4, 4, {satDummy, satFindTargetDoor, satStartMove, satStop, 0});
  p->targetSite.set(b);
  Compare(Picture(p, town), "walk_site_to_site.txt");
}

TEST_F(WalkPictureTest, LaneDetour) {
  // A lane with a blocked block on it; the walker keeps to the lanes round it.
  const std::vector<std::string> map = {
      "####################", "#::::::::::::::::::#", "#::::::::#:::::::::#",
      "#::::::::::::::::::#", "####################"};
  Map(map);
  OPPN* p = Walker(2, 2, {satStartMove, satStop, 0});
  p->DestnX = 17 * 16 + 8;
  p->DestnY = 2 * 16 + 8;
  Compare(Picture(p, map), "walk_lane_detour.txt");
}

TEST_F(WalkPictureTest, SlidingRoundAFence) {
  // On a site: a fence across the way, open at its far end.
  const std::vector<std::string> map = {
      "##############", "#............#", "#............#", "#.######.....#",
      "#............#", "#............#", "##############"};
  Map(map);
  HOUSE* site = AddHouse(1, kHouseCemetery, 1, 1, 12, 5);
  OPPN* p = Walker(3, 5, {satStartMove, satStop, 0});
  p->currSite.set(site);
  p->destSite.set(site);
  p->DestnX = 4 * 16 + 8;
  p->DestnY = 1 * 16 + 8;
  Compare(Picture(p, map), "walk_fence_slide.txt");
}

}  // namespace
}  // namespace behaviourtest
