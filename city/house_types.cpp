// Which house types a team may buy and what placing one costs.
#include <array>
#include <cstdint>

#include "city/game_state.h"
#include "city/house_build.h"
#include "city/house_economy.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/team_data.h"

namespace {

constexpr uint32_t kCheatAllHouses = 0x100;

// One bit per type number, so {0, 3} gives binary 1001. A type has to be below 64 to fit the mask.
constexpr uint64_t Types(std::initializer_list<int32_t> types) {
  uint64_t mask = 0;
  for (int32_t t : types) mask |= uint64_t{1} << t;
  return mask;
}
// Sets bits 0 to kHouseTypeCount - 1; the shift is valid only while the count stays below 64.
constexpr uint64_t kEveryType = (uint64_t{1} << kHouseTypeCount) - 1;

// The house types the early levels and the last two offer; other levels offer every type.
struct LevelHouses {
  int32_t firstLevel, lastLevel;
  uint64_t types;
};
constexpr std::array<LevelHouses, 8> kLevelHouses = {{
    {0, 0, Types({3})},
    {1, 1, Types({0, 3, 33})},
    {2, 3, Types({0, 3, 6, 33})},
    {4, 6, Types({0, 3, 6, 33, 34})},
    {7, 7, Types({0, 3, 6, 33, 34, 35})},
    {8, 8, Types({0, 1, 3, 6, 9, 12, 33, 34, 35})},
    {9, 9, Types({0, 1, 3, 6, 9, 12, 33, 34, 35, 38})},
    {20, 21, kEveryType & ~Types({2})},
}};

// The first row whose range holds the level decides. The shift needs a type already checked
// against kHouseTypeCount, as HouseTypeAllowed does before calling.
bool LevelOffers(int32_t level, int32_t type) {
  for (const LevelHouses& row : kLevelHouses)
    if (level >= row.firstLevel && level <= row.lastLevel) return (row.types >> type) & 1;
  return true;
}

// The headquarters' upgrades need money in hand: cash less the loan.

}  // namespace

// Returns 1 when the type may be bought, 0 when it is not on offer and -1 when a limit is reached.
// The cheat and `force` skip the level, limit and flag tests, but not the buyable flag or the
// house set.
int32_t HouseTypeAllowed(int32_t type, int32_t houseSets, int32_t force) {
  if (type < 0 || type >= kHouseTypeCount) return 0;
  const HouseType& t = HOUSES[static_cast<size_t>(type)];
  if (!(t.flags & kHouseBuyable) || !(t.houseSet & houseSets)) return 0;
  if ((CheatFlags & kCheatAllHouses) || force) return 1;
  if (!LevelOffers(LevelNo, type)) return 0;
  if (MyTeam < 0 || MyTeam >= kTeamCount) return 0;
  int32_t missing = 0;
  // Each other active team without a house of this type has one kept back for it. With a limit of
  // 6, 4 built and 2 such teams, 4 + 2 reaches 6: a team that owns one gets -1, while a team with
  // none is still let through.
  for (int32_t team = kTeamGreen; team < kTeamCount; ++team)
    if (team != MyTeam && TEAMS[static_cast<size_t>(team)].Active && TeamData[team].housesByType[type] == 0)
      ++missing;
  const int32_t mine = TeamData[MyTeam].housesByType[type];
  if ((GameData.typeCount[type] + missing >= GameData.typeLimit[type] && mine > 0) || mine >= t.perTeamLimit)
    return -1;
  // A required flag of 0 or beyond the table means no condition. The limits are tested first, so
  // -1 wins over a flag that is not set.
  if (t.requiredFlag > 0 && t.requiredFlag < kFlagCount && Flags[t.requiredFlag] == 0) return 0;
  return 1;
}

int32_t HouseCostOnSite(const HousePlot* p, int32_t team) {
  const HousePlot& plot = *p;
  if (plot.type < 0 || plot.type >= kHouseTypeCount) return 0;
  const HouseType& t = HOUSES[static_cast<size_t>(plot.type)];
  int32_t cost = t.siteValue;
  if (plot.onSite) {
    // Only the difference from the smallest plot is priced. With width 6, depth 5 and margins of
    // 1, the least is 11 * 10 = 110 tiles, so a plot of 120 adds 10 tile prices; a plot under the
    // least lowers the cost.
    const int32_t area = (plot.plotW1 + 1) * (plot.plotD1 + 1);
    const int32_t least = (t.width + t.plotMarginX + 4) * (t.depth + t.plotMarginY + 4);
    cost += (area - least) * t.plotTilePrice;
  }
  const int32_t block = FindHBlk(plot.x, plot.y);
  if (block >= 0) {
    // Building on another active team's block doubles the whole cost, extra tiles included. The
    // Council's blocks (owner 0) and those of teams out of play do not.
    const int32_t owner = HBlkList[block].owner;
    if (owner > 0 && owner < kTeamCount && owner != team && TEAMS[static_cast<size_t>(owner)].Active) cost *= 2;
  }
  return cost;
}
