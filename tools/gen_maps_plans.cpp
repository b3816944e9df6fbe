// The five maps. Block numbers follow the grid row by row (a park takes no number), which is how
// the game finds them; the map table's default headquarters blocks and the level set-up's named
// houses fall on blocks made large enough for them.
#include "platform/balance.h"
#include "tools/gen_maps_layout.h"

namespace tools {

namespace {

// A police station for the Council in the far corner of a block, its door towards +y.
PreloadPlan PoliceStation(GridCell cell) {
  return {cell, kHousePolice, 0, 1, 10, 9, 3, 3, kTenantUtilities};
}

}  // namespace

const std::vector<CityPlan>& MapPlans() {
  static const std::vector<CityPlan> plans = {
      // The town: the campaign's first levels and the demonstration game. Every team slot has
      // its headquarters start; four more blocks could hold one.
      {"LEV01.DAT", 0, MapStyle::kTown, 0x1E5A01u,
       {16, 12, 18, 14, 11, 16},
       {14, 11, 16, 12, 14},
       {{3, 1}, {1, 3}},
       {{2, 2}, {0, 0}, {5, 0}, {0, 4}, {5, 4}},
       {PoliceStation({3, 2})}},
      // The docks: headquarters on blocks 3, 5 and 6.
      {"LEV02.DAT", 1, MapStyle::kDocks, 0x1E5A02u,
       {16, 16, 12, 16, 13},
       {15, 14, 12, 13},
       {{4, 2}},
       {},
       {PoliceStation({2, 2})}},
      // The church quarter: headquarters on blocks 3, 9, 16 and 1; block 1 also takes the
      // cousins' house beside its headquarters.
      {"LEV03.DAT", 2, MapStyle::kChurch, 0x1E5A03u,
       {12, 24, 12, 16, 16},
       {14, 14, 12, 15},
       {{4, 3}},
       {},
       {PoliceStation({0, 2})}},
      // The estate: headquarters on blocks 11, 13, 1, 15 and 2.
      {"LEV04.DAT", 3, MapStyle::kEstate, 0x1E5A04u,
       {12, 16, 16, 16, 13, 16},
       {14, 14, 15},
       {{5, 2}},
       {},
       {PoliceStation({0, 0})}},
      // The riverside: headquarters on blocks 11, 12 and 5; block 5 also takes the cousin's
      // diner beside its headquarters.
      {"LEV05.DAT", 4, MapStyle::kRiver, 0x1E5A05u,
       {24, 16, 16, 12, 15},
       {13, 16, 14},
       {{4, 2}},
       {},
       {PoliceStation({3, 0})}},
  };
  return plans;
}

}  // namespace tools
