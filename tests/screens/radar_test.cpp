// The radar window: its seven displays against golden images, its scale and scroll, what blinks,
// the timed marks, the estate name under the pointer, and the drag and zoom of its button.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/game_globals.h"
#include "city/house_ownership.h"
#include "platform/frame_map.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "screens/buttons.h"
#include "screens/game_events.h"
#include "screens/panel_lists.h"
#include "screens/radar.h"
#include "screens/screen_state.h"
#include "tests/platform/golden_image.h"
#include "tests/screens/radar_fixture.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/oppn.h"
#include "world/step_counters.h"

namespace {

using testsupport::RadarTest;

constexpr uint32_t kShown = 0x10, kWorkforce = 0x20, kWorkers = 0x40, kPolice = 0x100;

class RadarDisplayTest : public RadarTest {
 protected:
  // A 40 x 30 city: roads, a pond, two estates with houses, people of three teams, crime and a
  // timed mark.
  void BuildCity() {
    std::vector<std::string> rows(30, std::string(40, '.'));
    for (int32_t x = 0; x < 40; ++x) rows[14][x] = '=';
    for (int32_t y = 0; y < 30; ++y) rows[y][19] = '=';
    for (int32_t y = 20; y < 26; ++y)
      for (int32_t x = 26; x < 34; ++x) rows[y][x] = '~';
    for (int32_t y = 2; y < 12; ++y)
      for (int32_t x = 2; x < 16; ++x) rows[y][x] = '#';
    DrawMap(rows);
    const int32_t mine = Block(2, 2, 15, 11, MyTeam);
    const int32_t free = Block(22, 2, 36, 12, -1);
    HOUSE* a = HouseOn(mine, MyTeam, 4, 4, 6, 6);
    HOUSE* b = HouseOn(mine, MyTeam, 9, 4, 12, 7);
    b->crimeLevel = 60000;
    HOUSE* c = HouseOn(free, 2, 25, 5, 28, 8);
    c->crimeLevel = 30000;
    a->crimeLevel = 100;
    ViewedHouse = CurrHouse = b;
    ViewedHouseID = CurrHouseID = b->id;
    Walker(0, MyTeam, 16 * 8, 16 * 9, kShown | kWorkforce | kWorkers)->sqf_selected = 3;
    Walker(1, MyTeam, 16 * 20, 16 * 16, kShown | kWorkforce);
    Walker(16, 0, 16 * 30, 16 * 14, kShown | kPolice);
    Walker(2, 2, 16 * 26, 16 * 10, kShown | kWorkforce);
    RadarEvents[0] = {0, kRadarBuiltCount, kRadarHouseBuilt, 12, 20, 1};
  }
};

TEST_F(RadarDisplayTest, EachDisplayMatchesItsGolden) {
  if (!testsupport::HaveImageMagick()) GTEST_SKIP() << "no ImageMagick";
  BuildCity();
  for (int32_t state = 0; state <= 6; ++state) {
    SyncCount = 0;
    RadarEvents[0].stamp = 0;
    RadarEvents[0].duration = kRadarBuiltCount;
    RadarEvents[0].pattern = kRadarHouseBuilt;
    SetRadarScale(0);
    DrawRadar(state);
    const std::string diff = testsupport::CompareWithGolden(
        testsupport::WorkBufferImage(kRadarX, kRadarY, kRadarSize, kRadarSize), "radar_state_" + std::to_string(state),
        "tests/screens/golden");
    EXPECT_EQ(diff, "") << "state " << state;
  }
}

// At zoom 256 the map's whole width spans the window, on small and large maps; no plot leaves it.
TEST_F(RadarDisplayTest, TheWholeMapFitsAtTheWideZoomOnSmallAndLargeMaps) {
  struct Size {
    int32_t w, h;
  } sizes[] = {{1, 1}, {8, 40}, {64, 64}, {300, 20}, {1000, 1000}};
  for (const Size& s : sizes) {
    DrawMap(std::vector<std::string>(static_cast<size_t>(s.h), std::string(static_cast<size_t>(s.w), '=')));
    Xorigin = Yorigin = 0;
    SetRadarScale(0);
    const RadarPair left = RadarTilePixel(0, s.h - 1), right = RadarTilePixel(s.w - 1, 0);
    const RadarPair top = RadarTilePixel(0, 0), bottom = RadarTilePixel(s.w - 1, s.h - 1);
    EXPECT_LT(right.x - left.x, kRadarSize) << s.w << "x" << s.h;
    EXPECT_LT(bottom.y - top.y, kRadarSize) << s.w << "x" << s.h;
    FillPixelRegn(0, 0, kScreenWidth, kScreenHeight, 9);
    const std::vector<uint16_t> around = Pixels(0, kRadarY - 1, kScreenWidth, 1);
    for (int32_t frame = 0; frame < 3; ++frame)
      for (int32_t state = 0; state <= 6; ++state) DrawRadar(state);
    EXPECT_EQ(Pixels(0, kRadarY - 1, kScreenWidth, 1), around);
    for (int32_t y = kRadarY; y < kRadarY + kRadarSize; ++y) {
      EXPECT_EQ(WorkBuffer[y * kScreenWidth + kRadarX - 1], Colour(9));
      EXPECT_EQ(WorkBuffer[y * kScreenWidth + kRadarX + kRadarSize], Colour(9));
    }
  }
}

// The terrain of one frame is kept for the next: a tile changed in place, a map of the same size
// drawn afresh and a new scroll all show at once.
TEST_F(RadarDisplayTest, TheTerrainShowsAChangedTileAndScrollAtTheNextFrame) {
  std::vector<std::string> rows(30, std::string(40, '.')), pond = rows;
  pond[10][12] = pond[10][13] = pond[11][12] = '~';
  DrawMap(pond);
  const uint16_t water = MapTiles[10 * MapWidth + 12];
  SetRadarScale(0);
  DrawRadar(0);
  const std::vector<uint16_t> withPond = Pixels(kRadarX, kRadarY, kRadarSize, kRadarSize);
  DrawMap(rows);
  SetRadarScale(0);
  DrawRadar(0);
  const std::vector<uint16_t> plain = Pixels(kRadarX, kRadarY, kRadarSize, kRadarSize);
  EXPECT_NE(plain, withPond);
  DrawRadar(0);
  EXPECT_EQ(Pixels(kRadarX, kRadarY, kRadarSize, kRadarSize), plain);
  MapTiles[10 * MapWidth + 12] = MapTiles[10 * MapWidth + 13] = MapTiles[11 * MapWidth + 12] = water;
  DrawRadar(0);
  EXPECT_EQ(Pixels(kRadarX, kRadarY, kRadarSize, kRadarSize), withPond);
  // Scrolled by one pixel, the picture moves by one column.
  const RadarPair scroll = RadarScroll;
  RadarScroll.x += 1;
  DrawRadar(0);
  const std::vector<uint16_t> moved = Pixels(kRadarX, kRadarY, kRadarSize, kRadarSize);
  RadarScroll = scroll;
  EXPECT_NE(moved, withPond);
  DrawRadar(0);
  EXPECT_EQ(Pixels(kRadarX, kRadarY, kRadarSize, kRadarSize), withPond);
}

TEST_F(RadarDisplayTest, CloserTheRadarFollowsTheViewEightPixelsAFrameWithinItsLimits) {
  SetRadarScale(RadarZoomIn);
  const RadarPair start = RadarScroll;
  // The view far to the right and down, then far back: the scroll creeps after it.
  for (auto [xo, yo] : {std::pair{60, 60}, {-40, 2}}) {
    Xorigin = xo;
    Yorigin = yo;
    RadarPair last = RadarScroll;
    for (int32_t frame = 0; frame < 60; ++frame) {
      DrawRadar(1);
      EXPECT_LE(std::abs(RadarScroll.x - last.x), 8);
      EXPECT_LE(std::abs(RadarScroll.y - last.y), 8);
      EXPECT_GE(RadarScroll.x, RadarScrollMin.x);
      EXPECT_GE(RadarScroll.y, RadarScrollMin.y);
      EXPECT_LE(RadarScroll.x, std::max(RadarScrollMin.x, RadarScrollMax.x - kRadarSize));
      EXPECT_LE(RadarScroll.y, std::max(RadarScrollMin.y, RadarScrollMax.y - kRadarSize));
      last = RadarScroll;
    }
  }
  EXPECT_NE(RadarScroll.x, start.x);
}

// A person covers two by two pixels; one whose corner falls on the last column is not drawn.
TEST_F(RadarDisplayTest, APersonOnTheLastColumnIsNotDrawnOneBeforeItCoversBoth) {
  SetRadarScale(RadarZoomIn);
  for (int32_t frame = 0; frame < 40; ++frame) DrawRadar(1);  // the scroll settles under the view
  ViewRect.width = 0;  // no view box over the last column
  OPPN* p = Walker(0, MyTeam, 0, 0, kShown);
  const uint16_t team = Colour(TEAMS[MyTeam].colour);
  for (int32_t column : {138, 139}) {
    bool placed = false;
    for (int32_t y = 0; y < 16 * MapHeight && !placed; ++y)
      for (int32_t x = 0; x < 16 * MapWidth && !placed; ++x) {
        const RadarPair at = RadarWorldPixel(x, y);
        if (at.x == column && at.y >= 0 && at.y < kRadarLastPlot) {
          p->xpos = x;
          p->ypos = y;
          placed = true;
        }
      }
    ASSERT_TRUE(placed) << column;
    DrawRadar(1);
    const RadarPair at = RadarWorldPixel(p->xpos, p->ypos);
    const bool drawn = column == 138;
    EXPECT_EQ(RadarAt(column, at.y) == team, drawn) << column;
    EXPECT_EQ(RadarAt(139, at.y + 1) == team, drawn) << column;
  }
  SetViewLayout(0);
}

// The house the radar points out blinks in its owner's colour, while its record still holds it.
TEST_F(RadarDisplayTest, TheViewedHouseBlinksUntilItsRecordIsReused) {
  HOUSE* h = HouseOn(Block(2, 2, 30, 20, 2), 2, 20, 8, 22, 10);
  ViewedHouse = h;
  ViewedHouseID = h->id;
  const RadarPair at = RadarTilePixel(21, 9);
  SyncCount = 0;
  DrawRadar(6);
  EXPECT_EQ(RadarAt(at.x, at.y), Colour(TEAMS[2].colour));
  SyncCount = 4;
  DrawRadar(6);
  EXPECT_EQ(RadarAt(at.x, at.y), 0);
  h->id += 1;  // freed and taken by another house
  SyncCount = 0;
  DrawRadar(6);
  EXPECT_EQ(RadarAt(at.x, at.y), Colour(7));  // only the estate shows
}

TEST_F(RadarDisplayTest, CrimeLevelsTakeTheirColours) {
  HOUSE* h = HouseOn(Block(2, 2, 30, 20, MyTeam), MyTeam, 20, 8, 22, 10);
  struct Case {
    int32_t crime;
    int32_t colour;
  } cases[] = {{0, 110}, {24999, 110}, {25000, 109}, {49999, 109}, {50000, 108}, {75000, 6}, {900000, 6}};
  for (const Case& c : cases) {
    h->crimeLevel = c.crime;
    DrawRadar(4);
    const RadarPair at = RadarTilePixel(21, 9);
    EXPECT_EQ(RadarAt(at.x, at.y), Colour(c.colour)) << c.crime;
  }
}

// A weak or stressed house shows its owner's person colour while SyncCount's bit 2 is set.
TEST_F(RadarDisplayTest, AHouseBelowAQuarterOfItsStrengthBlinks) {
  HOUSE* h = HouseOn(Block(2, 2, 30, 20, MyTeam), MyTeam, 20, 8, 22, 10);
  const TeamInfo& team = TEAMS[MyTeam];
  struct Case {
    int32_t strength, maxStrength;
    bool blinks;
  } cases[] = {{250, 1000, false}, {249, 1000, true}, {240, 1000, true}, {0, 0, false}, {1000, 1000, false}};
  for (const Case& c : cases) {
    h->strength = c.strength;
    h->maxStrength = c.maxStrength;
    SyncCount = 4;
    DrawRadar(1);
    const RadarPair at = RadarTilePixel(21, 9);
    EXPECT_EQ(RadarAt(at.x, at.y), Colour(c.blinks ? team.colour : team.houseColour)) << c.strength;
    SyncCount = 0;
    DrawRadar(1);
    EXPECT_EQ(RadarAt(at.x, at.y), Colour(team.houseColour)) << c.strength;
  }
}

// On the people display a new selection counts up to 42, flickering on bit 1 meanwhile.
TEST_F(RadarDisplayTest, ANewSelectionFlickersUpTo42ThenStays) {
  OPPN* p = Walker(0, MyTeam, 16 * 30, 16 * 20, kWorkforce);
  OPPN* rival = Walker(0, 2, 16 * 20, 16 * 30, kWorkforce);
  p->sqf_selected = 1;
  std::vector<uint16_t> seen;
  for (int32_t frame = 0; frame < 50; ++frame) {
    DrawRadar(2);
    const RadarPair at = RadarWorldPixel(p->xpos, p->ypos);
    seen.push_back(RadarAt(at.x, at.y));
  }
  EXPECT_EQ(p->sqf_selected, 42);
  EXPECT_EQ(seen[0], Colour(1));   // 2
  EXPECT_EQ(seen[2], Colour(6));   // 4
  EXPECT_EQ(seen.back(), Colour(1));
  const RadarPair at = RadarWorldPixel(rival->xpos, rival->ypos);
  EXPECT_EQ(RadarAt(at.x, at.y), Colour(0));  // only MyTeam's workforce
}

TEST_F(RadarDisplayTest, AMarkShowsOneSpritePerTwoStepsAndEndsAtItsDuration) {
  RadarEvents[5] = {10, 6, kRadarHouseDestroyed, 20, 20, 2};
  struct Step {
    int32_t syncCount;
    int32_t stamp, duration;  // 0 duration: freed
  } steps[] = {{10, 10, 6}, {11, 10, 6}, {15, 14, 4}, {16, 16, 3}, {21, 20, 1}, {22, 0, 0}};
  for (const Step& s : steps) {
    SyncCount = s.syncCount;
    DrawRadar(1);
    if (s.duration == 0) {
      EXPECT_EQ(RadarEvents[5].pattern, 0u) << s.syncCount;
      continue;
    }
    EXPECT_EQ(RadarEvents[5].stamp, s.stamp) << s.syncCount;
    EXPECT_EQ(RadarEvents[5].duration, s.duration) << s.syncCount;
  }
}

TEST_F(RadarDisplayTest, TheEstateNameKeepsAwayFromThePointer) {
  Block(1, 1, 62, 62, -1);
  // The pointer over the block, first in the window's upper half, then in its lower half.
  auto rowsWithText = [&](int32_t py) {
    const RadarPair at = RadarTilePixel(31, 31);
    PointAt(400, 200);
    DrawRadar(1);
    const std::vector<uint16_t> plain = RadarWindow();
    PointAt(kRadarX + at.x, kRadarY + py);
    EXPECT_EQ(Mouse->overId, kRadarWindowButton);
    DrawRadar(1);
    const std::vector<uint16_t> named = RadarWindow();
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < kRadarSize; ++r)
      if (!std::equal(plain.begin() + r * kRadarSize, plain.begin() + (r + 1) * kRadarSize, named.begin() + r * kRadarSize))
        rows.push_back(r);
    return rows;
  };
  const std::vector<int32_t> upper = rowsWithText(30), lower = rowsWithText(100);

  ASSERT_FALSE(upper.empty());
  ASSERT_FALSE(lower.empty());
  EXPECT_GT(upper.front(), kRadarSize / 2);
  EXPECT_LT(lower.back(), kRadarSize / 2);
}

// The radar button: a left press drags the view with the pointer until the release; a right
// click zooms in and out.
TEST_F(RadarDisplayTest, DraggingOverTheRadarMovesTheViewAndTheRightButtonZooms) {
  PointAt(kRadarX + 70, kRadarY + 70);
  EXPECT_EQ(HandleGameEvent(kEventLeft | kRadarWindowButton), 0);
  EXPECT_EQ(RadarDrag, 1);
  EXPECT_EQ(Mouse->xMin, kRadarX);
  EXPECT_EQ(Mouse->xMax, kRadarX + kRadarSize - 1);
  EXPECT_EQ(Mouse->yMax, kRadarY + kRadarSize - 1);
  const int32_t x0 = Xorigin, y0 = Yorigin;
  PointAt(kRadarX + 20, kRadarY + 100);
  MapDirty = 0;
  EXPECT_EQ(HandleGameEvent(0), 0);  // a frame without an event still drags
  EXPECT_EQ(MapDirty, 1);
  EXPECT_TRUE(Xorigin != x0 || Yorigin != y0);
  const int32_t x1 = Xorigin, y1 = Yorigin;
  PointAt(kRadarX + 139, kRadarY + 139);
  HandleGameEvent(0);
  // Clamped to the map.
  EXPECT_LE(Xorigin, MapWidth - ViewRect.width / 64 - ViewRect.height / 32 - 1);
  EXPECT_LE(Yorigin, MapHeight + ViewRect.width / 64 - ViewRect.height / 32 - 1);
  EXPECT_TRUE(Xorigin != x1 || Yorigin != y1);
  EXPECT_EQ(HandleGameEvent(kEventLeft | kEventRelease | kEventSwitchedOn | kRadarWindowButton), 0);
  EXPECT_EQ(RadarDrag, 0);
  EXPECT_EQ(Mouse->xMax, kScreenWidth - 1);
  const int32_t x2 = Xorigin;
  PointAt(kRadarX + 5, kRadarY + 5);
  HandleGameEvent(0);
  EXPECT_EQ(Xorigin, x2);  // no longer dragging

  EXPECT_EQ(RadarZoom, 256);
  EXPECT_EQ(HandleGameEvent(kEventRight | kRadarWindowButton), 0);
  EXPECT_EQ(RadarZoom, RadarZoomIn);
  const int32_t closer = RadarScale.x;
  HandleGameEvent(kEventRight | kRadarWindowButton);
  EXPECT_EQ(RadarZoom, 256);
  EXPECT_EQ(closer, 2 * RadarScale.x);
}

}  // namespace
