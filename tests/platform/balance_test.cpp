/*
 * Checks the balance tables in two states: as built in, and after a generated game folder has been
 * read into them. The first group of tests walks the global arrays and the section descriptors in
 * kBalanceSections, testing names, row numbers and the links between tables. The second group's
 * fixture goes through the start-up steps on a copied folder, installation first, then DATA.FIL,
 * then the settings. Its tests look at the values that arrive in the same global arrays and at the
 * rows of SpfxTypes those arrays refer to.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/spfx_types.h"
#include "platform/game_globals.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/settings.h"
#include "tests/support/game_folder.h"

namespace {

const BalanceSection& Section(const char* name) {
  for (const BalanceSection& s : kBalanceSections)
    if (std::strcmp(s.name, name) == 0) return s;
  // An unknown name fails the test but does not stop it; the first section is returned so that the
  // caller has a valid reference.
  ADD_FAILURE() << "no section " << name;
  return kBalanceSections[0];
}

// The built-in rows as the reset leaves them: a test that loaded texts may have renamed teams.
class BalanceTables : public testsupport::StateTest {};

TEST_F(BalanceTables, NamesAreUniqueButForTheSharedRows) {
  // The numbers count the rows that bear the name, not the extra copies: two rows named TenantM
  // stand as 2.
  const std::map<std::string, std::map<std::string, int>> shared = {
      {"TENANTS", {{"Undesirable", 6}}},
      {"MORETENANTS", {{"Undesirable", 6}}},
      {"CHARACTERS", {{"TenantM", 2}, {"TenantF", 2}}},
      {"PRODUCTS", {{"DefaultDummy", 14}, {"PineTree", 2}, {"AppleTree", 6}}},
  };
  for (const BalanceSection& s : kBalanceSections) {
    std::map<std::string, int> count, repeated;
    for (int r = 0; r < s.rowCount; ++r) {
      // Both checks come before the name is used as a map key, since building a std::string from
      // null is undefined.
      ASSERT_NE(s.rowName(r), nullptr);
      ASSERT_GT(std::strlen(s.rowName(r)), 0u);
      ++count[s.rowName(r)];
    }
    // Keeping only the names seen more than once makes the comparison exact both ways: a new
    // duplicate fails, and so does a listed one whose count changed.
    for (const auto& [name, n] : count)
      if (n > 1) repeated[name] = n;
    auto expected = shared.count(s.name) ? shared.at(s.name) : std::map<std::string, int>{};
    EXPECT_EQ(repeated, expected) << s.name;
  }
}

// Field 17 of the house rows holds 16, 24 or 32, by the longer side of the footprint.
TEST_F(BalanceTables, EveryHouseRowHoldsItsSizeValue) {
  for (int32_t h = 0; h < kHouseTypeCount; ++h) {
    const HouseType& row = HOUSES[h];
    int32_t side = std::max(row.width, row.depth);
    // A footprint of 3 by 5 has the longer side 5 and expects 24; 4 by 4 expects 16, and from 6
    // upwards it is 32.
    EXPECT_EQ(row.spareSize, side <= 4 ? 16 : side == 5 ? 24 : 32) << row.name;
  }
}

TEST_F(BalanceTables, RowsStandAtTheirNumbers) {
  struct Row {
    const char* section;
    int index;
    const char* name;
  };
  const Row rows[] = {
      {"HOUSES", kHouseCement, "Cement"},         {"HOUSES", kHouseDiner1, "Diner1"},
      {"HOUSES", kHouseUnder3, "Under3"},         {"HOUSES", kHouseHorse3, "Horse3"},
      {"HOUSES", kHouseGadget, "Gadget"},         {"HOUSES", kHouseSabotr, "Sabotr"},
      {"HOUSES", kHouseBuilding, "Building"},     {"TENANTS", kTenantLevel5B, "Level5B"},
      {"TENANTS", kTenantEmpty, "Empty"},         {"TENANTS", kTenantUtilities, "Utilities"},
      {"TOOLS", kToolGUzi, "GUzi"},               {"TOOLS", kToolWaster, "Waster"},
      {"CHARACTERS", kCharPolice, "Police"},      {"CHARACTERS", kCharTenantF2, "TenantF"},
      {"CHARACTERS", kCharDummy, "Dummy"},        {"FENCES", kFenceSite, "Site"},
      {"FENCES", kFenceCordon, "Cordon"},         {"RESOURCES", kResourceSteel, "Steel"},
      {"TEAMS", kTeamYellow, "Yellow"},           {"UNDESIRABLES", kUndesDelivery, "Delivery"},
      {"UNDESACTIONS", kActBruto5Dervish, "Bruto5Dervish"},
      {"UNDESACTIONS", kActRandomAppear, "RandomAppear"},
      {"CADETS", kCadetInvalid, "Invalid"},       {"PRODUCTS", kProductTubeSite, "TubeSite"},
      {"PRODUCTS", kProductDogKennel, "DogKennel"}, {"PRODUCTS", kProductUnused39, "DefaultDummy"},
      {"DIFFICULTY", kDifficultyDemo, "Demo"},
  };
  // The lookup goes from number to name because the reverse is not unique: kCharTenantF2 is one of
  // two rows named "TenantF", and kProductUnused39 one of fourteen named "DefaultDummy".
  for (const Row& r : rows) EXPECT_STREQ(Section(r.section).rowName(r.index), r.name) << r.section;
}

TEST_F(BalanceTables, BuiltInLinksAgree) {
  for (const HouseType& h : HOUSES) {
    SCOPED_TRACE(h.name);
    EXPECT_GE(h.defaultFence, 0);
    EXPECT_LT(h.defaultFence, kFenceTypeCount);
    // These two are fatal, unlike the fence checks above, because the number is used as an index
    // into TENANTS below.
    ASSERT_GE(h.defaultTenant, 0);
    ASSERT_LT(h.defaultTenant, kTenantTypeCount);
    // A negative level means the house has none, and the links are not checked. Level 3, for
    // example, must start at tenant row 6.
    if (h.tenantLevel >= 0) {
      // The tenant level's first tenant row produces children of that level.
      EXPECT_EQ(h.firstTenant, 2 * h.tenantLevel);
      EXPECT_EQ(TENANTS[static_cast<size_t>(h.firstTenant)].childKinds[0], h.tenantLevel);
      EXPECT_NE(h.flags & kHouseResidential, 0);
    }
    if (h.undesirable >= 0) {
      // An abode houses the character its undesirable kind sends out.
      EXPECT_EQ(TENANTS[static_cast<size_t>(h.defaultTenant)].charType,
                UNDESIRABLES[static_cast<size_t>(h.undesirable)].charType);
    }
    // Tested in both directions: a house with a resource must be a yard, and a yard must have a
    // resource.
    EXPECT_EQ(h.resource >= 0, (h.flags & kHouseYard) != 0);
  }
  // u refers into the array itself, so the pointer difference is its row number; each action
  // listed for a kind must name that kind as its owner.
  for (const UndesType& u : UNDESIRABLES)
    for (int i = 0; i < u.actionCount; ++i)
      EXPECT_EQ(UNDESACTIONS[static_cast<size_t>(u.actions[i])].undesKind, &u - &UNDESIRABLES[0])
          << u.name;
  for (const CharType& c : CHARACTERS) {
    EXPECT_GE(c.defaultTool, 0);
    EXPECT_LT(c.defaultTool, kToolTypeCount);
    EXPECT_EQ(c.destructor == nullptr, &c == &CHARACTERS[kCharDummy]) << c.name;
  }
}

// The default game folder's settings and balance files, read as the game reads them at start.
class GeneratedBalanceTest : public testsupport::GameFolderTest {
 protected:
  // The order matters: DataDir is used only after ReadInstallation(), and ReadSettings() runs with
  // DATA.FIL already open in DataFfs.
  void SetUp() override {
    GameFolderTest::SetUp();
    testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/settings", folder_ + "/settings");
    testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/data", folder_ + "/data");
    ReadInstallation();
    DataFfs = FfsOpen((std::string(DataDir) + "DATA.FIL").c_str(), 2, kFfsStreamAccess);
    ASSERT_NE(DataFfs, nullptr);
    ReadSettings();
  }
  void TearDown() override {
    // TearDown also runs when SetUp stopped at its assert, so DataFfs may be null here. Clearing
    // it afterwards keeps a closed handle out of the next test.
    if (DataFfs) FfsClose(DataFfs);
    DataFfs = nullptr;
    GameFolderTest::TearDown();
  }
};

TEST_F(GeneratedBalanceTest, LoadsIntoTheTables) {
  EXPECT_STREQ(DataDir, "C:\\data\\");
  EXPECT_EQ(ScrollSpeed, 3);
  EXPECT_STREQ(GameName, "Kestrav");

  EXPECT_EQ(MyTeam, kTeamGreen);
  EXPECT_EQ(StrengthPerDollar, 4);
  EXPECT_EQ(WorkPerResUnit, 30);
  EXPECT_EQ(BribeAmount, 1200);
  EXPECT_STREQ(BankManager, "Mr Ormerod Plaskett");

  const HouseType& diner = HOUSES[kHouseDiner1];
  EXPECT_EQ(diner.siteValue, 12000);
  EXPECT_EQ(diner.workPerTile, 5);
  EXPECT_EQ(diner.materials[kResourceCement], 2);
  EXPECT_EQ(diner.upkeepFactor, 30000);
  EXPECT_EQ(HOUSES[kHouseHomebase3].strengthOwn, 90000);
  EXPECT_EQ(TENANTS[kTenantLevel1A].rentRate, 80);
  EXPECT_EQ(TENANTS[kTenantLevel1A].initialEuphoria, -300);
  EXPECT_EQ(TENANTS[kTenantCockroach].stressLimits[1], -1);
  EXPECT_EQ(TOOLS[kToolGUzi].forceFactor, 9);
  EXPECT_EQ(CHARACTERS[kCharPolice].lives, 99);
  EXPECT_EQ(CHARACTERS[kCharWorker].startCountLow, 6);
  EXPECT_EQ(FENCES[kFenceSite].gardenStress, 200);
  EXPECT_EQ(RESOURCES[kResourceSteel].yardStock, 8);
  EXPECT_EQ(UNDESIRABLES[kUndesSabot].deadInterval[1], 180);
  EXPECT_EQ(UNDESACTIONS[kActSabot2Bomb].mostUses, 2);
  EXPECT_EQ(CADETS[kCadetTenant1].initialCount, 4);
  EXPECT_EQ(PRODUCTS[kProductDogKennel].workPerItem, 150);
  EXPECT_EQ(DIFFICULTY[kDifficultyMedium].startCash, 75000);  // built in, not from the file

  EXPECT_EQ(TEAMS[kTeamCouncil].Computer, 1);
  EXPECT_EQ(TEAMS[kTeamGreen].Active, 1);
  EXPECT_EQ(TEAMS[kTeamGreen].Computer, 0);
  EXPECT_EQ(TEAMS[kTeamRed].Computer, 1);
}

TEST_F(GeneratedBalanceTest, RowsThatShareANameCarryTheFirstRowsValues) {
  struct Pair {
    const char* section;
    int first, other;
  };
  const Pair pairs[] = {
      {"TENANTS", kTenantUndesGhost, kTenantUndesNutter},
      {"TENANTS", kTenantUndesGhost, kTenantUndesHooker},
      {"MORETENANTS", kTenantUndesGhost, kTenantUndesSabotr},
      {"CHARACTERS", kCharTenantM, kCharTenantM2},
      {"CHARACTERS", kCharTenantF, kCharTenantF2},
      {"PRODUCTS", kProductPineTree1, kProductPineTree2},
      {"PRODUCTS", kProductAppleTree1, kProductAppleTree6},
      {"PRODUCTS", kProductDefaultDummy, kProductUnused33},
  };
  for (const Pair& p : pairs) {
    const BalanceSection& s = Section(p.section);
    for (int k = 0; k < s.valueCount; ++k)
      EXPECT_EQ(GetBalanceValue(s, p.other, k), GetBalanceValue(s, p.first, k))
          << p.section << " row " << p.other << " value " << k;
  }
  // Two rows left at zero would pass the comparison too; this shows that a row sharing its name
  // really was filled.
  EXPECT_NE(CHARACTERS[kCharTenantM2].maxHtk, 0);
}

TEST_F(GeneratedBalanceTest, MapObjectRowsAreFound) {
  // Ends as the index of the row with code 0, which closes the table. A product whose code is not
  // found is expected to hold this index, so its spfxRow still names an existing row.
  int32_t end = 0;
  while (SpfxTypes[end].code != 0) ++end;

  EXPECT_EQ(SpfxTypes[PRODUCTS[kProductPineTree1].spfxRow].code, ProductCode(kProductPineTree1));
  EXPECT_EQ(SpfxTypes[PRODUCTS[kProductDogKennel].spfxRow].code, ProductCode(kProductDogKennel));
  EXPECT_EQ(PRODUCTS[kProductDefaultDummy].spfxRow, end);  // no row carries its code

  const FenceType& picket = FENCES[kFencePicket];
  EXPECT_EQ(SpfxTypes[picket.pieceIndex].code, FenceCode(kFencePicket));
  EXPECT_EQ(SpfxTypes[picket.pieceIndex + 4].code, FenceCode(kFencePicket) + 4);
  EXPECT_EQ(picket.postIndex, picket.pieceIndex);
  for (const FenceType& fence : FENCES) {
    EXPECT_EQ(SpfxTypes[fence.pieceIndex].code, fence.pieceCode) << fence.name;
    // A post is tied to its row by sprite where a piece is tied by code, so the two are checked
    // separately; for the picket fence they coincide.
    EXPECT_EQ(SpfxTypes[fence.postIndex].sprite, fence.postSprite) << fence.name;
  }

  for (const TeamInfo& team : TEAMS) EXPECT_EQ(SpfxTypes[team.signIndex].code, team.signCode);
  EXPECT_EQ(SpfxTypes[DeliveryMarkerRow].code, 0x3B47);
  // The base is five times a row number, so it must divide evenly before it can name a row: a base
  // of 50 would mean row 10.
  ASSERT_EQ(WasteSpfxBase % 5, 0);
  EXPECT_EQ(SpfxTypes[WasteSpfxBase / 5].code, 0x3BD4);
}

}  // namespace
