// The view window: its modes as a state table, the caption box against golden images, the
// estate view and the estate agent's count of houses left.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_globals.h"
#include "world/step_counters.h"
#include "platform/balance.h"
#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/fonts.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/text_print.h"
#include "screens/screen_state.h"
#include "screens/view_panel.h"
#include "tests/platform/golden_image.h"
#include "tests/screens/radar_fixture.h"
#include "world/game_data.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/selection.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kX = kAnimWindowX, kY = kAnimWindowY, kSize = kAnimWindowSize;

class ViewPanelTest : public testsupport::RadarTest {
 protected:
  void SetUp() override {
    RadarTest::SetUp();
    VPmode = 0;
    ViewPanelOppn = nullptr;
    ViewPanelOppnID = 0;
    ClipFinished = 0;
    bSpoolReady = 0;
    SpoolStart = 0;
    SpoolSoundOn = 1;
    CurrentFont = TextFont;
  }
  void TearDown() override {
    VPmode = 0;
    ViewPanelOppn = nullptr;
    ClipFinished = 0;
    SpoolSoundOn = 1;
    std::memset(&GameData, 0, sizeof GameData);
    RadarTest::TearDown();
  }
  static std::vector<uint16_t> Window() { return Pixels(kX, kY, kSize, kSize); }
  static bool WindowIs(uint16_t pixel) {
    for (uint16_t p : Window())
      if (p != pixel) return false;
    return true;
  }
  // A clip start shows as the stem the clip player was asked for.
  static std::string Started() {
    std::string s = SpoolName;
    SpoolName[0] = 0;
    return s;
  }
  static OPPN* Named(int32_t type, int32_t team) {
    OPPN* p = Walker(type, team, 16 * 10, 16 * 10, 0);
    p->forename = 1;
    p->surname = 1;
    return p;
  }
};

// The window's modes, step by step as the panels and the frames drive them.
TEST_F(ViewPanelTest, ThePersonClipRunsOnceThenThePictureStaysUntilTheDeselection) {
  OPPN* worker = Named(0, MyTeam);
  OPPN* fixer = Named(1, MyTeam);
  CurrOppn = worker;
  Started();
  SetViewPanelMode('i', 0, worker, GfxDir, nullptr);
  EXPECT_EQ(Started(), "CTWORKER.");
  EXPECT_EQ(SpoolFlags & 0x10, 0x10);
  SetViewPanelMode('i', 0, worker, GfxDir, nullptr);
  EXPECT_EQ(Started(), "");  // the same person does not restart its clip
  SetViewPanelMode('i', 0, fixer, GfxDir, nullptr);
  EXPECT_EQ(Started(), "CTFIXER.");
  EXPECT_EQ(ViewPanelOppn, fixer);

  // After a mode change (ClipFinished set) the same person starts again.
  ClipFinished = 1;
  SetViewPanelMode('i', 0, fixer, GfxDir, nullptr);
  EXPECT_EQ(Started(), "CTFIXER.");

  // The clip's end leaves the person's picture with its caption box.
  ClipFinished = 1;
  CurrOppn = fixer;
  DrawViewPanel();
  EXPECT_EQ(VPmode, 'I');
  EXPECT_EQ(ViewPanelOppn, fixer);
  EXPECT_EQ(fixer->sqf_update, 1);
  DrawViewPanel();
  EXPECT_EQ(fixer->sqf_update, 0);
  EXPECT_EQ(VPmode, 'I');

  // The deselection clears the window to colour 14.
  CurrOppn = nullptr;
  DrawViewPanel();
  EXPECT_EQ(VPmode, 'B');
  EXPECT_TRUE(WindowIs(PaletteTable(0)[14]));
}

TEST_F(ViewPanelTest, AClipEndingWithoutAPersonFallsBackToTheDefaultClip) {
  OPPN* worker = Named(0, MyTeam);
  SetViewPanelMode('i', 0, worker, GfxDir, nullptr);
  worker->id = 0;  // freed meanwhile
  ClipFinished = 1;
  DrawViewPanel();
  EXPECT_EQ(VPmode, 'O');
  EXPECT_EQ(Started(), "DEFLT_KV.");
  EXPECT_EQ(SpoolFlags, 0x10);
}

TEST_F(ViewPanelTest, AFreedOrReusedPersonDrawsNothing) {
  OPPN* worker = Named(0, MyTeam);
  CurrOppn = worker;
  SetViewPanelMode('I', 0, worker, nullptr, nullptr);
  FillPixelRegn(kX, kY, kSize, kSize, 5);
  SaveAnimWindow(0, kSize);
  worker->id += 1000;  // the slot now holds another object
  DrawViewPanel();
  EXPECT_TRUE(WindowIs(PaletteTable(0)[5]));
  EXPECT_EQ(VPmode, 'I');
}

TEST_F(ViewPanelTest, AnEmptiedGroupKeepsItsLastPicture) {
  OPPN* a = Named(0, MyTeam);
  Select(a);
  SetViewPanelMode('J', 0, nullptr, GfxDir, "CTMULTI.");
  EXPECT_EQ(Started(), "CTMULTI.");
  FillPixelRegn(kX, kY, kSize, kSize, 5);
  a->sqf_selected = 0;
  NumSelected = 0;
  DrawViewPanel();
  EXPECT_EQ(VPmode, '0');
  DrawViewPanel();
  EXPECT_TRUE(WindowIs(PaletteTable(0)[5]));
}

// A working building's clip plays with sound; idle, it stands still and is silent.
TEST_F(ViewPanelTest, AnIdleBuildingFreezesAndMutesItsClip) {
  HOUSE* factory = House(MyTeam, 33, 4, 4, 6, 6, 4, 7);
  CurrHouse = factory;
  SetViewPanelMode('Q', 0, nullptr, GfxDir, "H_GADGET.");
  struct Step {
    int32_t flags;
    int32_t starting;
    int32_t sound;
  } steps[] = {{0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0x800, 0, 1}, {0x800, 0, 1}, {0, 0, 0}};
  for (const Step& s : steps) {
    factory->flags = kHouseStanding | s.flags;
    SpoolStart = s.starting;
    DrawViewPanel();
    EXPECT_EQ(SpoolSoundOn, s.sound) << s.flags << " " << s.starting;
  }
}

TEST_F(ViewPanelTest, TheStemKeepsFifteenCharacters) {
  SetViewPanelMode('P', 0, nullptr, GfxDir, "ABCDEFGHIJKLMNO");
  EXPECT_STREQ(ViewClipStem, "ABCDEFGHIJKLMNO");
  SetViewPanelMode('P', 0, nullptr, GfxDir, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_STREQ(ViewClipStem, "ABCDEFGHIJKLMNO");
}

// The caption box of a person or a group, against golden images.
TEST_F(ViewPanelTest, CaptionBoxesMatchTheirGoldens) {
  if (!testsupport::HaveImageMagick()) GTEST_SKIP() << "no ImageMagick";
  int32_t kept[27];
  for (int32_t t = 0; t < 27; ++t) kept[t] = std::exchange(CHARACTERS[t].maxHtk, 100);
  OPPN* worker = Named(0, MyTeam);
  worker->htk = 50;
  OPPN* gangster = Named(2, 2);
  gangster->htk = 80;
  worker->destOppn.set(gangster);
  OPPN* out = Named(1, MyTeam);
  out->htk = 0;
  out->flags |= 0x4000000;
  OPPN* bribe = Named(26, 0);
  bribe->taskcount = 1500;
  OPPN* member = Named(2, MyTeam);
  member->htk = 30;
  member->sqf_selected = 1;
  worker->sqf_selected = 1;
  worker->nextteam.set(member);
  TeamData[MyTeam].members.set(worker);
  struct Case {
    const char* name;
    OPPN* person;
  } cases[] = {{"info_box_fighting", worker}, {"info_box_group", nullptr}, {"info_box_knocked_out", out},
               {"info_box_bribe", bribe}};
  for (const Case& c : cases) {
    FillPixelRegn(kX, kY, kSize, kSize, 14);
    DrawInfoBox(c.person, TextFont);
    const std::string diff = testsupport::CompareWithGolden(testsupport::WorkBufferImage(kX, kY, kSize, kSize),
                                                            c.name, "tests/screens/golden");
    EXPECT_EQ(diff, "") << c.name;
  }
  TeamData[MyTeam].members.set(nullptr);
  for (int32_t t = 0; t < 27; ++t) CHARACTERS[t].maxHtk = kept[t];
}

// The estate view counts MyTeam's self-repairing people on the estate only where it owns a house.
TEST_F(ViewPanelTest, TheEstateViewCountsRepairersOnlyWithAnOwnHouse) {
  CurrHBlk = Block(2, 2, 20, 20, MyTeam);
  auto draw = [] {
    SetViewPanelMode('M', 0, nullptr, nullptr, nullptr);
    DrawViewPanel();
    return Window();
  };
  const std::vector<uint16_t> bare = draw();
  OPPN* fixer = Walker(1, MyTeam, 16 * 8, 16 * 8, 0);
  fixer->tool = 11;
  EXPECT_EQ(draw(), bare);
  HouseOn(CurrHBlk, MyTeam, 4, 4, 6, 6);
  const std::vector<uint16_t> counted = draw();
  EXPECT_NE(counted, bare);
  // A repairer heading off the estate is not counted: the line reads as for none.
  fixer->DestnX = 16 * 40;
  fixer->DestnY = 16 * 40;
  const std::vector<uint16_t> none = draw();
  EXPECT_NE(none, counted);
  fixer->tool = 0;
  EXPECT_EQ(draw(), none);
}

// What the estate agent's view counts as still to place, never below 0.
TEST_F(ViewPanelTest, HousesLeftToPlaceAsATable) {
  constexpr int32_t type = 20;
  struct Case {
    int32_t limit, inPlay, mine, rivalOwns, perTeam;
    int32_t left;
  } cases[] = {
      {10, 2, 0, 0, 5, 5},   // the team's own share is smaller
      {10, 8, 1, 0, 5, 2},   // the game-wide remainder is smaller
      {10, 9, 0, 1, 5, 1},   // a rival holding one takes its share; with none of its own MyTeam may build one
      {10, 10, 2, 0, 5, 0},  // all placed
      {10, 3, 7, 0, 5, 0},   // over its share: shown as x0, not a negative number
  };
  TEAMS[2].Active = 1;
  for (const Case& c : cases) {
    GameData.typeLimit[type] = static_cast<int8_t>(c.limit);
    GameData.typeCount[type] = static_cast<int8_t>(c.inPlay);
    TeamData[MyTeam].housesByType[type] = static_cast<uint8_t>(c.mine);
    TeamData[2].housesByType[type] = static_cast<uint8_t>(c.rivalOwns);
    const int32_t kept = HOUSES[type].perTeamLimit;
    HOUSES[type].perTeamLimit = c.perTeam;
    EXPECT_EQ(HousesLeftToPlace(type), c.left) << c.limit << " " << c.inPlay << " " << c.mine;
    HOUSES[type].perTeamLimit = kept;
  }
  TEAMS[2].Active = 0;
  TeamData[2].housesByType[type] = 0;
}

TEST_F(ViewPanelTest, TheEstateAgentViewFlashesWhatStopsAPurchase) {
  CurrHouseNo = 20;
  TeamData[MyTeam].stock[0] = TeamData[MyTeam].stock[1] = TeamData[MyTeam].stock[2] = 1000;
  SetViewPanelMode('E', 0, nullptr, nullptr, nullptr);
  SyncCount = 0;
  DrawViewPanel();
  const std::vector<uint16_t> offer = Window();
  SyncCount = 8;
  DrawViewPanel();
  EXPECT_EQ(Window(), offer);  // nothing short, nothing flashes
  TeamData[MyTeam].stock[1] = 0;
  const int32_t kept = HOUSES[20].materials[1];
  HOUSES[20].materials[1] = 5;
  DrawViewPanel();
  EXPECT_NE(Window(), offer);
  SyncCount = 16;
  DrawViewPanel();
  EXPECT_EQ(Window(), offer);
  HOUSES[20].materials[1] = kept;
}

}  // namespace
