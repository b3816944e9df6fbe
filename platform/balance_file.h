// The balance file "RQ.INI": the global balance values and, section by section, the rows of the
// balance tables with the number of values each takes. The game's reader and the data-set builder
// both go by these lists.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ini.h"

// Section "GLOBAL": "DefaultTeam" (into MyTeam), these forty values in this order, then
// "BankManager".
extern int32_t ManRecoveryRate, HospitalRecoveryRate, NMEBuildingEnergyLoss, ActualDamageStress,
    DamageStrainPercentage, GardenStressRelief, BuildingSiteStress, RestockingStress, MaxWorkforce,
    StrengthPerDollar, RepairsPerDay, RepairCostPerDay, FencePanelRepairCost, DamageDevaluation,
    RentablePercentage, PavementPercentage, BankInterestRatePC100, TaxInterestRatePC100,
    CurtainProtectionPC, WorkPerResUnit, EuphoriaLossPerDay, AttitudeLossPerDay, ExplosionStress,
    PicketStress, IntimidateStress, AnnoyEstateStress, PresenceStress, FloodDamage, ArsonDamage,
    PolicePay, SellTimeToRemove, WorkerPurchaseCost, BirthSlowdownPC, UninfestCost, GasRepairCost,
    TheftAmount, EstateCostPerTile, TreeStressRelief, KnockoutTime, BribeAmount;
constexpr int kBankManagerSize = 32;  // 31 characters and the NUL
extern char BankManager[kBankManagerSize];

// Map-object rows found once the tables are loaded: the delivery marker's row, and five times the
// row of the first waste object (the overlay value of the first of twenty waste objects).
extern int32_t DeliveryMarkerRow;
extern int32_t WasteSpfxBase;

inline constexpr const char* kGlobalSection = "GLOBAL";
inline constexpr const char* kDefaultTeamKey = "DefaultTeam";
inline constexpr const char* kBankManagerKey = "BankManager";

struct BalanceGlobal {
  const char* key;
  int32_t* value;
};
constexpr int kBalanceGlobalCount = 40;
extern const BalanceGlobal kBalanceGlobals[kBalanceGlobalCount];

// A table section: every row of the table by its name, each with `valueCount` values stored in
// the row from byte `firstValue` on. Rows that share a name read the first line of that name.
struct BalanceSection {
  const char* name;
  int rowCount;
  int valueCount;
  size_t firstValue;
  unsigned char* (*row)(int index);
  const char* (*rowName)(int index);
};
constexpr int kBalanceSectionCount = 14;
// In file order, after "GLOBAL".
extern const BalanceSection kBalanceSections[kBalanceSectionCount];

int32_t GetBalanceValue(const BalanceSection& section, int row, int value);
void SetBalanceValue(const BalanceSection& section, int row, int value, int32_t v);

// Reads the balance file's sections in order into the globals and tables, sets the teams' flags
// and finds the map-object rows the tables name. Returns nullptr, or the name of the section, key
// or row that is missing or short (the reading stops there).
const char* LoadBalanceFile(IniFile* file);
