// A city for the house benchmarks: a 160 x 160 map of free ground in one house block, the name
// groups, four active teams, and plots of 8 x 8 tiles for up to 318 houses.
#pragma once

#include <vector>

#include "city/house_build.h"
#include "city/maps.h"
#include "city/names.h"
#include "city/people.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"

namespace benchcity {

constexpr int32_t kHouses = 318;
constexpr int32_t kWorkers = 200;
constexpr int32_t kMapSide = 160;  // 18 x 18 plots of 8 x 8 tiles and a margin
constexpr int32_t kPlotSide = 8;

// The map layers of free ground, the brushes and the object area of a benchmark's city, `side`
// tiles square, with the name groups and every character type given hits; `blocks` hold
// kMaxHBlks empty house blocks for the caller to lay out.
struct BenchCity {
  std::vector<uint8_t> flags;
  std::vector<uint16_t> spfx, tiles, brushes;
  std::vector<const uint16_t*> brushPointers;
  std::vector<HBlk> blocks;

  explicit BenchCity(int32_t side) {
    AllocOppnArea();
    ResetOppnList();
    MapWidth = MapHeight = side;
    flags.assign(static_cast<size_t>(side) * side, 0x14);
    spfx.assign(flags.size(), 0);
    tiles.assign(flags.size(), 0);
    MapFlags = flags.data();
    SpfxMap = spfx.data();
    MapTiles = tiles.data();
    for (uint16_t b = 0; b < kBrushSlots; ++b) brushes.insert(brushes.end(), {2, 2, b, b, b, b});
    for (size_t b = 0; b < kBrushSlots; ++b) brushPointers.push_back(brushes.data() + 6 * b);
    BrushPointers = brushPointers.data();
    Xorigin = 100000;  // no tile in the view
    blocks.assign(kMaxHBlks, HBlk{});
    HBlkList = blocks.data();
    BuildNameGroups(ForenameTable, kForenameGroups, NameGroupStart[0], kNameGroupEntries);
    BuildNameGroups(SurnameTable, kSurnameGroups, NameGroupStart[1], kNameGroupEntries);
    for (CharType& c : CHARACTERS)
      if (c.maxHtk == 0) c.maxHtk = 100;
    for (int32_t team = kTeamGreen; team <= kTeamYellow; ++team) {
      TEAMS[team].Active = 1;
      TEAMS[team].Computer = team > kTeamRed;
    }
    MyTeam = kTeamGreen;
  }
  ~BenchCity() {
    MapFlags = nullptr;
    SpfxMap = nullptr;
    MapTiles = nullptr;
    BrushPointers = nullptr;
    HBlkList = nullptr;
    NumHBlks = 0;
    EmptyHousePool();
    FreeOppnArea();
  }
};

struct HouseWorld : BenchCity {
  std::vector<HOUSE*> relaid;

  HouseWorld() : BenchCity(kMapSide) {
    blocks[0].rect = {0, 0, kMapSide - 1, kMapSide - 1};
    blocks[0].owner = -1;
    NumHBlks = 1;
    for (HouseType& h : HOUSES) {
      h.basePrice = 100000000;  // no site is finished during the run
      h.workPerTile = 1;
      h.materials[0] = 50;
    }
    TOOLS[kToolHands].workRate = 1;
    fBuildingLevel = 1;
    EmptyHousePool();
    StartHouseList();
  }
  ~HouseWorld() { fBuildingLevel = 0; }

  static HousePlot PlotAt(int32_t i, int32_t type) {
    HousePlot p{};
    p.type = type;
    p.facing = i % 4;
    p.x = 4 + (i % 18) * kPlotSide + kPlotSide - 1;
    p.y = 4 + (i / 18) * kPlotSide + kPlotSide - 1;
    p.marginX = p.marginY = 1;
    p.plotW1 = p.plotD1 = kPlotSide - 1;
    return p;
  }
};

}  // namespace benchcity
