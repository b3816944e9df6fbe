// Map files: the layers, the house blocks, the police list, the map objects and the preloaded
// houses read from the input and checked, then the map released.
#include <string>

#include "city/maps.h"
#include "platform/balance_file.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "tests/fuzz/fuzz_target.h"
#include "tools/map_ascii.h"
#include "world/objects.h"
#include "world/oppn.h"

KV_FUZZ_TARGET(maps) {
  static bool ready = false;
  if (!ready) {
    fuzz::OpenDrawing();
    for (const auto& [name, bank] : tools::MapBankStandIns())
      fuzz::WriteFile("data/" + name, bank.data(), bank.size());
    // The screen buffers come with an object area.
    if (!OppnArea)
      OppnArea = static_cast<OppnAreaBlock*>(MemAlloc(sizeof(OppnAreaBlock), "oppn buffers"));
    ready = true;
  }
  std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
  DataFfs = nullptr;
  EstateCostPerTile = 40;
  RndSeed = kRndSeedStart;
  ResetOppnList();
  fuzz::WriteFile("data/TEST.DAT", data, size);
  fuzz::Guarded([] {
    ReadMapFile("TEST.DAT");
    fuzz::CheckLoadedMap("a map file read");
  });
  FreeMap();
}
