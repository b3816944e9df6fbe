#include "tools/paving_pictures.h"

#include <filesystem>
#include <vector>

#include "city/daily_checks.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "platform/balance.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"
#include "tools/gen_sprites_internal.h"
#include "tools/map_pictures.h"
#include "tools/site_pictures.h"

namespace tools {
namespace {

constexpr int32_t kArrived = 15;

// The view round the block's corner of smallest x and largest y, where the first half of the
// border ends and the second begins.
std::vector<uint16_t> Render(const HBlkRect& r) {
  Xorigin = r.x0 - 12;
  Yorigin = r.y1 - 6;
  DrawScreen(ViewRect.x, ViewRect.y, kPictureWidth, kPictureHeight);
  return ViewPixels();
}

// The first block whose border is still all to be laid.
int32_t FreeBlock() {
  for (int32_t b = 0; b < NumHBlks; ++b) {
    const HBlkRect& r = HBlkList[b].rect;
    bool bare = HBlkList[b].borderState == 0;
    for (int32_t x = r.x0; x <= r.x1 && bare; ++x)
      bare = (MapFlags[r.y1 * MapWidth + x] & (kMapBorder | kMapBuilt)) == kMapBorder;
    if (bare) return b;
  }
  return -1;
}

// The paver arrives at each cell it is sent to until `cells` are laid or it heads home.
void PaveUpTo(HBlk& block, int32_t cells) {
  for (int32_t guard = 0; guard < 4096 && block.pavingCount >= 0 && block.pavingCount < cells; ++guard) {
    Chk_HBlkWorkers();
    OPPN* p = block.pavingWorker.get();
    if (!p) return;
    p->flags |= 0x80;
    p->activity = kArrived;
    p->sqf_destmoved = 0;
  }
}

bool DrawPaving(std::string& why) {
  const MapRecord& map = LoadFirstMap();
  const KeptView kept;
  ViewRect = {0, 32, kPictureWidth, kPictureHeight};
  const int32_t b = FreeBlock();
  std::filesystem::path folder;
  if (b < 0) {
    why = std::string(map.mapFile) + " has no block with a bare border";
    return false;
  }
  if (!MakePicturesFolder(folder, why)) return false;
  HBlk& block = HBlkList[b];
  const HBlkRect r = block.rect;
  // The paver comes from a Council house at the block's far corner.
  HOUSE* hq = AllocHouse();
  LinkAfter(pHouseList, hq);
  hq->id = 1;
  hq->type = kHouseTownHall;
  hq->x = hq->plotX = hq->doorX = r.x1 - 2;
  hq->y = hq->plotY = hq->doorY = r.y0 + 2;
  TeamData[kTeamCouncil].hq.set(hq);
  block.borderState = 1;
  block.pavingCount = 0;
  const int32_t cells = 2 * (r.y1 - r.y0) + 2 * (r.x1 - r.x0);
  std::vector<std::vector<uint16_t>> shots;
  shots.push_back(Render(r));
  PaveUpTo(block, cells / 2);
  shots.push_back(Render(r));
  PaveUpTo(block, cells + 1);
  shots.push_back(Render(r));
  TeamData[kTeamCouncil].hq.set(nullptr);
  if (block.borderState != 2) {
    why = "the paver on " + std::string(map.mapFile) + " did not finish the border";
    return false;
  }
  const char* const names[] = {"PAVE000.BMP", "PAVE050.BMP", "PAVE100.BMP"};
  return WriteShots(folder, names, shots, why);
}

}  // namespace

bool CheckPavingPictures(std::string& why) {
  GameDataSession session;
  return session.Run(DrawPaving, why);
}

}  // namespace tools
