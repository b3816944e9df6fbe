/*
 * Fills the global balance values and the rows of the balance tables from an INI file.
 * LoadBalanceFile reads the globals first, then walks kBalanceSections in order, storing each
 * number straight into a table row at a byte offset, and last derives the team flags and
 * map-object rows. MyTeam has to be read before those flags are set. The globals and tables are
 * shared state, and a failure part-way leaves in them what was read so far.
 */
#include "platform/balance_file.h"

#include <cstring>

#include "platform/spfx_types.h"
#include "platform/game_globals.h"
#include "platform/balance.h"
#include "platform/tables/balance_tables_internal.h"

int32_t ManRecoveryRate, HospitalRecoveryRate, NMEBuildingEnergyLoss, ActualDamageStress,
    DamageStrainPercentage, GardenStressRelief, BuildingSiteStress, RestockingStress, MaxWorkforce,
    StrengthPerDollar, RepairsPerDay, RepairCostPerDay, FencePanelRepairCost, DamageDevaluation,
    RentablePercentage, PavementPercentage, BankInterestRatePC100, TaxInterestRatePC100,
    CurtainProtectionPC, WorkPerResUnit, EuphoriaLossPerDay, AttitudeLossPerDay, ExplosionStress,
    PicketStress, IntimidateStress, AnnoyEstateStress, PresenceStress, FloodDamage, ArsonDamage,
    PolicePay, SellTimeToRemove, WorkerPurchaseCost, BirthSlowdownPC, UninfestCost, GasRepairCost,
    TheftAmount, EstateCostPerTile, TreeStressRelief, KnockoutTime, BribeAmount;
char BankManager[kBankManagerSize];
int32_t DeliveryMarkerRow;
int32_t WasteSpfxBase;

// Uses the variable's own name as the file key, so renaming a variable also changes the key that
// is looked up.
#define KV_GLOBAL(name) {#name, &name}
const BalanceGlobal kBalanceGlobals[kBalanceGlobalCount] = {
    KV_GLOBAL(ManRecoveryRate),     KV_GLOBAL(HospitalRecoveryRate),
    KV_GLOBAL(NMEBuildingEnergyLoss), KV_GLOBAL(ActualDamageStress),
    KV_GLOBAL(DamageStrainPercentage), KV_GLOBAL(GardenStressRelief),
    KV_GLOBAL(BuildingSiteStress),  KV_GLOBAL(RestockingStress),
    KV_GLOBAL(MaxWorkforce),        KV_GLOBAL(StrengthPerDollar),
    KV_GLOBAL(RepairsPerDay),       KV_GLOBAL(RepairCostPerDay),
    KV_GLOBAL(FencePanelRepairCost), KV_GLOBAL(DamageDevaluation),
    KV_GLOBAL(RentablePercentage),  KV_GLOBAL(PavementPercentage),
    KV_GLOBAL(BankInterestRatePC100), KV_GLOBAL(TaxInterestRatePC100),
    KV_GLOBAL(CurtainProtectionPC), KV_GLOBAL(WorkPerResUnit),
    KV_GLOBAL(EuphoriaLossPerDay),  KV_GLOBAL(AttitudeLossPerDay),
    KV_GLOBAL(ExplosionStress),     KV_GLOBAL(PicketStress),
    KV_GLOBAL(IntimidateStress),    KV_GLOBAL(AnnoyEstateStress),
    KV_GLOBAL(PresenceStress),      KV_GLOBAL(FloodDamage),
    KV_GLOBAL(ArsonDamage),         KV_GLOBAL(PolicePay),
    KV_GLOBAL(SellTimeToRemove),    KV_GLOBAL(WorkerPurchaseCost),
    KV_GLOBAL(BirthSlowdownPC),     KV_GLOBAL(UninfestCost),
    KV_GLOBAL(GasRepairCost),       KV_GLOBAL(TheftAmount),
    KV_GLOBAL(EstateCostPerTile),   KV_GLOBAL(TreeStressRelief),
    KV_GLOBAL(KnockoutTime),        KV_GLOBAL(BribeAmount),
};
#undef KV_GLOBAL

namespace {

// With the table as a template argument, each table gets a plain function that a BalanceSection
// can point to, whatever its row type. The index must be below the table's row count.
template <auto& Table>
unsigned char* RowBytes(int index) {
  return reinterpret_cast<unsigned char*>(&Table[static_cast<size_t>(index)]);
}
template <auto& Table>
const char* RowName(int index) {
  return Table[static_cast<size_t>(index)].name;
}

// The balance values of a section are one run of 32-bit fields in the row.
#define KV_RUN(Row, first, last, count) \
  static_assert(offsetof(Row, last) == offsetof(Row, first) + 4 * ((count) - 1))
// Nine values put workPerTile 32 bytes after siteValue, 4 * (9 - 1). A field added to or taken out
// of a run stops the build instead of shifting the values behind it. The order of fields within a
// run is the order of the numbers on a file line.
KV_RUN(HouseType, siteValue, workPerTile, 9);
KV_RUN(HouseType, materials, upkeepFactor, 14);
KV_RUN(TenantType, childTimes, leaseLength, 11);
KV_RUN(TenantType, initialEuphoria, stressGrace, 2);
KV_RUN(ToolType, attackReach, tiredValue, 7);
KV_RUN(CharType, maxHtk, attackWeight, 17);
KV_RUN(FenceType, spareValue, stateValue, 5);
KV_RUN(ResourceType, takeAmount, yardStock, 2);
KV_RUN(TeamInfo, Active, Active, 1);
KV_RUN(UndesType, sendInterval, deadInterval[1], 4);
KV_RUN(UndesAction, spareValue, mostUses, 2);
KV_RUN(CadetType, initialCount, limit, 3);
KV_RUN(ProductType, price, chargesPerUse, 6);
KV_RUN(AIProfile, value16, value16, 1);
#undef KV_RUN

#define KV_SECTION(name, table, count, values, Row, first) \
  {name, count, values, offsetof(Row, first), RowBytes<table>, RowName<table>}

// The first row of the map-object table that shows `sprite`; the terminating row when none does.
int32_t SpfxRowOfSprite(int32_t sprite) {
  // The code is tested before the sprite, so the terminating row ends the scan whatever sprite it
  // holds.
  int32_t i = 0;
  while (SpfxTypes[i].code != 0 && SpfxTypes[i].sprite != sprite) ++i;
  return i;
}

const char* LoadGlobals(IniFile* file) {
  if (!IniFindSection(file, kGlobalSection)) return kGlobalSection;
  int32_t team;
  // The player's team must be a row of TEAMS: beyond the last it is the first gang, and a
  // negative one is refused like a missing one.
  if (!IniGetIntValue(file, kDefaultTeamKey, &team) || team < 0) return kDefaultTeamKey;
  // FinishTables later indexes TEAMS with this value, so it is brought into range before it is
  // stored.
  MyTeam = team > kTeamYellow ? kTeamGreen : team;
  for (const BalanceGlobal& g : kBalanceGlobals)
    if (!IniGetIntValue(file, g.key, g.value)) return g.key;
  if (!IniGetStringValue(file, kBankManagerKey, BankManager, kBankManagerSize))
    return kBankManagerKey;
  return nullptr;
}

// Derives what the sections do not supply. It has to follow the TEAMS section, which overwrites
// Active in every row.
void FinishTables() {
  for (TeamInfo& team : TEAMS) team.Computer = team.Active;
  TEAMS[kTeamCouncil].Active = TEAMS[kTeamCouncil].Computer = 1;
  // These two lines come after the council's, so the player's team ends with Computer at 0
  // whichever team it is.
  TEAMS[static_cast<size_t>(MyTeam)].Active = 1;
  TEAMS[static_cast<size_t>(MyTeam)].Computer = 0;

  for (ProductType& product : PRODUCTS) product.spfxRow = FindSpfxRow(product.spfxCode);
  for (FenceType& fence : FENCES) {
    // The piece is named by its code but the post by its sprite, hence two different lookups.
    fence.pieceIndex = FindSpfxRow(fence.pieceCode);
    fence.postIndex = SpfxRowOfSprite(fence.postSprite);
  }
  for (TeamInfo& team : TEAMS) team.signIndex = FindSpfxRow(team.signCode);
  DeliveryMarkerRow = FindSpfxRow(kDeliveryMarkerCode);
  // With the waste row at 12, say, the base is 60.
  WasteSpfxBase = 5 * FindSpfxRow(kWasteCode);
}

}  // namespace

// HOUSES and TENANTS each appear twice with a different first field, so their rows are filled by
// two sections: a house takes 9 values from siteValue on, then 14 from materials on. Each count
// has to agree with the KV_RUN line of the same run, which is where the layout is checked.
const BalanceSection kBalanceSections[kBalanceSectionCount] = {
    KV_SECTION("HOUSES", HOUSES, kHouseTypeCount, 9, HouseType, siteValue),
    KV_SECTION("MOREHOUSE", HOUSES, kHouseTypeCount, 14, HouseType, materials),
    KV_SECTION("TENANTS", TENANTS, kTenantTypeCount, 11, TenantType, childTimes),
    KV_SECTION("MORETENANTS", TENANTS, kTenantTypeCount, 2, TenantType, initialEuphoria),
    KV_SECTION("TOOLS", TOOLS, kToolTypeCount, 7, ToolType, attackReach),
    KV_SECTION("CHARACTERS", CHARACTERS, kCharTypeCount, 17, CharType, maxHtk),
    KV_SECTION("FENCES", FENCES, kFenceTypeCount, 5, FenceType, spareValue),
    KV_SECTION("RESOURCES", RESOURCES, kResourceCount, 2, ResourceType, takeAmount),
    KV_SECTION("TEAMS", TEAMS, kTeamCount, 1, TeamInfo, Active),
    KV_SECTION("UNDESIRABLES", UNDESIRABLES, kUndesTypeCount, 4, UndesType, sendInterval),
    KV_SECTION("UNDESACTIONS", UNDESACTIONS, kUndesActionCount, 2, UndesAction, spareValue),
    KV_SECTION("CADETS", CADETS, kCadetTypeCount, 3, CadetType, initialCount),
    KV_SECTION("PRODUCTS", PRODUCTS, kProductTypeCount, 6, ProductType, price),
    KV_SECTION("DIFFICULTY", DIFFICULTY, kDifficultyCount, 1, AIProfile, value16),
};
#undef KV_SECTION

// The row's type is not known here, so the field is copied as raw bytes: value 2 lies at
// firstValue + 8. The row must be below rowCount and the value below valueCount.
int32_t GetBalanceValue(const BalanceSection& section, int row, int value) {
  int32_t v;
  std::memcpy(&v, section.row(row) + section.firstValue + 4 * static_cast<size_t>(value), 4);
  return v;
}

void SetBalanceValue(const BalanceSection& section, int row, int value, int32_t v) {
  std::memcpy(section.row(row) + section.firstValue + 4 * static_cast<size_t>(value), &v, 4);
}

const char* LoadBalanceFile(IniFile* file) {
  if (const char* failed = LoadGlobals(file)) return failed;
  for (const BalanceSection& section : kBalanceSections) {
    if (!IniFindSection(file, section.name)) return section.name;
    for (int row = 0; row < section.rowCount; ++row) {
      const char* name = section.rowName(row);
      // Rows are looked up by name, not by position, so the table's order need not be the file's.
      if (!IniFindKey(file, name)) return name;
      for (int k = 0; k < section.valueCount; ++k) {
        int32_t v;
        // This call takes no key: it reads on along the line IniFindKey has just found, so no
        // other lookup may come between. A line that runs out of numbers fails under its row's
        // name.
        if (!IniGetInt(file, &v)) return name;
        SetBalanceValue(section, row, k, v);
      }
    }
  }
  // An early return skips this step, so the Computer flags and map-object rows then keep their
  // earlier values.
  FinishTables();
  return nullptr;
}

// One call for each of the twelve tables behind the fourteen sections; a new table in
// kBalanceSections needs its own call here. The globals that LoadGlobals fills have no call of
// their own.
void ResetBalanceTables() {
  ResetHouseTable();
  ResetTenantTable();
  ResetToolTable();
  ResetCharacterTable();
  ResetFenceTable();
  ResetResourceTable();
  ResetTeamTable();
  ResetUndesTable();
  ResetUndesActionTable();
  ResetCadetTable();
  ResetProductTable();
  ResetDifficultyTable();
}
