#include "tools/site_pictures.h"

#include <array>
#include <filesystem>
#include <vector>

#include "city/construction.h"
#include "city/house_build.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "city/names.h"
#include "city/people.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/timer.h"
#include "world/drawing.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/step_counters.h"
#include "world/team_data.h"
#include "tools/gen_sprites_internal.h"
#include "tools/map_pictures.h"

namespace tools {
namespace {

constexpr int32_t kType = kHouseDiner1;
constexpr int32_t kTeam = kTeamGreen;

// The smallest plot of the type in the corner of largest x and y of the first block whose
// interior there is free and empty, the block bought for the team.
bool FindPlot(HousePlot& plot) {
  const HouseType& t = HOUSES[kType];
  const int32_t pw = t.width + t.plotMarginX + 3, pd = t.depth + t.plotMarginY + 3;
  for (int32_t b = 0; b < NumHBlks; ++b) {
    const HBlkRect& r = HBlkList[b].rect;
    const int32_t X = r.x1 - 1, Y = r.y1 - 1;
    if (X - pw <= r.x0 || Y - pd <= r.y0) continue;
    bool free = true;
    for (int32_t y = Y - pd; y <= Y && free; ++y)
      for (int32_t x = X - pw; x <= X && free; ++x)
        free = (MapFlags[y * MapWidth + x] & (kMapFree | kMapBuilt)) == kMapFree &&
               SpfxMap[y * MapWidth + x] == 0;
    if (!free) continue;
    // Bought for the team first: the plot is building ground.
    for (int32_t y = Y - pd; y <= Y; ++y)
      for (int32_t x = X - pw; x <= X; ++x) MapFlags[y * MapWidth + x] |= kMapBuildable;
    HBlkList[b].owner = kTeam;
    plot = {};
    plot.type = kType;
    plot.onSite = 1;
    plot.hblk = b;
    plot.width = t.width;
    plot.depth = t.depth;
    plot.x = X;
    plot.y = Y;
    plot.marginX = t.plotMarginX + 2;
    plot.marginY = t.plotMarginY + 2;
    plot.plotW1 = pw;
    plot.plotD1 = pd;
    return true;
  }
  return false;
}

// The view round the plot: the map, then the objects of the pass.
std::vector<uint16_t> Render(const HOUSE* h) {
  const int32_t cx = h->plotX - h->plotW1 / 2, cy = h->plotY - h->plotD1 / 2;
  Xorigin = cx - 15;
  Yorigin = cy - 3;
  DrawScreen(ViewRect.x, ViewRect.y, kPictureWidth, kPictureHeight);
  ProcessNME();
  PrintNME();
  return ViewPixels();
}

bool DrawSites(const MapRecord& map, std::string& why) {
  HousePlot plot;
  if (!FindPlot(plot)) {
    why = std::string(map.mapFile) + " has no free block for a site";
    return false;
  }
  const TeamInfo team = TEAMS[kTeam];
  TEAMS[kTeam].Computer = 1;  // its site books its materials without stock
  TeamData[kTeam].tool = kToolHands;
  fBuildingLevel = 1;
  HOUSE* h = NewHouse(&plot, kFenceSite, kTeam);
  fBuildingLevel = 0;
  // The balance file's check has read the balance values.
  const int32_t need = HousePrice(h, 0);
  const int32_t rate = TOOLS[kToolHands].workRate;
  OPPN* worker = CreateOppn(kTeam, kCharWorker, h->doorX * 16 + 8, h->doorY * 16 + 8);
  worker->currSite.set(h);
  worker->experience = rate > 0 ? (need * 10 / 2 + rate - 1) / rate : 0;

  std::vector<std::vector<uint16_t>> shots;
  shots.push_back(Render(h));
  UpgradeHouses();
  shots.push_back(Render(h));
  UpgradeHouses();
  LoopCounter += GTU;
  Render(h);  // the rise ends
  shots.push_back(Render(h));
  TEAMS[kTeam] = team;

  if (need <= 0 || rate <= 0) {
    why = "the balance values are not read";
    return false;
  }
  if (h->state != kHouseComplete) {
    why = "the site on " + std::string(map.mapFile) + " was not finished";
    return false;
  }
  return WriteShots(shots, {"SITE000.BMP", "SITE050.BMP", "SITE100.BMP"}, why);
}

}  // namespace

std::vector<uint16_t> ViewPixels() {
  std::vector<uint16_t> pixels;
  for (int32_t row = 0; row < kPictureHeight; ++row) {
    const uint16_t* src = WorkBuffer + static_cast<ptrdiff_t>(ViewRect.y + row) * kScreenWidth + ViewRect.x;
    pixels.insert(pixels.end(), src, src + kPictureWidth);
  }
  return pixels;
}

bool WriteShots(const std::vector<std::vector<uint16_t>>& shots, const std::array<const char*, 3>& names,
                std::string& why) {
  std::filesystem::path folder;
  if (!MakePicturesFolder(folder, why)) return false;
  for (size_t i = 0; i < shots.size() && i < names.size(); ++i) {
    if (i > 0 && shots[i] == shots[i - 1]) {
      why = std::string(names[i]) + " shows no change from " + names[i - 1];
      return false;
    }
    if (!WritePictureFile(folder / names[i], shots[i].data(), kPictureWidth, kPictureWidth, kPictureHeight)) {
      why = "cannot write " + (folder / names[i]).string();
      return false;
    }
  }
  return true;
}

bool DrawOnFirstMap(bool (*draw)(const MapRecord& map, std::string& why), std::string& why) {
  GameDataSession session;
  static bool (*body)(const MapRecord&, std::string&) = nullptr;
  body = draw;
  return session.Run(
      [](std::string& why) {
        EmptySpriteSlots();
        LoadSprites();
        BuildNameGroups(ForenameTable, kForenameGroups, NameGroupStart[0], kNameGroupEntries);
        BuildNameGroups(SurnameTable, kSurnameGroups, NameGroupStart[1], kNameGroupEntries);
        const MapRecord& map = MapTable[0];
        LoadMapSprites(map.spriteFiles);
        ReadMapFile(map.mapFile);
        StainPalettes();
        ResetOppnList();
        EmptyHousePool();
        StartHouseList();
        const ViewRectangle view = ViewRect;
        const int32_t originX = Xorigin, originY = Yorigin;
        ViewRect = {0, 32, kPictureWidth, kPictureHeight};
        const bool ok = body(map, why);
        ViewRect = view;
        Xorigin = originX;
        Yorigin = originY;
        EmptyHousePool();
        ResetOppnList();
        FreeMap();
        return ok;
      },
      why);
}

bool CheckSitePictures(std::string& why) { return DrawOnFirstMap(DrawSites, why); }

}  // namespace tools
