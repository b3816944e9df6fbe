// Map files: the layers, the house blocks, the police list, the map objects and the preloaded
// houses read from the input, then the map released.
#include <string>

#include "city/level_tables.h"
#include "city/maps.h"
#include "platform/balance_file.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "tests/fuzz/fuzz_target.h"
#include "tools/spr_writer.h"
#include "world/objects.h"
#include "world/oppn.h"

namespace {

// Every map's object banks and their shadows, one small frame each.
void WriteMapBanks() {
  for (const MapRecord& map : MapTable)
    for (int i = 0; i < 4; ++i) {
      tools::SpriteBankWriter bank(kMapBankSlots[i].slot, kMapBankSlots[i].shadow != 0);
      tools::SpriteImage image;
      image.w = image.h = 1;
      image.pixels = {1};
      bank.Set(0, image);
      tools::Bytes bytes = bank.Build();
      fuzz::WriteFile(std::string("data/") + map.spriteFiles[i], bytes.data(), bytes.size());
    }
}

}  // namespace

KV_FUZZ_TARGET(maps) {
  static bool ready = false;
  if (!ready) {
    fuzz::OpenDrawing();
    WriteMapBanks();
    // The screen buffers come with an object area.
    if (!OppnArea) OppnArea = static_cast<OppnAreaBlock*>(MemAlloc(sizeof(OppnAreaBlock), "oppn buffers"));
    ready = true;
  }
  std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
  DataFfs = nullptr;
  EstateCostPerTile = 40;
  RndSeed = kRndSeedStart;
  ResetOppnList();
  fuzz::WriteFile("data/TEST.DAT", data, size);
  fuzz::Guarded([] { ReadMapFile("TEST.DAT"); });
  FreeMap();
}
