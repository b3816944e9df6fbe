#include "tools/site_pictures.h"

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
#include "platform/mouse.h"
#include "platform/timer.h"
#include "world/cursor.h"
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
constexpr int32_t kWidth = 384;
constexpr int32_t kHeight = 320;

// The smallest plot of the type in the corner of largest x and y of the first block whose
// interior there is free and empty for `spare` more blocks back on each axis, the block bought
// for the team.
bool FindPlot(HousePlot& plot, int32_t spare = 0) {
  const HouseType& t = HOUSES[kType];
  const int32_t pw = t.width + t.plotMarginX + 3 + spare, pd = t.depth + t.plotMarginY + 3 + spare;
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
    plot.plotW1 = pw - spare;
    plot.plotD1 = pd - spare;
    return true;
  }
  return false;
}

std::vector<uint16_t> ViewPixels() {
  std::vector<uint16_t> pixels;
  for (int32_t row = 0; row < kHeight; ++row) {
    const uint16_t* src = WorkBuffer + static_cast<ptrdiff_t>(ViewRect.y + row) * kScreenWidth + ViewRect.x;
    pixels.insert(pixels.end(), src, src + kWidth);
  }
  return pixels;
}

// The view round the plot: the map, then the objects of the pass.
std::vector<uint16_t> Render(const HOUSE* h) {
  const int32_t cx = h->plotX - h->plotW1 / 2, cy = h->plotY - h->plotD1 / 2;
  Xorigin = cx - 15;
  Yorigin = cy - 3;
  DrawScreen(ViewRect.x, ViewRect.y, kWidth, kHeight);
  ProcessNME();
  PrintNME();
  return ViewPixels();
}

// The first map loaded with its sprites, no objects and no houses.
const MapRecord& LoadFirstMap() {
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
  return map;
}

// Writes the three pictures, each differing from the one before.
bool WriteShots(const std::filesystem::path& folder, const char* const names[3],
                const std::vector<std::vector<uint16_t>>& shots, std::string& why) {
  for (size_t i = 0; i < shots.size(); ++i) {
    if (i > 0 && shots[i] == shots[i - 1]) {
      why = std::string(names[i]) + " shows no change from " + names[i - 1];
      return false;
    }
    if (!WritePictureFile(folder / names[i], shots[i].data(), kWidth, kWidth, kHeight)) {
      why = "cannot write " + (folder / names[i]).string();
      return false;
    }
  }
  return true;
}

// The view and its origin as they were, and the map given up, when a picture run ends.
struct KeptView {
  ViewRectangle view = ViewRect;
  int32_t originX = Xorigin, originY = Yorigin, windowMode = GameWindowMode;
  ~KeptView() {
    ViewRect = view;
    Xorigin = originX;
    Yorigin = originY;
    GameWindowMode = windowMode;
    EmptyHousePool();
    ResetOppnList();
    FreeMap();
  }
};

// The map cursor's plot of the estate agent's chosen type at its three stages on a block bought
// for the team: the plot following the pointer, stretched back towards it, and the building
// moved within it.
bool DrawPlots(std::string& why) {
  const MapRecord& map = LoadFirstMap();
  const KeptView kept;
  MouseObject* const mouse = Mouse;
  MouseObject pointer{};
  Mouse = &pointer;
  ViewRect = {0, 32, kWidth, kHeight};
  GameWindowMode = 0;
  bool ok = false;
  HousePlot found;
  std::filesystem::path folder;
  int32_t spare = 3;
  while (spare > 0 && !FindPlot(found, spare)) --spare;
  if (spare == 0) {
    why = std::string(map.mapFile) + " has no free block for a plot";
  } else if (MakePicturesFolder(folder, why)) {
    const HBlkRect& r = HBlkList[found.hblk].rect;
    for (int32_t y = r.y0 + 1; y < r.y1; ++y)
      for (int32_t x = r.x0 + 1; x < r.x1; ++x)
        if ((MapFlags[y * MapWidth + x] & (kMapFree | kMapBuilt)) == kMapFree && SpfxMap[y * MapWidth + x] == 0)
          MapFlags[y * MapWidth + x] |= kMapBuildable;
    Xorigin = found.x - found.plotW1 / 2 - 15;
    Yorigin = found.y - found.plotD1 / 2 - 3;
    auto pointAt = [&](int32_t bx, int32_t by) {
      const int32_t rx = bx * 16 + 8 - Xorigin * 16, ry = by * 16 + 8 - Yorigin * 16;
      pointer.overX = rx - ry;
      pointer.overY = (rx + ry) / 2 - 8;
      pointer.overId = kMapViewButton;
    };
    CurrFunction = 3;
    CurrDirn = 0;
    CursorMapView = kCursorViewEstateAgent;
    CursorPlot = {};
    CursorPlot.type = kType;
    OPPN cursor{};
    // Stage 0 by the block's far corner, the plot reaching its border; stage 1 stretched back on
    // both axes; stage 2 with the building moved back within it.
    const int32_t steps[3][2] = {{found.x - 3, found.y - 3},
                                 {found.x - found.plotW1 - 4, found.y - found.plotD1 - 4},
                                 {found.x - found.plotW1 - 4, found.y - found.plotD1 - 4}};
    std::vector<std::vector<uint16_t>> shots;
    ok = true;
    for (int32_t stage = 0; stage < 3 && ok; ++stage) {
      CursorPlot.stage = stage;
      pointAt(steps[stage][0], steps[stage][1]);
      DrawScreen(ViewRect.x, ViewRect.y, kWidth, kHeight);
      CursorMarks = {};
      EvaluateCursor(&cursor);
      if (!CursorPlot.onSite) {
        why = "the plot at stage " + std::to_string(stage) + " on " + map.mapFile + " is not valid";
        ok = false;
      }
      shots.push_back(ViewPixels());
    }
    const char* const names[] = {"PLOT0.BMP", "PLOT1.BMP", "PLOT2.BMP"};
    ok = ok && WriteShots(folder, names, shots, why);
  }
  CurrFunction = 0;
  CursorMapView = kCursorViewPlain;
  CursorPlot = {};
  CursorMarks = {};
  Mouse = mouse;
  return ok;
}

bool DrawSites(std::string& why) {
  const MapRecord& map = LoadFirstMap();
  const KeptView kept;
  ViewRect = {0, 32, kWidth, kHeight};

  bool ok = false;
  HousePlot plot;
  std::filesystem::path folder;
  if (!FindPlot(plot)) {
    why = std::string(map.mapFile) + " has no free block for a site";
  } else if (MakePicturesFolder(folder, why)) {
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

    if (need <= 0 || rate <= 0) why = "the balance values are not read";
    std::vector<std::vector<uint16_t>> shots;
    shots.push_back(Render(h));
    UpgradeHouses();
    shots.push_back(Render(h));
    UpgradeHouses();
    LoopCounter += GTU;
    Render(h);  // the rise ends
    shots.push_back(Render(h));

    const char* const names[] = {"SITE000.BMP", "SITE050.BMP", "SITE100.BMP"};
    ok = need > 0 && rate > 0 && h->state == kHouseComplete;
    if (!ok && why.empty()) why = "the site on " + std::string(map.mapFile) + " was not finished";
    ok = ok && WriteShots(folder, names, shots, why);
    TEAMS[kTeam] = team;
  }
  return ok;
}

}  // namespace

bool CheckSitePictures(std::string& why) {
  GameDataSession session;
  return session.Run(DrawSites, why);
}

bool CheckPlotPictures(std::string& why) {
  GameDataSession session;
  return session.Run(DrawPlots, why);
}

}  // namespace tools
