// The programs of a house's animation objects and of short animations, the script actions that
// end a fence drop, and the tests whether a house, tile or box lies in the map view.
#include <gtest/gtest.h>

#include <vector>

#include "platform/balance.h"
#include "platform/screen_buffers.h"
#include "tests/world/world_fixture.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/on_screen.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_callbacks.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"

namespace {

// Each test starts with one blue diner site in an otherwise empty house pool and a blank 16 x 16
// overlay map. The globals the tests change are kept in the private members and put back in
// TearDown, because the tables, the view and the map pointer outlive a single test.
class HouseProgramsTest : public worldtest::ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    // The pool is emptied before the list is started, and the list before the house is linked,
    // since LinkAfter needs a list head to link behind.
    EmptyHousePool();
    StartHouseList();
    house_ = AllocHouse();
    LinkAfter(pHouseList, house_);
    house_->id = 9;
    house_->type = kHouseDiner1;
    house_->owner = kTeamBlue;
    house_->x = house_->y = 8;
    // The plot reaches back from this corner: 10 - 5 = 5, so it covers tiles 5 to 10 both ways.
    // That is 6 x 6 = 36 tiles, the 36 in the work sum below.
    house_->plotX = house_->plotY = 10;
    house_->plotW1 = house_->plotD1 = 5;
    savedHouses_ = HOUSES;
    HOUSES[kHouseDiner1].basePrice = 64;
    HOUSES[kHouseDiner1].workPerTile = 2;  // 64 + 36 x 2 = 136
    HOUSES[kHouseDiner2].basePrice = 100;
    HOUSES[kHouseDiner2].workPerTile = 0;
    savedMap_ = {MapWidth, MapHeight};
    savedSpfx_ = SpfxMap;
    MapWidth = MapHeight = 16;
    // One cell for each tile, 16 x 16 = 256, so tile (x, y) is found at y * 16 + x.
    spfx_.assign(256, 0);
    SpfxMap = spfx_.data();
    savedView_ = ViewRect;
    savedOrigin_ = {Xorigin, Yorigin};
    MapDirty = 0;
  }
  void TearDown() override {
    HOUSES = savedHouses_;
    MapWidth = savedMap_[0];
    MapHeight = savedMap_[1];
    // The pointer must leave spfx_ here, as the vector is destroyed with the fixture.
    SpfxMap = savedSpfx_;
    ViewRect = savedView_;
    Xorigin = savedOrigin_[0];
    Yorigin = savedOrigin_[1];
    EmptyHousePool();
    ObjectsTest::TearDown();
  }
  // Adds an animation object of house_. With gp0 0 the program raises the building itself; the
  // tests of how objects end use 1. The count carries the base picture, 0x8400010, which shows up
  // in gfx, with 1 added for the next stage.
  OPPN* HouseObject(uint8_t gp0) {
    OPPN* rec = Add(100, 120, PRG_AnimHouse_prg);
    rec->owner.set(house_);
    rec->sqf_gp0 = gp0;
    rec->count = 0x8000000 + 0x400010;
    return rec;
  }

  HOUSE* house_ = nullptr;
  std::vector<uint16_t> spfx_;

 private:
  decltype(HOUSES) savedHouses_;
  std::array<int32_t, 2> savedMap_{};
  uint16_t* savedSpfx_ = nullptr;
  ViewRectangle savedView_{};
  std::array<int32_t, 2> savedOrigin_{};
};

TEST_F(HouseProgramsTest, ASiteRisesWithItsWorkAndSettlesWhenBuilt) {
  struct Case {
    // sinceCounted is how many steps ago the work was last added up. The program adds workRate for
    // each of them: 68 + 2 x 17 = 102 done, 102 x 144 / 136 = 108, x 110 / 100 = 118, and 144 -
    // 118 = 26.
    int32_t state, work, workRate, sinceCounted;
    int32_t zadjust;
    uint32_t gfx;
  };
  // Height 144 - (done x 144 / 136) x 110 / 100, not below 0.
  const Case cases[] = {
      {0, 0, 0, 0, 144, 0x8400010},  {0, 68, 0, 0, 65, 0x8400010},
      {1, 68, 2, 17, 26, 0x8400010}, {0, 136, 0, 0, 0, 0x8400010},
      {5, 50, 0, 0, 87, 0x8400011},  // upgrade works past a tenth of the next type's 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " work " << c.work);
    house_->state = c.state;
    // The divisions drop their remainders one after the other. For 50 done, 50 x 144 / 136 = 52, x
    // 110 / 100 = 57, and 144 - 57 = 87: an upgrade still scales by the current type's 136, and
    // only the picture depends on the next type.
    house_->work = c.work;
    house_->workRate = c.workRate;
    OutsideWorkTime = 100;
    LoopCounter = 100 + c.sinceCounted;
    OPPN* rec = HouseObject(0);
    RunProgram(rec);
    EXPECT_EQ(rec->zadjust, c.zadjust);
    EXPECT_EQ(rec->gfx, c.gfx);
    EXPECT_EQ(rec->scrnx, 100 - 120);
    // This is 109, where halving 100 + 120 would give 110: the program takes one off both
    // coordinates, which leaves their difference in scrnx unchanged.
    EXPECT_EQ(rec->scrny, (99 + 119) >> 1);
    EXPECT_EQ(rec->teamremap, kTeamBlue);
  }
}

TEST_F(HouseProgramsTest, ABuiltHouseIsCompleteOnceItsRiseIsOver) {
  house_->state = 2;
  // The rise is counted from this stamp at 3 a step and has to go past 144. Step 1048 gives
  // exactly 144 and the house stays in state 2; step 1049 gives 147 and completes it.
  house_->stamp = 1000;
  OPPN* rec = HouseObject(0);
  LoopCounter = 1048;  // 3 x 48 = 144: not yet
  RunProgram(rec);
  EXPECT_EQ(house_->state, 2);
  EXPECT_EQ(rec->zadjust, 144);
  EXPECT_EQ(rec->gfx, 0x8400011u);
  LoopCounter = 1049;
  RunProgram(rec);
  EXPECT_EQ(house_->state, kHouseComplete);
}

// A nonzero task is a mask of house flags that the object depends on: 0x40000 against flags 0x4000
// shares no bit and ends it, against 0x40000 it lives on. A task of 0 asks for no flag.
TEST_F(HouseProgramsTest, HouseObjectsEndWithTheirHouseOrItsFlags) {
  struct Case {
    const char* name;
    int32_t state, task, flags;
    bool noHouse, ends;
  };
  const Case cases[] = {
      {"dying", 6, 0, 0, false, true},
      {"no house", 3, 0, 0, true, true},
      {"flags gone", 3, 0x40000, 0x4000, false, true},
      {"flags held", 3, 0x40000, 0x40000, false, false},
      {"complete", 3, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    house_->state = c.state;
    house_->flags = c.flags;
    OPPN* rec = HouseObject(1);
    rec->task = c.task;
    InitSeq(rec, HouseAnimSeqOf(kHouseCement));
    // HouseObject has already set the owner, so it is taken away only now, just before the program
    // runs.
    if (c.noHouse) rec->owner.set(nullptr);
    RunProgram(rec);
    // A killed record has id 0 at once, while its slot stays taken until a later pass, so it can
    // still be read here.
    EXPECT_EQ(rec->id == 0, c.ends);
  }
}

TEST_F(HouseProgramsTest, AnimationsEndWithTheirStream) {
  OPPN* rec = NewAnimOppnAt(40, 40, SeqEntryRef(SE_seqDustPuff));
  ASSERT_NE(rec, nullptr);
  int passes = 0;
  // The limit of 500 turns a stream that does not end into a failed check instead of a hanging
  // test.
  while (rec->id != 0 && passes < 500) {
    RunProgram(rec);
    ++passes;
  }
  EXPECT_EQ(rec->id, 0);
  EXPECT_GT(passes, 1);
}

TEST_F(HouseProgramsTest, FenceDropsClearTheirMarks) {
  // The view covers the marked tiles, which is why clearing them also sets MapDirty.
  ViewRect = {0, 0, 640, 480};
  Xorigin = Yorigin = 0;
  // A shown mark is its value plus kOverlayShown; clearing takes kOverlayShown off and leaves the
  // value, here 7.
  for (int32_t x = 5; x <= 10; ++x) spfx_[static_cast<size_t>(5 * 16 + x)] = kOverlayShown + 7;
  spfx_[7 * 16 + 5] = kOverlayShown + 3;
  spfx_[7 * 16 + 7] = kOverlayShown + 4;  // inside the plot: not the watcher's
  spfx_[8 * 16 + 8] = kOverlayShown;      // not more than the mark
  OPPN* watcher = Add(0, 0);
  watcher->destSite.set(house_);
  // The watcher finds the plot through destSite and clears along its border: the row y = 5 and the
  // cell (5, 7) change, the inner cell (7, 7) does not.
  SeqClearSpfxAroundSite(watcher);
  for (int32_t x = 5; x <= 10; ++x) EXPECT_EQ(spfx_[static_cast<size_t>(5 * 16 + x)], 7);
  EXPECT_EQ(spfx_[7 * 16 + 5], 3);
  EXPECT_EQ(spfx_[7 * 16 + 7], kOverlayShown + 4);
  EXPECT_EQ(MapDirty, 1);
  // The piece clears the one cell it stands on: 117 / 16 and 121 / 16 are both 7, so it is the
  // inner cell the watcher left.
  OPPN* piece = Add(7 * 16 + 5, 7 * 16 + 9);
  SeqClearSpfxUnderOppn(piece);
  EXPECT_EQ(spfx_[7 * 16 + 7], 4);
  SeqClearSpfxUnderOppn(Add(8 * 16, 8 * 16));
  EXPECT_EQ(spfx_[8 * 16 + 8], kOverlayShown);
}

TEST_F(HouseProgramsTest, FenceRepeatsFollowTheSitesFence) {
  // The fixture does not keep FENCES, so this test saves and restores the table itself.
  auto savedFences = FENCES;
  FENCES[kFenceBrick].quakeValue = 40;
  OPPN* rec = Add(0, 0);
  SeqSetFenceRepeats(rec);
  EXPECT_EQ(rec->seq_reploop, 3);
  house_->fence = kFenceBrick;
  rec->currSite.set(house_);
  SeqSetFenceRepeats(rec);
  EXPECT_EQ(rec->seq_reploop, 40 / 16 + 1);
  FENCES = savedFences;
}

TEST_F(HouseProgramsTest, OnScreenTestsSetMapDirtyForWhatTheViewShows) {
  ViewRect = {0, 0, 320, 160};
  Xorigin = 20;
  // Tile (x, y) lies at ((x - y) x 16, (x + y) x 8), so the origin (20, 10) gives 160 and 240, and
  // the view's 320 x 160 is added to these.
  Yorigin = 10;  // the view box: x 160 .. 480, y 240 .. 400
  struct Case {
    const char* name;
    int which;  // 0 house, 1 tile, 2 box
    // For a house these are plotX, plotY, plotW1 and plotD1, for a tile its x and y, for a box its
    // two corners.
    int32_t a, b, c, d;
    int32_t dirty;
  };
  const Case cases[] = {
      {"plot in the middle", 0, 25, 15, 2, 2, 1},
      {"plot touching the right edge", 0, 35, 5, 0, 0, 1},  // left edge 480
      {"plot beyond the right edge", 0, 36, 5, 0, 0, 0},
      {"plot below by a house's 16", 0, 31, 20, 0, 0, 1},   // top 408
      {"plot further below", 0, 32, 21, 0, 0, 0},           // top 424
      {"plot above", 0, 10, 10, 0, 0, 0},
      {"tile inside", 1, 25, 12, 0, 0, 1},
      {"tile in the widened right", 1, 37, 4, 0, 0, 1},     // x 528
      {"tile beyond the widening", 1, 38, 3, 0, 0, 0},      // x 560
      {"tile on the widened bottom", 1, 38, 20, 0, 0, 1},   // y 464
      {"tile below the widening", 1, 38, 21, 0, 0, 0},      // y 472
      {"box across the view", 2, 20, 10, 30, 20, 1},
      {"box in the widened right", 2, 43, 10, 46, 10, 1},   // left 528
      {"box left at the widened edge", 2, 44, 10, 46, 10, 0},  // left 544
      {"box above", 2, 0, 0, 5, 5, 0},
      // Tile numbers from a damaged record: far off the view, and no overflow on the way.
      {"tile at the far end of the numbers", 1, 0x7FFFFFFF, -0x7FFFFFFF, 0, 0, 0},
      {"box at the far end of the numbers", 2, -0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF, 0},
      {"plot at the far end of the numbers", 0, 0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tests only raise MapDirty, so a hit in one row would carry over into the next.
    MapDirty = 0;
    if (c.which == 0) {
      HOUSE h{};
      h.plotX = c.a;
      h.plotY = c.b;
      h.plotW1 = c.c;
      h.plotD1 = c.d;
      CheckHouseOnScreen(&h);
    } else if (c.which == 1) {
      CheckTileOnScreen(c.a, c.b);
    } else {
      CheckRectOnScreen(c.a, c.b, c.c, c.d);
    }
    EXPECT_EQ(MapDirty, c.dirty);
  }
}

}  // namespace
