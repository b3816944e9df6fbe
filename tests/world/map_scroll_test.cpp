// The scrolled map view on the first generated map with its houses standing: a view moved by
// ScrollScreen equals the same view rendered whole by DrawScreen, in the map buffer, the priority
// map and the work buffer, for moves in all eight directions, step by step and in jumps, from
// views in the middle of the map and at its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bench/map_support.h"
#include "city/maps.h"
#include "platform/screen_buffers.h"
#include "tests/support/game_folder.h"
#include "platform/spfx_types.h"
#include "platform/sprites.h"
#include "tools/gen_sprites_internal.h"
#include "tools/loaded_block.h"
#include "tools/spr_writer.h"
#include "world/map_view.h"
#include "world/map_view_internal.h"
#include "world/maps.h"

namespace {

// The view's pixels in the map buffer, the priority map under the view and its margins, and
// the view in the work buffer.
struct Picture {
  std::vector<uint16_t> map, work;
  std::vector<uint8_t> depth;
  bool operator==(const Picture&) const = default;
};

Picture Take() {
  const ViewRectangle v = ViewRect;
  Picture p;
  for (int32_t row = 0; row < v.height + 16; ++row) {
    const uint8_t* d = PriorityMap + static_cast<ptrdiff_t>(row) * kMapBufferWidth;
    p.depth.insert(p.depth.end(), d, d + v.width + 32);
  }
  for (int32_t row = 0; row < v.height; ++row) {
    const uint16_t* m = MapBuffer + static_cast<ptrdiff_t>(row + 8) * kMapBufferWidth + 16;
    p.map.insert(p.map.end(), m, m + v.width);
    const uint16_t* w = WorkBuffer + static_cast<ptrdiff_t>(row + v.y) * kScreenWidth + v.x;
    p.work.insert(p.work.end(), w, w + v.width);
  }
  return p;
}

// Where two pictures first differ, for the failure message.
std::string FirstDifference(const Picture& a, const Picture& b) {
  const int32_t w = ViewRect.width;
  for (size_t i = 0; i < a.map.size(); ++i)
    if (a.map[i] != b.map[i])
      return "pixel at view (" + std::to_string(i % w) + ", " + std::to_string(i / w) + ")";
  for (size_t i = 0; i < a.depth.size(); ++i)
    if (a.depth[i] != b.depth[i])
      return "depth at (" + std::to_string(i % (w + 32)) + ", " + std::to_string(i / (w + 32)) +
             "): " + std::to_string(a.depth[i]) + " against " + std::to_string(b.depth[i]);
  return a.work == b.work ? "" : "work buffer";
}

void Render() { DrawScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height); }
void Scroll() { ScrollScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height); }

// The moves of the eight scroll directions.
constexpr int32_t kMoves[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

// The view moved to (x, y) by ScrollScreen against the same view rendered whole; the whole
// rendering starts from scribbled buffers, so that nothing left by the scroll can help it.
void ExpectScrollMatches(int32_t x, int32_t y, const std::string& what) {
  Xorigin = x;
  Yorigin = y;
  Scroll();
  const Picture scrolled = Take();
  std::memset(MapBuffer, 0x5A, kMapBufferSize);
  std::memset(PriorityMap, 0x33, kPriorityMapSize);
  Render();
  const Picture whole = Take();
  EXPECT_TRUE(scrolled == whole) << what << ": " << FirstDifference(scrolled, whole);
}

// A solid picture w x h standing on its anchor, centred on it.
tools::SpriteImage Solid(int32_t w, int32_t h) {
  return tools::SpriteImage{-w / 2, 1 - h, w, h, std::vector<uint8_t>(static_cast<size_t>(w * h), 40)};
}

// Two map-object rows drawn from one bank, given pictures of our own: a column 24 x 200, which
// far below the view has its depths held at the deepest, and a band 480 x 16, whose far columns
// have their depths held at 0 at the view's top. The column stands in every fifth cell of the
// twelve deepest rows drawn, the band in the rows at the top.
void PlantHeldPictures() {
  int32_t tall = 0, wide = 0;
  for (int32_t a = 1; a < kSpfxRows && !wide; ++a)
    for (int32_t b = a + 1; b < kSpfxRows && !wide; ++b)
      if (SpfxTypes[a].sprite / kFramesPerSlot == SpfxTypes[b].sprite / kFramesPerSlot &&
          SpfxTypes[a].sprite % kFramesPerSlot != SpfxTypes[b].sprite % kFramesPerSlot)
        tall = a, wide = b;
  ASSERT_NE(wide, 0);
  const int32_t slot = SpfxTypes[tall].sprite / kFramesPerSlot;
  const int32_t palette = SpriteSlots[slot].palette;
  tools::SpriteBankWriter bank(slot, false);
  bank.Set(SpfxTypes[tall].sprite % kFramesPerSlot, Solid(24, 200));
  bank.Set(SpfxTypes[wide].sprite % kFramesPerSlot, Solid(480, 16));
  FreeSpriteBank(SpriteSlots[slot].data);
  RegisterSpriteBank(tools::LoadedBlock(bank.Build()), SpriteId(slot, 0), 0, palette, -1, -1);

  // Also in the rows below the last one drawn: the column reaches into the view from there, and
  // a move up brings it among the cells drawn.
  const int32_t w = ViewRect.width, h = ViewRect.height;
  const int32_t last = map_view::OverlayLastRow(h);
  for (int32_t r = last - 10; r <= last + 6; ++r)
    for (int32_t i = 0; i < map_view::OverlayPerRow(w); ++i) {
      const int32_t tx = Xorigin - 3 + (r + 3) / 2 + i, ty = Xorigin + Yorigin + r - tx;
      if (OnMap(tx, ty) && (tx + 2 * ty) % 5 == 0) SpfxMap[ty * MapWidth + tx] = static_cast<uint16_t>(5 * tall);
    }
  map_view::ForOverlayCells(Xorigin, Yorigin, w, h, [&](int32_t tx, int32_t ty, int32_t, int32_t py) {
    if (py <= 40 && (tx + 2 * ty) % 5 == 0) SpfxMap[ty * MapWidth + tx] = static_cast<uint16_t>(5 * wide);
  });
}

// Runs inside the game-data session (the sprites, the first map and its houses loaded).
bool ScrollEverywhere(std::string&) {
  LoadCentredFirstMap();
  PlantHeldPictures();
  const int32_t cx = Xorigin, cy = Yorigin;
  // Two views inside the map, one half off its top corner and one by its far edge.
  const struct {
    const char* name;
    int32_t x, y;
  } starts[] = {{"middle", cx, cy}, {"down and right", cx + 9, cy - 4}, {"top corner", 0, 0},
                {"far edge", MapWidth - 30, 4}};
  for (const auto& start : starts) {
    for (int32_t d = 0; d < 8; ++d) {
      for (int32_t jump : {1, 5}) {
        Xorigin = start.x;
        Yorigin = start.y;
        Render();
        // Three moves in a row, each checked against a whole rendering and moved on from it.
        for (int32_t step = 1; step <= 3; ++step)
          ExpectScrollMatches(Xorigin + jump * kMoves[d][0], Yorigin + jump * kMoves[d][1],
                              std::string(start.name) + ", direction " + std::to_string(d) +
                                  ", jump " + std::to_string(jump) + ", move " + std::to_string(step));
      }
    }
  }
  return true;
}

// In the middle of the map a move keeps what it can: the map buffer's margin, which only a whole
// rendering draws into, is left as it was.
bool ScrollMovesTheBuffers(std::string& why) {
  LoadCentredFirstMap();
  Render();
  uint16_t* corner = MapBuffer + 7 * kMapBufferWidth;  // row 7, column 0: in the margin
  *corner = 0x1234;
  ++Xorigin;
  Scroll();
  if (*corner != 0x1234) why = "a one-step scroll rendered the whole view";
  CopyWorkToMap(0, 0, 2, 1);  // the buffer changed behind the view's back
  *corner = 0x1234;
  ++Xorigin;
  Scroll();
  if (*corner == 0x1234) why = "a scroll moved a map buffer that was written since";
  return why.empty();
}

class MapScrollTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    testsupport::CopyFolder(KV_GAME_DIR, folder_);
  }
  void TearDown() override {
    FreeMap();
    GameFolderTest::TearDown();
  }
  void Run(bool (*body)(std::string&)) {
    std::string why;
    {
      tools::GameDataSession session;
      EXPECT_TRUE(session.Run(body, why)) << why;
      FreeMap();
    }
  }
};

TEST_F(MapScrollTest, ScrolledViewEqualsWholeRendering) { Run(ScrollEverywhere); }

TEST_F(MapScrollTest, ScrollMovesOnlyAnUnchangedView) { Run(ScrollMovesTheBuffers); }

}  // namespace
