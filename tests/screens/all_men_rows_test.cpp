// The all-men list's rows against golden images: each listed type and team, selected or not,
// health bars in their three colours, a carried person, experience at and above the type's base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/balance.h"
#include "platform/clip_window.h"
#include "platform/game_globals.h"
#include "platform/frame_map.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "screens/all_men.h"
#include "tests/platform/golden_image.h"
#include "tests/screens/radar_fixture.h"
#include "world/objects.h"
#include "world/oppn.h"

namespace {

class AllMenRowsTest : public testsupport::RadarTest {};

TEST_F(AllMenRowsTest, RowsMatchTheirGoldens) {
  // The test lowers two fields in the shared character table, so whole entries are copied here and
  // put back at the end; later tests would otherwise see its numbers.
  const CharType kept[3] = {CHARACTERS[kCharWorker], CHARACTERS[kCharFixer], CHARACTERS[kCharGangster]};
  for (int32_t t : {kCharWorker, kCharFixer, kCharGangster}) {
    // With a full health of 32, as wide as a bar, a row's htk is also its length in pixels: 9
    // gives 9.
    CHARACTERS[static_cast<size_t>(t)].maxHtk = 32;
    CHARACTERS[static_cast<size_t>(t)].baseExperience = 20;
  }
  struct Row {
    int32_t type, team, htk, experience;
    uint32_t flags2;
    int32_t selected;
  };
  // Eight rows: the panel is 256 wide, a row 208.
  const Row rows[] = {
      {kCharWorker, 1, 9, 20, 0, 0},   {kCharWorker, 2, 19, 60, 0, 1},     {kCharWorker, 3, 20, 100, 0, 0},
      {kCharWorker, 4, 32, 10, 0, 1},  {kCharFixer, 1, 5, 40, 0x100, 0},  {kCharFixer, 1, 32, 80, 0, 1},
      {kCharGangster, 1, 16, 30, 0, 0}, {kCharGangster, 1, 0, 100, 0x100, 1},
  };
  // Stops early when the bar's sprite is not loaded, which would otherwise show up merely as a
  // picture that differs.
  ASSERT_NE(GetSpriteFrame(kBarFrame), nullptr);
  SetViewLayout(256);
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  // One flat colour under all eight rows, so that pixels the rows leave alone do not depend on
  // what was drawn earlier.
  FillPixelRegn(PanelRect.x, PanelRect.y, 208, 44 * 8, 14);
  for (int32_t i = 0; i < 8; ++i) {
    const Row& r = rows[i];
    OPPN* p = Walker(r.type, r.team, 16 * 10, 16 * 10, 0);
    p->htk = r.htk;
    p->experience = r.experience;
    p->flags2 = r.flags2;
    p->tool = -1;
    DrawAllMenRow(p, PanelRect.x, PanelRect.y + 44 * i, r.selected);
  }
  const std::string diff = testsupport::CompareWithGolden(
      testsupport::WorkBufferImage(PanelRect.x, PanelRect.y, 208, 44 * 8), "all_men_rows", "tests/screens/golden");
  // An empty string means the images match; otherwise the text becomes part of the failure.
  EXPECT_EQ(diff, "");
  SetViewLayout(0);
  CHARACTERS[kCharWorker] = kept[0];
  CHARACTERS[kCharFixer] = kept[1];
  CHARACTERS[kCharGangster] = kept[2];
}

}  // namespace
