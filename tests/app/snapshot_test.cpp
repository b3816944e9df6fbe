// The world snapshot: what the day hash covers and how a difference is told.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/headless_runner.h"
#include "tests/support/game_folder.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/team_data.h"
#include "world/maps.h"
#include "world/objects.h"

namespace {

// Formats a value as the diff prints single fields: upper-case hex without padding, so 0x250 stays
// "0x250" and zero is "0x0".
std::string Hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

class SnapshotTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    SetUpHeadlessGame({});
    rec_ = AllocOppn();
    AddOppn(&ProtoOppn, rec_, 100, 200);
    // The pool chooses the slot, so the index expected in the diff text is worked out from the
    // pointer instead of being fixed.
    slot_ = static_cast<size_t>(rec_ - OppnArea->slots);
    std::memset(blocks_, 0, sizeof blocks_);
    HBlkList = blocks_;
    NumHBlks = 2;
    // 4 by 3 matches the 12 entries of tiles_; a larger map would let the snapshot read past the
    // array.
    MapWidth = 4;
    MapHeight = 3;
    MapTiles = tiles_;
  }
  void TearDown() override {
    // These globals point into the fixture's own arrays, so they are unhooked before the fixture
    // is destroyed.
    HBlkList = nullptr;
    NumHBlks = 0;
    MapTiles = nullptr;
    MapWidth = MapHeight = 0;
    GameFolderTest::TearDown();
  }
  OPPN* rec_ = nullptr;
  size_t slot_ = 0;
  HBlk blocks_[2];
  uint16_t tiles_[12] = {};
};

TEST_F(SnapshotTest, TheDiffNamesTheRecordAndFieldAndSkipsPerMachineFields) {
  StateSnapshot before = TakeStateSnapshot();
  const auto strength = static_cast<uint32_t>(HouseSlot(3)->strength);
  const auto cash = static_cast<uint32_t>(TeamData[2].cash);
  // The selection is per machine: neither the hash nor the diff sees it.
  rec_->sqf_selected = 1;
  EXPECT_EQ(HashSnapshot(TakeStateSnapshot()), HashSnapshot(before));
  EXPECT_EQ(DiffSnapshots(before, TakeStateSnapshot()), "");

  rec_->xpos = 101;
  HouseSlot(3)->strength += 0x10;
  TeamData[2].cash += 0x20;
  blocks_[1].price = 0x250;
  // Row 2, column 1 is entry 9. It is the second 16-bit tile of its row, so it fills the upper
  // half of the little-endian word at +0x000: 7 shows as 0x00070000.
  tiles_[2 * 4 + 1] = 7;
  StateSnapshot after = TakeStateSnapshot();
  EXPECT_NE(HashSnapshot(after), HashSnapshot(before));
  EXPECT_EQ(DiffSnapshots(before, after),
            "oppn[" + std::to_string(slot_) + "].xpos: 0x64 -> 0x65\n"
            "house[3].strength: " + Hex(strength) + " -> " + Hex(strength + 0x10) + "\n"
            "team[2].cash: " + Hex(cash) + " -> " + Hex(cash + 0x20) + "\n"
            "hblk[1].price: 0x0 -> 0x250\n"
            "map.tiles[2] +0x000: 0x00000000 -> 0x00070000\n");
}

}  // namespace
