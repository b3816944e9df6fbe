#include "tools/gen_maps.h"

#include <cstring>

#include "city/level_tables.h"
#include "tools/gen_maps_layout.h"
#include "tools/gen_settings.h"
#include "tools/map_check.h"

namespace tools {

void BuildMaps(DataSet& set) {
  for (const CityPlan& plan : MapPlans())
    set.AddMember(kDataFolder, plan.file, WriteMapFile(LayOutCity(plan)));
}

bool CheckMaps(std::string& why) {
  bool ok = RunGameReader(OpenDataContainer, why);
  for (const CityPlan& plan : MapPlans()) {
    if (!ok) break;
    if (std::strcmp(MapTable[plan.mapIndex].mapFile, plan.file) != 0) {
      why = std::string(plan.file) + " is not the file of its map";
      ok = false;
      break;
    }
    ok = CheckMapFile(plan.file, plan.mapIndex, why);
  }
  CloseDataContainer();
  return ok;
}

}  // namespace tools
