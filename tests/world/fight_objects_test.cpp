// The objects of a fight: a projectile bursting where it meets a house, and the spirit over a
// body, which takes its row from the body's site and rises once the body is gone.
#include <gtest/gtest.h>

#include <vector>

#include "tests/world/world_fixture.h"
#include "world/anim_frames.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"

namespace {

class FightObjectsTest : public worldtest::ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    flags_.assign(8 * 8, kMapFree);
    // The only house block is column 5 of row 2; rows are 8 blocks wide.
    flags_[2 * 8 + 5] = kMapHouse;
    MapWidth = MapHeight = 8;
    // MapFlags borrows the vector's storage, so flags_ must not be resized during a test, and
    // TearDown drops the pointer before the fixture goes.
    MapFlags = flags_.data();
  }
  void TearDown() override {
    MapFlags = nullptr;
    MapWidth = MapHeight = 0;
    ObjectsTest::TearDown();
  }
  std::vector<uint8_t> flags_;
};

TEST_F(FightObjectsTest, AProjectileBurstsOnAHouseBlockAndEndsWithItsStream) {
  for (int32_t bx : {1, 5}) {
    // The centre of a 16-pixel block in row 2: bx 5 gives (88, 40), on the house, while bx 1 gives
    // (24, 40), on free ground.
    OPPN* shot = Add(bx * 16 + 8, 2 * 16 + 8, PRG_Projectile_prg);
    InitSeq(shot, SpawnRecTable[4].anim);
    SetMov(shot, SpawnRecTable[4].mov);
    RunProgram(shot);
    EXPECT_EQ(shot->sqf_trigger, bx == 5 ? 1 : 0) << bx;
    if (bx == 5) {
      EXPECT_FALSE(shot->mov_ptr);
    }
    int32_t passes = 0;
    // The limit turns a projectile that never ends into a failed id check instead of a hang.
    while (shot->id != 0 && passes < 2000) {
      ++LoopCounter;
      RunProgram(shot);
      ++passes;
    }
    EXPECT_EQ(shot->id, 0) << bx;
  }
}

TEST_F(FightObjectsTest, TheSpiritHoversByTheBodysSiteThenRises) {
  HOUSE* site = HouseSlot(5);
  struct Case {
    HOUSE* site;
    int32_t flags2;
    uint8_t charges;
    int row;
  };
  for (const Case& c : {Case{nullptr, 0, 0, 3}, Case{site, 0x4, 0, 0}, Case{site, 0, 0, 2},
                        Case{site, 0, 3, 1}}) {
    OPPN* body = Add(40, 40);
    body->currSite.set(c.site);
    body->zadjust = 4;
    // Writes go to the outer site, not c.site, which is null in the first case.
    site->flags2 = c.flags2;
    site->productCharges[1] = c.charges;
    OPPN* spirit = Add(0, 0, PRG_Spirit_prg);
    spirit->destOppn.set(body);
    LoopCounter = 13;
    RunProgram(spirit);
    EXPECT_EQ(spirit->frameno, anim::SpiritSprite(c.row, 13 % anim::kSpiritColumns)) << c.row;
    EXPECT_EQ(spirit->xpos, 40);
    EXPECT_EQ(spirit->zadjust, 4 - 16);
    KillOppn(body);
    RunProgram(spirit);
    EXPECT_EQ(spirit->frameno, anim::kSpiritRisingSprite);
    // Starts at 1 because the pass that switched to the rising sprite already counts.
    int32_t passes = 1;
    while (spirit->id != 0 && passes < 200) {
      RunProgram(spirit);
      ++passes;
    }
    EXPECT_EQ(spirit->id, 0);
    // After 72 passes the height is -12 - 288 = -300, not yet below the limit; the 73rd reaches
    // -304 and ends the spirit.
    EXPECT_EQ(passes, 73);  // from -12 by 4 a pass to below -300
  }
}

}  // namespace
