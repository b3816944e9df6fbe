// The offset that centres a frame or a composite on a point, as a carried person is raised.
#include <gtest/gtest.h>

#include "platform/frame_map.h"
#include "platform/sprites.h"
#include "tests/platform/sprite_fixture.h"
#include "world/held.h"

namespace citytest {
namespace {

using GraphicCentreTest = testsupport::PrinterTest;

TEST_F(GraphicCentreTest, FramesAndCompositesCentreMirroredOnesTheOtherWay) {
  // A 6 x 4 frame drawn 3 left of and 8 above its anchor: its middle lies at (0, -6).
  Bank(20, {{0, testsupport::Art(-3, -8, {"111111", "111111", "111111", "111111"})},
            {1, testsupport::Art(2, 1, {"1111", "1111"})}},
       false, 100);
  const int32_t frame = SpriteId(20, 0), offCentre = SpriteId(20, 1);
  Composite(7, {{offCentre, 10, 20, 0}});
  ComputeCompositeBounds();
  struct Case {
    const char* name;
    int32_t id;
    int32_t x, y;
  };
  const Case cases[] = {
      {"a frame", frame, 0, 6},
      {"off its anchor", offCentre, -4, -2},
      {"mirrored", static_cast<int32_t>(offCentre | kPrintMirror), 4, -2},
      {"a composite's box", CompositeId(7), -(12 + 2), -(21 + 1)},
      {"none", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t x = 99, y = 99;
    GraphicCentre(c.id, &x, &y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    GraphicCentre(c.id, nullptr, &y);  // a pointer not given is skipped
    EXPECT_EQ(y, c.y);
  }
}

}  // namespace
}  // namespace citytest
