/*
 * Turns each city plan into a map file in the data set and checks the stored files against the
 * game's tables. Building goes from plan through layout to writer. Checking starts with the level
 * table, then opens the data container and reads each planned map, stopping at the first failure
 * with its reason in why.
 */
#include "tools/gen_maps.h"

#include <cstring>
#include <string>

#include "city/level_tables.h"
#include "platform/text_ids.h"
#include "tools/gen_maps_layout.h"
#include "tools/gen_settings.h"
#include "tools/map_check.h"

namespace tools {

void BuildMaps(DataSet& set) {
  for (const CityPlan& plan : MapPlans())
    set.AddMember(kDataFolder, plan.file, WriteMapFile(LayOutCity(plan)));
}

namespace {

// The levels a game can reach (the campaign and the demonstration game) name a map that is built
// and texts that the text files hold.
bool CheckPlayableLevels(std::string& why) {
  static constexpr int32_t kPlayable[] = {0, 1, 2, 3, 4, 5, kDemoLevel};
  auto isText = [](int32_t id) { return id >= 0 && id < kTextFileTexts; };
  for (int32_t level : kPlayable) {
    const LevelRecord& row = LevelTable[level];
    bool built = false;
    for (const CityPlan& plan : MapPlans()) built |= plan.mapIndex == row.mapIndex;
    const MapRecord& map = MapTable[row.mapIndex];
    if (!built || !isText(row.levelNameText) || !isText(row.briefingText) ||
        !isText(map.firstEstateText) || !isText(map.introTexts[0]) || !isText(map.introTexts[1])) {
      why = "level " + std::to_string(level) + " names a map or a text that is not built";
      return false;
    }
  }
  return true;
}

}  // namespace

bool CheckMaps(std::string& why) {
  // This runs before the container is opened, so the early return leaves nothing to close.
  if (!CheckPlayableLevels(why)) return false;
  bool ok = RunGameReader(OpenDataContainer, why);
  for (const CityPlan& plan : MapPlans()) {
    // Failures leave the loop instead of returning, so CloseDataContainer is reached even when
    // opening failed.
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
