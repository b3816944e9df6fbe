#include "tools/gen_balance.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/game_globals.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/balance_scramble.h"
#include "platform/frame_map.h"
#include "platform/spfx_types.h"
#include "platform/settings.h"
#include "tools/gen_settings.h"

namespace tools {
namespace {

// The design. Time runs in game days (a day is some 20 sub-steps, a second at normal speed);
// money in whole units: a team starts with 60000 to 100000 and a first house costs 12000.

constexpr int32_t kDefaultTeam = kTeamGreen;
constexpr const char* kBankManagerName = "Mr Ormerod Plaskett";

struct Global {
  const char* key;
  int32_t value;
  const char* reasoning = nullptr;  // written into the balance file above the key
};

const Global kGlobals[] = {
    {"ManRecoveryRate", 3},         // health a day inside the own headquarters
    {"HospitalRecoveryRate", 8},    // ... and inside the own hospital
    {"NMEBuildingEnergyLoss", 2},   // health lost a day inside a rival's house
    {"ActualDamageStress", 100},
    {"DamageStrainPercentage", 5},  // a house half in ruins stresses its tenant by 250
    {"GardenStressRelief", 4},      // stress relieved per plot block beyond the least plot
    {"BuildingSiteStress", 40},     // per building site on the estate
    {"RestockingStress", 30},       // per busy yard or factory on the estate
    {"MaxWorkforce", 40},
    {"StrengthPerDollar", 4},       // divides: repair price = missing strength / 4
    {"RepairsPerDay", 100},         // strength a repair step restores ...
    {"RepairCostPerDay", 40},       // ... and what it costs
    {"FencePanelRepairCost", 60},
    {"DamageDevaluation", 50},      // a wholly damaged house rents at half its value
    {"RentablePercentage", 100},
    {"PavementPercentage", 20},
    {"BankInterestRatePC100", 100,  // 1 % a month on the loan
     "1 % a month: a 5000 loan step costs 50 a month, little beside a let house's rent, "
     "yet 600 a year when it lies idle"},
    {"TaxInterestRatePC100", 200,   // 2 % a month on overdue tax
     "2 % a month on overdue tax, twice the bank's rate: borrowing to pay the tax is always the "
     "cheaper way"},
    {"CurtainProtectionPC", 40},
    {"WorkPerResUnit", 30,          // divides: three workers in a yard make a unit a day
     "work per unit of material: three workers in a yard make a unit a day, so an empty store "
     "of 25 fills in under a month"},
    {"EuphoriaLossPerDay", 5},      // a new tenant's content (-300) fades in 60 days
    {"AttitudeLossPerDay", 3},
    {"ExplosionStress", 250},
    {"PicketStress", 300},
    {"IntimidateStress", 250},
    {"AnnoyEstateStress", 150},
    {"PresenceStress", 25},         // per rival person at the house
    {"FloodDamage", 120},           // strength a day
    {"ArsonDamage", 250},
    {"PolicePay", 600,              // a month per police post
     "a month per police post: 7200 a year, more than half a first house, so a team keeps a "
     "post only where houses are at stake"},
    {"SellTimeToRemove", 30},       // days before the Council pulls a sold house down
    {"WorkerPurchaseCost", 1500},
    {"BirthSlowdownPC", 20},        // each further child takes a fifth longer
    {"UninfestCost", 800},
    {"GasRepairCost", 900},
    {"TheftAmount", 2500},
    {"EstateCostPerTile", 40},      // an estate of 200 blocks costs 8000
    {"TreeStressRelief", 40},
    {"KnockoutTime", 6},            // days before a knocked-out person gets up
    {"BribeAmount", 1200},
};

struct Line {
  const char* name;
  std::vector<int32_t> values;
};

// Site value, rent value, price per extra plot block, strength on the own estate, strength
// elsewhere, decay per year of age, most decay a day, work to build, work per plot block.
const Line kHouses[] = {
    // Yards: sold for a quarter of their value; strong enough to outlast a few raids.
    {"Cement", {6000, 6000, 30, 15000, 11250, 15, 30, 800, 4}},
    {"Brick", {7000, 7000, 30, 15000, 11250, 15, 30, 900, 4}},
    {"Steel", {8000, 8000, 30, 15000, 11250, 15, 30, 1000, 4}},
    // Businesses: the value (rent and sale) grows by group and upgrade level. A first level costs
    // its value, so selling a new house never makes money; an upgrade costs half the new value.
    // Work to build 1000 at group 0 is some 25 days for six starting workers.
    {"Diner1", {12000, 12000, 40, 10000, 7500, 20, 40, 1000, 5}},
    {"Diner2", {9600, 19200, 40, 13000, 9750, 20, 40, 1500, 5}},
    {"Diner3", {13200, 26400, 40, 16000, 12000, 20, 40, 2000, 5}},
    {"Booze1", {13200, 13200, 40, 10000, 7500, 20, 40, 1000, 5}},
    {"Booze2", {10600, 21100, 40, 13000, 9750, 20, 40, 1500, 5}},
    {"Booze3", {14500, 29000, 40, 16000, 12000, 20, 40, 2000, 5}},
    {"Knock1", {18000, 18000, 60, 14000, 10500, 25, 50, 1500, 5}},
    {"Knock2", {14400, 28800, 60, 17000, 12750, 25, 50, 2250, 5}},
    {"Knock3", {19800, 39600, 60, 20000, 15000, 25, 50, 3000, 5}},
    {"Quack1", {19800, 19800, 60, 14000, 10500, 25, 50, 1500, 5}},
    {"Quack2", {15800, 31700, 60, 17000, 12750, 25, 50, 2250, 5}},
    {"Quack3", {21800, 43600, 60, 20000, 15000, 25, 50, 3000, 5}},
    {"Under1", {26000, 26000, 80, 18000, 13500, 30, 60, 2000, 5}},
    {"Under2", {20800, 41600, 80, 21000, 15750, 30, 60, 3000, 5}},
    {"Under3", {28600, 57200, 80, 24000, 18000, 30, 60, 4000, 5}},
    {"Hotel1", {28600, 28600, 80, 18000, 13500, 30, 60, 2000, 5}},
    {"Hotel2", {22900, 45800, 80, 21000, 15750, 30, 60, 3000, 5}},
    {"Hotel3", {31400, 62900, 80, 24000, 18000, 30, 60, 4000, 5}},
    {"Films1", {36000, 36000, 100, 22000, 16500, 35, 70, 2500, 5}},
    {"Films2", {28800, 57600, 100, 25000, 18750, 35, 70, 3750, 5}},
    {"Films3", {39600, 79200, 100, 28000, 21000, 35, 70, 5000, 5}},
    {"Paper1", {39600, 39600, 100, 22000, 16500, 35, 70, 2500, 5}},
    {"Paper2", {31700, 63400, 100, 25000, 18750, 35, 70, 3750, 5}},
    {"Paper3", {43600, 87100, 100, 28000, 21000, 35, 70, 5000, 5}},
    {"Speak1", {50000, 50000, 120, 26000, 19500, 40, 80, 3000, 5}},
    {"Speak2", {40000, 80000, 120, 29000, 21750, 40, 80, 4500, 5}},
    {"Speak3", {55000, 110000, 120, 32000, 24000, 40, 80, 6000, 5}},
    {"Horse1", {55000, 55000, 120, 26000, 19500, 40, 80, 3000, 5}},
    {"Horse2", {44000, 88000, 120, 29000, 21750, 40, 80, 4500, 5}},
    {"Horse3", {60500, 121000, 120, 32000, 24000, 40, 80, 6000, 5}},
    // Public buildings and the police: strong, no tenants.
    {"Gadget", {12000, 12000, 50, 20000, 15000, 15, 30, 1500, 5}},
    {"Hospital", {18000, 18000, 50, 25000, 18750, 15, 30, 2000, 5}},
    {"Cemetery", {6000, 6000, 30, 12000, 9000, 10, 20, 600, 4}},
    {"Police", {20000, 20000, 60, 30000, 22500, 15, 30, 2500, 5}},
    {"Prison", {25000, 25000, 60, 35000, 26250, 15, 30, 3000, 5}},
    // Abodes: cheap and weak.
    {"Hoods", {8000, 8000, 40, 12000, 9000, 10, 20, 1000, 4}},
    {"Priest", {8000, 8000, 40, 12000, 9000, 10, 20, 1000, 4}},
    {"Ghost", {8000, 8000, 40, 12000, 9000, 10, 20, 1000, 4}},
    {"Hooker", {8000, 8000, 40, 12000, 9000, 10, 20, 1000, 4}},
    {"Nutter", {8000, 8000, 40, 12000, 9000, 10, 20, 1000, 4}},
    {"Sabotr", {8000, 8000, 40, 12000, 9000, 10, 20, 1000, 4}},
    // Headquarters: the strongest houses; an upgrade costs the next level's site value.
    {"Homebase1", {30000, 30000, 80, 50000, 37500, 10, 20, 3000, 6}},
    {"Homebase2", {40000, 60000, 80, 70000, 52500, 10, 20, 4500, 6}},
    {"Homebase3", {60000, 90000, 80, 90000, 67500, 10, 20, 6000, 6}},
    {"TownHall", {50000, 50000, 80, 100000, 75000, 5, 10, 6000, 6}},
    {"Building", {5000, 5000, 30, 8000, 6000, 10, 20, 600, 4}},
};

const Line kMoreHouse[] = {
    // Cement, brick, steel, team limit, margins x/y, extra plot x/y, quality, crime rating, defence
    // interval, rent percent, rent share, upkeep. Yards need no materials, so a team can always
    // start one.
    {"Cement", {0, 0, 0, 2, 1, 1, 0, 0, 0, 0, 3, 100, 0, 0}},
    {"Brick", {0, 0, 0, 2, 1, 1, 0, 0, 0, 0, 3, 100, 0, 0}},
    {"Steel", {0, 0, 0, 2, 1, 1, 0, 0, 0, 0, 3, 100, 0, 0}},
    // Businesses: group 0 needs cement only (its levels offer no other yard); steel only for the
    // upgrades of groups 3 and 4. Quality rises and the crime rating falls with the upgrade level;
    // a rating of 12 against the usual share of 10 breeds crime slowly (a raid after years).
    {"Diner1", {2, 0, 0, 8, 1, 1, 3, 3, 10, 12, 3, 100, 10, 30000}},
    {"Diner2", {3, 1, 0, 8, 1, 1, 3, 3, 14, 10, 3, 100, 10, 30000}},
    {"Diner3", {4, 2, 0, 8, 1, 1, 3, 3, 18, 8, 3, 100, 10, 30000}},
    {"Booze1", {2, 0, 0, 8, 1, 1, 3, 3, 10, 12, 3, 100, 10, 30000}},
    {"Booze2", {3, 1, 0, 8, 1, 1, 3, 3, 14, 10, 3, 100, 10, 30000}},
    {"Booze3", {4, 2, 0, 8, 1, 1, 3, 3, 18, 8, 3, 100, 10, 30000}},
    {"Knock1", {3, 2, 0, 8, 1, 1, 3, 3, 20, 15, 3, 100, 10, 30000}},
    {"Knock2", {4, 3, 0, 8, 1, 1, 3, 3, 24, 13, 3, 100, 10, 30000}},
    {"Knock3", {5, 4, 0, 8, 1, 1, 3, 3, 28, 11, 3, 100, 10, 30000}},
    {"Quack1", {3, 2, 0, 8, 1, 1, 3, 3, 20, 15, 3, 100, 10, 30000}},
    {"Quack2", {4, 3, 0, 8, 1, 1, 3, 3, 24, 13, 3, 100, 10, 30000}},
    {"Quack3", {5, 4, 0, 8, 1, 1, 3, 3, 28, 11, 3, 100, 10, 30000}},
    {"Under1", {4, 3, 0, 8, 1, 1, 3, 3, 30, 18, 3, 100, 10, 30000}},
    {"Under2", {5, 4, 0, 8, 1, 1, 3, 3, 34, 16, 3, 100, 10, 30000}},
    {"Under3", {6, 5, 0, 8, 1, 1, 3, 3, 38, 14, 3, 100, 10, 30000}},
    {"Hotel1", {4, 3, 0, 8, 1, 1, 3, 3, 30, 18, 3, 100, 10, 30000}},
    {"Hotel2", {5, 4, 0, 8, 1, 1, 3, 3, 34, 16, 3, 100, 10, 30000}},
    {"Hotel3", {6, 5, 0, 8, 1, 1, 3, 3, 38, 14, 3, 100, 10, 30000}},
    {"Films1", {5, 4, 0, 8, 1, 1, 3, 3, 40, 21, 3, 100, 10, 30000}},
    {"Films2", {6, 5, 2, 8, 1, 1, 3, 3, 44, 19, 3, 100, 10, 30000}},
    {"Films3", {7, 6, 3, 8, 1, 1, 3, 3, 48, 17, 3, 100, 10, 30000}},
    {"Paper1", {5, 4, 0, 8, 1, 1, 3, 3, 40, 21, 3, 100, 10, 30000}},
    {"Paper2", {6, 5, 2, 8, 1, 1, 3, 3, 44, 19, 3, 100, 10, 30000}},
    {"Paper3", {7, 6, 3, 8, 1, 1, 3, 3, 48, 17, 3, 100, 10, 30000}},
    {"Speak1", {6, 5, 0, 8, 1, 1, 3, 3, 50, 24, 3, 100, 10, 30000}},
    {"Speak2", {7, 6, 3, 8, 1, 1, 3, 3, 54, 22, 3, 100, 10, 30000}},
    {"Speak3", {8, 7, 4, 8, 1, 1, 3, 3, 58, 20, 3, 100, 10, 30000}},
    {"Horse1", {6, 5, 0, 8, 1, 1, 3, 3, 50, 24, 3, 100, 10, 30000}},
    {"Horse2", {7, 6, 3, 8, 1, 1, 3, 3, 54, 22, 3, 100, 10, 30000}},
    {"Horse3", {8, 7, 4, 8, 1, 1, 3, 3, 58, 20, 3, 100, 10, 30000}},
    // Public buildings: the first levels offer only the cement yard.
    {"Gadget", {5, 0, 0, 1, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    {"Hospital", {6, 0, 0, 1, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    {"Cemetery", {3, 0, 0, 1, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    {"Police", {6, 4, 2, 1, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    {"Prison", {6, 4, 2, 1, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    // Abodes.
    {"Hoods", {3, 2, 0, 2, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    {"Priest", {3, 2, 0, 2, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    {"Ghost", {3, 2, 0, 2, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    {"Hooker", {3, 2, 0, 2, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    {"Nutter", {3, 2, 0, 2, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    {"Sabotr", {3, 2, 0, 2, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
    // Headquarters.
    {"Homebase1", {6, 4, 0, 1, 2, 2, 3, 3, 0, 0, 2, 100, 0, 0}},
    {"Homebase2", {8, 6, 2, 1, 2, 2, 3, 3, 0, 0, 2, 100, 0, 0}},
    {"Homebase3", {10, 8, 4, 1, 2, 2, 3, 3, 0, 0, 2, 100, 0, 0}},
    {"TownHall", {10, 8, 4, 1, 2, 2, 3, 3, 0, 0, 2, 100, 0, 0}},
    {"Building", {2, 1, 0, 4, 1, 1, 2, 2, 0, 0, 3, 100, 0, 0}},
};

// Production days of the three child kinds, rent cap, rent per mille of the rentable value,
// stress below which children come and above which the house is damaged, that damage a day, a
// spare value, quality, lease in days (0 none).
const Line kTenants[] = {
    // Rent: 8 % to 10 % of the value a month, capped just above the best house of the level.
    // A tenant that stays above 700 stress harms the house; children come below 300.
    {"Level1A", {60, 90, 150, 2400, 80, 300, 700, 30, 1, 10, 720}},
    {"Level1B", {60, 90, 150, 2400, 75, 350, 750, 25, 1, 12, 900}},
    {"Level2A", {70, 100, 160, 3800, 85, 300, 700, 35, 1, 20, 900}},
    {"Level2B", {70, 100, 160, 3800, 80, 350, 750, 30, 1, 22, 1080}},
    {"Level3A", {80, 120, 180, 5700, 90, 300, 700, 40, 1, 30, 1080}},
    {"Level3B", {80, 120, 180, 5700, 85, 350, 750, 35, 1, 32, 1260}},
    {"Level4A", {90, 150, 200, 8300, 95, 300, 700, 50, 1, 40, 1260}},
    {"Level4B", {90, 150, 200, 8300, 90, 350, 750, 45, 1, 42, 1440}},
    {"Level5A", {100, 150, 120, 12100, 100, 300, 700, 60, 1, 50, 1440}},
    {"Level5B", {100, 150, 120, 12100, 95, 350, 750, 55, 1, 52, 1800}},
    // The team's cousins pay a token rent and never leave for a lease.
    {"CousinA", {0, 0, 0, 1000, 40, 300, 800, 10, 1, 5, 0}},
    {"CousinB", {0, 0, 0, 1000, 40, 300, 800, 10, 1, 5, 0}},
    {"CousinC", {0, 0, 0, 1000, 40, 300, 800, 10, 1, 5, 0}},
    {"CousinD", {0, 0, 0, 1000, 40, 300, 800, 10, 1, 5, 0}},
    // No tenant: never damaged by stress.
    {"Empty", {0, 0, 0, 0, 0, 0, 100000, 0, 1, 0, 0}},
    // Vermin damage the house every day, whatever the stress.
    {"Cockroach", {0, 0, 0, 0, 0, 0, -1, 40, 1, 0, 0}},
    {"ResTenant", {0, 0, 0, 0, 0, 0, 100000, 0, 1, 0, 0}},
    {"HQTenant", {0, 0, 0, 0, 0, 0, 100000, 0, 1, 0, 0}},
    {"Utilities", {0, 0, 0, 0, 0, 0, 100000, 0, 1, 0, 0}},
    {"Undesirable", {0, 0, 0, 0, 0, 0, 100000, 0, 1, 0, 0}},
};

// Content of a new tenant (negative stress, fading by EuphoriaLossPerDay), and the days a tenant
// stays at stress 1000 (scaled by the difficulty's grace percentage).
const Line kMoreTenants[] = {
    {"Level1A", {-300, 10}}, {"Level1B", {-250, 12}}, {"Level2A", {-300, 10}},
    {"Level2B", {-250, 12}}, {"Level3A", {-300, 10}}, {"Level3B", {-250, 12}},
    {"Level4A", {-300, 10}}, {"Level4B", {-250, 12}}, {"Level5A", {-300, 10}},
    {"Level5B", {-250, 12}}, {"CousinA", {-200, 20}}, {"CousinB", {-200, 20}},
    {"CousinC", {-200, 20}}, {"CousinD", {-200, 20}}, {"Empty", {0, 5}},
    {"Cockroach", {0, 5}},   {"ResTenant", {0, 5}},   {"HQTenant", {0, 5}},
    {"Utilities", {0, 5}},   {"Undesirable", {0, 5}},
};

// Attack reach and its random spread (map units), calls between blows, force factor (divides in
// the flee test: never 0), price (also the rank of a worker's tool), work rate, tiredness value.
const Line kTools[] = {
    // Building tools: work a day = experience x rate / 10, so a starting worker adds 6 to 15.
    {"Hands", {12, 4, 10, 1, 50, 2, 10}},
    {"Drill", {12, 4, 10, 2, 400, 3, 10}},
    {"Jack", {12, 4, 12, 2, 600, 3, 10}},
    {"Hammer", {12, 4, 10, 2, 300, 3, 10}},
    {"Spray", {24, 8, 12, 2, 800, 4, 10}},
    {"Rivet", {24, 8, 12, 2, 1000, 5, 10}},
    // Weapons: dearer ones hit harder or from further away.
    {"GKnife", {12, 4, 8, 3, 500, 1, 10}},
    {"GPistol", {48, 16, 14, 5, 1500, 1, 10}},
    {"GShotgun", {40, 8, 20, 7, 3000, 1, 10}},
    {"GUzi", {64, 16, 6, 9, 5000, 1, 10}},
    {"FixerTool", {12, 4, 10, 2, 200, 2, 10}},
    {"AutoTool", {12, 4, 10, 2, 800, 3, 10}},
    // The pseudo-tools of the other characters.
    {"Tenant", {12, 4, 12, 1, 1, 1, 10}},
    {"Cousin", {12, 4, 12, 1, 1, 1, 10}},
    {"Children", {10, 2, 16, 1, 1, 1, 10}},
    {"Bruto", {14, 4, 10, 4, 1, 1, 10}},
    {"Priest", {12, 4, 12, 1, 1, 1, 10}},
    {"Sabot", {12, 4, 12, 2, 1, 1, 10}},
    {"Ghost", {16, 4, 10, 2, 1, 1, 10}},
    {"Hood", {12, 4, 10, 2, 1, 1, 10}},
    {"Hooker", {12, 4, 12, 1, 1, 1, 10}},
    {"Zombie", {12, 4, 12, 2, 1, 1, 10}},
    {"Police", {16, 4, 10, 3, 1, 1, 10}},
    {"Cockroach", {8, 2, 16, 1, 1, 1, 10}},
    {"Dog", {10, 2, 8, 2, 1, 1, 10}},
    {"Delivery", {12, 4, 12, 1, 1, 1, 10}},
    {"Waster", {12, 4, 12, 1, 1, 1, 10}},
};

// Hits, a spare value, base force (x the tool's factor; divides: never 0), starting count on
// levels 10 and above and below 10, team limit, tiredness threshold, retreat threshold, normal,
// slow and fast speed (16 / speed divides: never 0), sub-steps between damaging blows, starting
// experience, lives (99 unlimited), experience per deed, experience for beating one, attack
// weight.
const Line kCharacters[] = {
    // The team: six workers and a fixer and a gangster to start with.
    {"Worker", {40, 1, 1, 8, 6, 15, 30, 10, 3, 2, 6, 8, 30, 1, 1, 3, 1}},
    {"Fixer", {50, 1, 2, 2, 1, 6, 30, 12, 3, 2, 6, 8, 40, 1, 1, 5, 1}},
    {"Gangster", {80, 1, 2, 3, 2, 8, 40, 20, 3, 2, 7, 8, 50, 2, 2, 15, 2}},
    {"Cousin", {30, 1, 1, 0, 0, 20, 30, 8, 3, 2, 6, 8, 20, 0, 1, 2, 1}},
    // Tenants and children flee rather than fight.
    {"TenantM", {20, 1, 1, 0, 0, 40, 30, 5, 2, 1, 5, 8, 10, 0, 1, 1, 1}},
    {"TenantF", {20, 1, 1, 0, 0, 40, 30, 5, 2, 1, 5, 8, 10, 0, 1, 1, 1}},
    {"Child1", {10, 1, 1, 0, 0, 20, 30, 3, 2, 1, 4, 8, 0, 0, 1, 1, 1}},
    {"Child2", {10, 1, 1, 0, 0, 20, 30, 3, 2, 1, 4, 8, 0, 0, 1, 1, 1}},
    {"Child3", {10, 1, 1, 0, 0, 20, 30, 3, 2, 1, 4, 8, 0, 0, 1, 1, 1}},
    // Undesirables: the Bruto wrecks houses (force 6 x 4, 240 strength a blow).
    {"Bruto", {120, 1, 6, 0, 0, 2, 60, 30, 2, 1, 5, 10, 40, 0, 2, 25, 3}},
    {"Priest", {60, 1, 2, 0, 0, 2, 60, 15, 2, 1, 4, 8, 40, 0, 2, 10, 1}},
    {"Sabot", {60, 1, 3, 0, 0, 2, 60, 15, 3, 2, 6, 8, 40, 0, 2, 12, 1}},
    {"Ghost", {70, 1, 3, 0, 0, 2, 60, 15, 2, 1, 4, 8, 40, 0, 2, 12, 1}},
    {"Hoods", {70, 1, 3, 0, 0, 10, 60, 15, 3, 2, 6, 8, 40, 0, 2, 12, 2}},
    {"Hooker", {50, 1, 2, 0, 0, 2, 60, 12, 3, 2, 6, 8, 40, 0, 2, 8, 1}},
    {"Zombie", {50, 1, 3, 0, 0, 10, 60, 10, 1, 1, 2, 8, 20, 0, 1, 8, 1}},
    // The police never die (unlimited lives) and outlast a gangster.
    {"Police", {100, 1, 4, 0, 0, 8, 60, 20, 3, 2, 7, 8, 60, 99, 2, 20, 2}},
    {"Cockroach", {5, 1, 1, 0, 0, 30, 30, 1, 1, 1, 2, 8, 0, 0, 1, 1, 1}},
    {"Dog", {40, 1, 3, 0, 0, 2, 30, 10, 4, 2, 8, 8, 30, 0, 1, 6, 1}},
    {"Delivery", {30, 1, 1, 0, 0, 10, 30, 5, 3, 2, 6, 8, 20, 0, 1, 2, 1}},
    // Objects that are characters: they hardly move, but speeds and forces still divide.
    // A new brazier has met no foreign ground: its starting experience is its contact distance.
    {"Brazier", {20, 1, 1, 0, 0, 4, 30, 0, 1, 1, 1, 8, 10, 0, 0, 1, 1}},
    {"Bomb", {10, 1, 1, 0, 0, 4, 30, 0, 1, 1, 1, 8, 0, 0, 0, 1, 1}},
    {"Waster", {40, 1, 2, 0, 0, 10, 30, 10, 2, 1, 4, 8, 20, 0, 1, 4, 1}},
    {"Beacon", {10, 1, 1, 0, 0, 8, 30, 0, 1, 1, 1, 8, 0, 0, 0, 1, 1}},
    {"Bribe", {10, 1, 1, 0, 0, 8, 30, 0, 1, 1, 1, 8, 0, 0, 0, 1, 1}},
    {"Dummy", {1, 1, 1, 0, 0, 0, 30, 0, 1, 1, 1, 8, 0, 0, 0, 1, 1}},
};

// A spare value, work to build (computer teams' grounds works), earthquake value, stress the
// fence gives the garden (pleasant fences little, site and wrecked fences much), house-state
// value.
const Line kFences[] = {
    {"Hedgerow", {1, 300, 2, 20, 1}},  {"Picket", {1, 150, 3, 60, 1}},
    {"Panel", {1, 200, 3, 80, 1}},     {"DryStone", {1, 350, 2, 40, 1}},
    {"Monolith", {1, 500, 1, 30, 1}},  {"Brick", {1, 400, 1, 50, 1}},
    {"BrkHed", {1, 450, 1, 30, 1}},    {"Utility", {1, 150, 3, 150, 1}},
    {"Railings", {1, 300, 2, 70, 1}},  {"Privet", {1, 300, 2, 25, 1}},
    {"Stone", {1, 350, 2, 45, 1}},     {"Site", {1, 50, 5, 200, 1}},
    {"Construct", {1, 50, 5, 250, 1}}, {"Arched", {1, 400, 2, 35, 1}},
    {"Grey", {1, 250, 2, 90, 1}},      {"Electric", {1, 400, 1, 300, 1}},
    {"Beamed", {1, 300, 2, 55, 1}},    {"Broken", {1, 50, 5, 300, 1}},
    {"Posts", {1, 100, 4, 180, 1}},    {"Kerb", {1, 50, 4, 220, 1}},
    {"Abode", {1, 150, 3, 150, 1}},    {"FNC4", {1, 200, 3, 100, 1}},
    {"Cordon", {1, 50, 5, 350, 1}},
};

// Units a priest takes from a yard's owner; units a finished yard adds (the stock holds 25).
const Line kResources[] = {
    {"Cement", {3, 10}},
    {"Brick", {3, 10}},
    {"Steel", {2, 8}},
};

// Active: every gang plays; all but the player's are run by the computer.
const Line kTeams[] = {
    {"Council", {1}}, {"Green", {1}}, {"Red", {1}}, {"Blue", {1}}, {"Yellow", {1}},
};

// Days until an abode sends its undesirable again (least, most), and the same after it died.
const Line kUndesirables[] = {
    {"Hoods", {20, 40, 40, 80}},   {"Priest", {30, 60, 60, 120}}, {"Ghosts", {25, 50, 50, 100}},
    {"Hooker", {20, 45, 40, 90}},  {"Bruto", {40, 80, 80, 160}},  {"Sabot", {50, 90, 100, 180}},
    {"Delivery", {10, 20, 20, 40}},
};

// A spare value and the most uses of the action per abode: the harshest actions are rarest.
const Line kUndesActions[] = {
    {"Hood1Extort", {10, 5}},     {"Hood5Arson", {10, 3}},       {"Hood6Picket", {10, 5}},
    {"Hood7Kidnap", {10, 3}},     {"Priest1Resource", {10, 5}},  {"Priest3Money", {10, 4}},
    {"Priest5Free", {10, 3}},     {"Ghost1Haunt", {10, 5}},      {"Ghost2Possess", {10, 3}},
    {"Ghost3Zombie", {10, 3}},    {"Ghost4Invis", {10, 4}},      {"Hooker4Strip", {10, 5}},
    {"Hooker5Distract", {10, 5}}, {"Hooker6Party", {10, 4}},     {"Bruto1Destroy", {10, 2}},
    {"Bruto2Rampage", {10, 3}},   {"Bruto3Fence", {10, 5}},      {"Bruto5Dervish", {10, 3}},
    {"Sabot2Bomb", {10, 2}},      {"Sabot3Flood", {10, 3}},      {"DeliverGoods", {10, 99}},
    {"RandomAppear", {10, 99}},
};

// Cadets at the start, added per child, most held (0 no limit): four first-level tenants to let
// the first houses.
const Line kCadets[] = {
    {"Tenant1", {4, 1, 10}}, {"Tenant2", {0, 1, 10}}, {"Tenant3", {0, 1, 10}},
    {"Tenant4", {0, 1, 10}}, {"Tenant5", {0, 1, 10}}, {"Workers", {0, 1, 10}},
    {"Fixers", {0, 1, 5}},   {"Gangsters", {0, 1, 5}}, {"Rent", {0, 0, 0}},
    {"Invalid", {0, 0, 0}},
};

// Price per batch, work per batch (three factory workers do some 25 a day), items per batch,
// stock limit, charges of an installed item, charges per use.
const Line kProducts[] = {
    {"DefaultDummy", {1, 1, 1, 1, 1, 1}},
    {"PineTree", {200, 40, 2, 10, 1, 1}},
    {"AppleTree", {300, 60, 2, 10, 1, 1}},
    {"TubeSite", {5000, 400, 1, 1, 1, 1}},
    {"Oven", {600, 120, 3, 15, 10, 1}},
    {"Still", {800, 150, 2, 15, 10, 1}},
    {"Curtain", {300, 60, 4, 15, 20, 1}},
    {"Light", {250, 50, 4, 15, 20, 1}},
    {"Generator", {1200, 200, 1, 10, 30, 1}},
    {"Medicine", {400, 80, 4, 20, 5, 1}},
    {"PrintPress", {1500, 250, 1, 10, 30, 1}},
    {"Bed", {500, 100, 2, 15, 10, 1}},
    {"TenantDIY", {400, 80, 3, 15, 6, 1}},
    {"MouseTrap", {150, 30, 5, 20, 3, 1}},
    {"Trapdoor", {1000, 180, 1, 10, 5, 1}},
    {"GhostGunk", {700, 120, 2, 10, 3, 1}},
    {"Telephone", {350, 60, 2, 10, 20, 1}},
    {"SteelDoor", {900, 160, 1, 10, 10, 1}},
    {"Safe", {1200, 200, 1, 10, 5, 1}},
    {"BurglarAlarm", {800, 140, 2, 10, 10, 1}},
    {"DogKennel", {1000, 150, 1, 5, 10, 1}},
};

// The sixteenth profile value, which nothing reads.
const Line kDifficulty[] = {
    {"Easy", {0}}, {"Medium", {0}}, {"Difficult", {0}}, {"Demo", {0}},
};

struct DesignSection {
  const char* name;
  const Line* lines;
  size_t count;
};

#define KV_DESIGN(name, lines) {name, lines, std::size(lines)}
const DesignSection kDesign[] = {
    KV_DESIGN("HOUSES", kHouses),           KV_DESIGN("MOREHOUSE", kMoreHouse),
    KV_DESIGN("TENANTS", kTenants),         KV_DESIGN("MORETENANTS", kMoreTenants),
    KV_DESIGN("TOOLS", kTools),             KV_DESIGN("CHARACTERS", kCharacters),
    KV_DESIGN("FENCES", kFences),           KV_DESIGN("RESOURCES", kResources),
    KV_DESIGN("TEAMS", kTeams),             KV_DESIGN("UNDESIRABLES", kUndesirables),
    KV_DESIGN("UNDESACTIONS", kUndesActions), KV_DESIGN("CADETS", kCadets),
    KV_DESIGN("PRODUCTS", kProducts),       KV_DESIGN("DIFFICULTY", kDifficulty),
};
#undef KV_DESIGN

// Values the game divides by, by section and value index.
struct Divisor {
  const char* section;
  int value;
  const char* what;
};
const Divisor kDivisors[] = {
    {"HOUSES", 3, "strength on the own estate"}, {"HOUSES", 4, "strength elsewhere"},
    {"HOUSES", 7, "work to build"},              {"HOUSES", 8, "work per plot block"},
    {"FENCES", 1, "work to build"},              {"TOOLS", 3, "force factor"},
    {"CHARACTERS", 0, "hits"},                   {"CHARACTERS", 2, "base force"},
    {"CHARACTERS", 8, "normal speed"},           {"CHARACTERS", 9, "slow speed"},
    {"CHARACTERS", 10, "fast speed"},
};
const char* const kGlobalDivisors[] = {"StrengthPerDollar", "WorkPerResUnit"};

[[noreturn]] void Fault(const std::string& what) { throw std::runtime_error("RQ.INI: " + what); }

const DesignSection& DesignFor(const char* section) {
  for (const DesignSection& d : kDesign)
    if (std::strcmp(d.name, section) == 0) return d;
  Fault(std::string("no design for section ") + section);
}

const Line* LineFor(const DesignSection& d, const char* row) {
  for (size_t i = 0; i < d.count; ++i)
    if (std::strcmp(d.lines[i].name, row) == 0) return &d.lines[i];
  return nullptr;
}

int32_t GlobalValue(const char* key) {
  for (const Global& g : kGlobals)
    if (std::strcmp(g.key, key) == 0) return g.value;
  Fault(std::string("no value for ") + key);
}

const char* GlobalReasoning(const char* key) {
  for (const Global& g : kGlobals)
    if (std::strcmp(g.key, key) == 0) return g.reasoning;
  return nullptr;
}

void Validate() {
  if (std::size(kGlobals) != kBalanceGlobalCount) Fault("the GLOBAL section has extra keys");
  for (const BalanceGlobal& g : kBalanceGlobals) GlobalValue(g.key);
  for (const char* key : kGlobalDivisors)
    if (GlobalValue(key) == 0) Fault(std::string(key) + " divides and is 0");
  if (std::strlen(kBankManagerName) >= static_cast<size_t>(kBankManagerSize))
    Fault("the bank manager's name is too long");

  for (const BalanceSection& s : kBalanceSections) {
    const DesignSection& d = DesignFor(s.name);
    for (size_t i = 0; i < d.count; ++i) {
      const Line& line = d.lines[i];
      if (line.values.size() != static_cast<size_t>(s.valueCount))
        Fault(std::string(s.name) + " row " + line.name + " has " +
              std::to_string(line.values.size()) + " values, not " +
              std::to_string(s.valueCount));
      bool known = false;
      for (int r = 0; r < s.rowCount; ++r)
        known = known || std::strcmp(s.rowName(r), line.name) == 0;
      if (!known) Fault(std::string(s.name) + " has no row " + line.name);
      // Keys match by prefix: an earlier line must not begin with this row's name.
      for (size_t j = 0; j < i; ++j)
        if (std::strncmp(d.lines[j].name, line.name, std::strlen(line.name)) == 0)
          Fault(std::string(s.name) + " row " + line.name + " would read the line of " +
                d.lines[j].name);
    }
    for (int r = 0; r < s.rowCount; ++r)
      if (!LineFor(d, s.rowName(r))) Fault(std::string(s.name) + " misses row " + s.rowName(r));
  }
  for (const Divisor& div : kDivisors) {
    const DesignSection& d = DesignFor(div.section);
    for (size_t i = 0; i < d.count; ++i)
      if (d.lines[i].values[static_cast<size_t>(div.value)] == 0)
        Fault(std::string(div.section) + " row " + d.lines[i].name + ": " + div.what +
              " divides and is 0");
  }
  for (const Line& line : kUndesirables)
    if (line.values[1] < line.values[0] || line.values[3] < line.values[2])
      Fault(std::string("UNDESIRABLES row ") + line.name + ": an interval ends before it starts");
}

}  // namespace

Bytes BalanceFileText() {
  Validate();
  Bytes b;
  PutLine(b, "; Kestrav balance file: every number that balances the game");
  PutLine(b, std::string("[") + kGlobalSection + "]");
  PutLine(b, std::string(kDefaultTeamKey) + "=" + std::to_string(kDefaultTeam));
  for (const BalanceGlobal& g : kBalanceGlobals) {
    if (const char* why = GlobalReasoning(g.key)) PutLine(b, std::string("; ") + g.key + ": " + why);
    PutLine(b, std::string(g.key) + "=" + std::to_string(GlobalValue(g.key)));
  }
  PutLine(b, std::string(kBankManagerKey) + "=" + kBankManagerName);
  for (const BalanceSection& s : kBalanceSections) {
    PutLine(b, std::string("[") + s.name + "]");
    const DesignSection& d = DesignFor(s.name);
    for (size_t i = 0; i < d.count; ++i) {
      std::string line = std::string(d.lines[i].name) + "=";
      for (size_t k = 0; k < d.lines[i].values.size(); ++k)
        line += (k ? "," : "") + std::to_string(d.lines[i].values[k]);
      PutLine(b, line);
    }
  }
  return b;
}

Bytes ScrambleBalanceFile(Bytes plain) {
  RqScramble(plain.data(), plain.size());
  if (!plain.empty() && plain[0] == static_cast<uint8_t>(kRqPlainMark))
    Fault("the scrambled text would begin with the plain mark");
  return plain;
}

void BuildBalance(DataSet& set) { set.AddMember(kDataFolder, kBalanceFileName, BalanceFileText()); }

// What the fights need of the balance values as read: characters without a recoil stream cannot
// be hit, a hittable person has a force and a hit interval, a house's smallest plot holds every
// point from which it is attacked, and a knock-out lasts.
static bool CheckFightValues(std::string& why) {
  for (int32_t type : {kCharBrazier, kCharBomb, kCharBeacon, kCharBribe})
    if (CHARACTERS[static_cast<size_t>(type)].flags & 0x4) {
      why = std::string("CHARACTERS: ") + CHARACTERS[static_cast<size_t>(type)].name +
            " can be hit but has no recoil";
      return false;
    }
  for (const CharType& row : CHARACTERS) {
    if (!(row.flags & 0x4)) continue;
    const int32_t tool = row.defaultTool >= 0 && row.defaultTool < kToolTypeCount ? row.defaultTool : 0;
    if (row.baseForce * TOOLS[static_cast<size_t>(tool)].forceFactor <= 0 || row.hitInterval <= 0) {
      why = std::string("CHARACTERS: ") + row.name + " can be hit without a force or a hit interval";
      return false;
    }
  }
  for (const ToolType& row : TOOLS)
    if (row.attackInterval <= 0) {
      why = std::string("TOOLS: ") + row.name + " strikes again before its blow lands";
      return false;
    }
  for (const HouseType& row : HOUSES) {
    // The smallest plot around a building whose front corner is (x, y).
    const int32_t x = 100, y = 100;
    const int32_t x0 = x - row.width + 1 - row.plotMarginX, x1 = x + row.plotMarginX;
    const int32_t y0 = y - row.depth + 1 - row.plotMarginY, y1 = y + row.plotMarginY;
    const int32_t a = row.extentX - 8, b = row.extentY - 8;
    const int32_t n = a + b > 0 ? a + b : 1;
    for (int32_t k = 0; k < n; ++k) {
      const int32_t r = k - a;
      const int32_t px = r >= 0 ? x * 16 + 24 : x * 16 + 8 + r;
      const int32_t py = r >= 0 ? y * 16 + 8 - r : y * 16 + 24;
      if (px / 16 < x0 || px / 16 > x1 || py / 16 < y0 || py / 16 > y1) {
        why = std::string("HOUSES: ") + row.name + " is attacked from beyond its smallest plot";
        return false;
      }
    }
  }
  if (KnockoutTime <= 0) {
    why = "RQ.INI: KnockoutTime must be above 0";
    return false;
  }
  return true;
}

// The tenants of the five levels: each produces cadets of its own level first, the first level
// offers workers, and every time, rate and cap lets them pay and grow.
static bool CheckTenantValues(std::string& why) {
  for (int32_t t = kTenantLevel1A; t <= kTenantLevel5B; ++t) {
    const TenantType& row = TENANTS[static_cast<size_t>(t)];
    const std::string name = std::string("RQ.INI: TENANTS row ") + row.name;
    if (row.childKinds[0] != kCadetTenant1 + t / 2) {
      why = name + " must produce its own level first";
      return false;
    }
    if (t <= kTenantLevel1B && row.childKinds[1] != kCadetWorkers && row.childKinds[2] != kCadetWorkers) {
      why = name + " must offer Workers";
      return false;
    }
    if (row.childTimes[0] <= 0 || row.childTimes[1] <= 0 || row.childTimes[2] <= 0 || row.rentRate <= 0 ||
        row.rentCap <= 0) {
      why = name + ": production times, rent rate and rent cap must be above 0";
      return false;
    }
  }
  return true;
}

// What work and carrying need of the tables as read: a repair step restores strength and costs
// nothing negative, every placed product (the kennel among them) has an overlay row whose values
// lie below the house corners, every carried kind has its picture, and every character a carry
// height in the range the object creation allows.
static bool CheckWorkValues(std::string& why) {
  if (RepairsPerDay <= 0 || RepairCostPerDay < 0) {
    why = "RQ.INI: RepairsPerDay must be above 0 and RepairCostPerDay not below 0";
    return false;
  }
  if (PRODUCTS[kProductDogKennel].spfxCode == 0) {
    why = "PRODUCTS: the DogKennel has no map object";
    return false;
  }
  for (int32_t k = 0; k < kProductTypeCount; ++k) {
    const ProductType& row = PRODUCTS[static_cast<size_t>(k)];
    const std::string name = std::string("PRODUCTS: row ") + std::to_string(k) + " (" +
                             (row.name ? row.name : "") + ")";
    if (row.picture != CarriedObjectPicture(k)) {
      why = name + " has no carried picture";
      return false;
    }
    if (row.spfxCode == 0) continue;
    const int32_t r = row.spfxRow;
    if (r <= 0 || r >= kSpfxRows || SpfxTypes[static_cast<size_t>(r)].code != row.spfxCode ||
        r * 5 + 4 >= 0x6000) {
      why = name + " has no overlay row below the house corners";
      return false;
    }
  }
  for (const CharType& row : CHARACTERS)
    if (row.carryHeight < 10 || row.carryHeight > 32) {
      why = std::string("CHARACTERS: ") + (row.name ? row.name : "") + " carries outside 10 to 32";
      return false;
    }
  return true;
}

bool CheckBalance(std::string& why) {
  bool ok = RunGameReader(
      [] {
        OpenDataContainer();
        ReadSettings();
      },
      why);
  CloseDataContainer();
  if (!ok) return false;

  // The game must have read what was designed.
  for (const BalanceSection& s : kBalanceSections) {
    const DesignSection& d = DesignFor(s.name);
    for (int r = 0; r < s.rowCount; ++r) {
      const Line* line = LineFor(d, s.rowName(r));
      for (int k = 0; k < s.valueCount; ++k) {
        // The teams' flag is completed after reading; the player's team is always active.
        if (std::strcmp(s.name, "TEAMS") == 0) continue;
        if (GetBalanceValue(s, r, k) != line->values[static_cast<size_t>(k)]) {
          why = std::string("RQ.INI: ") + s.name + " row " + s.rowName(r) + " reads back wrong";
          return false;
        }
      }
    }
  }
  for (const BalanceGlobal& g : kBalanceGlobals)
    if (*g.value != GlobalValue(g.key)) {
      why = std::string("RQ.INI: ") + g.key + " reads back wrong";
      return false;
    }
  if (MyTeam != kDefaultTeam || std::strcmp(BankManager, kBankManagerName) != 0) {
    why = "RQ.INI: the player's team or the bank manager reads back wrong";
    return false;
  }
  return CheckFightValues(why) && CheckWorkValues(why) && CheckTenantValues(why);
}

}  // namespace tools
