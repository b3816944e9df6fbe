// Set-up shared by the benchmarks on a real map: the whole generated data set in a game folder,
// and the first map with its houses standing and the view centred on it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "city/level_tables.h"
#include "city/maps.h"
#include "host/paths.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "screens/modes.h"
#include "screens/scrolling.h"
#include "tools/dataset.h"
#include "tools/gen_maps.h"
#include "tools/gen_palettes.h"
#include "tools/gen_pictures.h"
#include "tools/gen_sprites_internal.h"
#include "tools/gen_sprites.h"
#include "tools/gen_tree.h"
#include "tools/map_pictures.h"

// Writes the data set into `folder` and makes it the game folder; false (and why, printed) when
// it cannot be written.
inline bool WriteGameFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  tools::DataSet set;
  tools::BuildTree(set);
  tools::BuildPalettes(set);
  tools::BuildPictures(set);
  tools::BuildSprites(set);
  tools::BuildMaps(set);
  std::string why;
  if (!tools::WriteDataSet(set, folder.string(), why)) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return false;
  }
  host::SetGameFolder(folder.string());
  return true;
}

// Inside a game-data session: the sprites, the first map and its houses, the view centred on it.
inline void LoadCentredFirstMap() {
  EmptySpriteSlots();
  LoadSprites();
  LoadMapSprites(MapTable[0].spriteFiles);
  ReadMapFile(MapTable[0].mapFile);
  tools::StandPreloadedHouses();
  const int32_t a = (MapWidth - MapHeight) / 2 - kScreenWidth / 32;
  const int32_t b = (MapWidth + MapHeight) / 2 - ViewRect.height / 16;
  Xorigin = (a + b) / 2;
  Yorigin = (b - a) / 2;
  GameWindowMode = 0;
  CurrentMode = kModeScrollMap;
}

// The data set in a temporary game folder `name` and a game-data session on it in which `load`
// has run; `ok` when both went well. The map and the folder go with it.
struct MapSession {
  std::filesystem::path folder;
  std::unique_ptr<tools::GameDataSession> session;
  bool ok = false;

  MapSession(const char* name, bool (*load)(std::string& why)) {
    folder = std::filesystem::temp_directory_path() / name;
    if (!WriteGameFolder(folder)) return;
    std::string why;
    session = std::make_unique<tools::GameDataSession>();
    ok = session->Run(load, why);
    if (!ok) std::fprintf(stderr, "%s\n", why.c_str());
  }
  ~MapSession() {
    FreeMap();
    session.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};
