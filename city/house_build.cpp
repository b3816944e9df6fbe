// Placing a building site on the map and booking it in the counters and its block's ring.
#include "city/house_build.h"

#include <cstdio>

#include "city/maps.h"
#include "city/names.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/errors.h"
#include "platform/game_globals.h"
#include "platform/frame_map.h"
#include "platform/spfx_types.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kFlagFirstHousePlaced = 101;
constexpr int32_t kFirstPublicType = kHouseHospital;  // Hospital, Cemetery, Police, Prison
constexpr int32_t kPublicTypes = 4;
constexpr uint32_t kAnimHouseSprite = kPrintFalloff;

[[noreturn]] void IllegalPlot(const HousePlot* plot) {
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "Illegal house plot at 0x%X,0x%X",
                static_cast<unsigned>(plot->x), static_cast<unsigned>(plot->y));
  FatalError(ErrorBuffer, 0);
  FatalReport();
}

uint8_t& FlagsAt(int32_t x, int32_t y) { return MapFlags[y * MapWidth + x]; }
uint16_t& OverlayAt(int32_t x, int32_t y) { return SpfxMap[y * MapWidth + x]; }

void SetFlags(int32_t x, int32_t y, uint8_t set, uint8_t clear = 0) {
  if (!OnMap(x, y)) return;
  uint8_t& f = FlagsAt(x, y);
  f = static_cast<uint8_t>((f & ~clear) | set);
}

// Calls fn(x, y) for every cell of the plot's border.
template <typename Fn>
void ForBorder(const HOUSE* h, Fn fn) {
  // Each border cell is visited once: the rows take the corners, the columns leave them out, and a
  // plot one tile deep or wide has no second row or column. plotW1 3 and plotD1 2 give 8 + 2 = 10
  // cells.
  const int32_t x0 = h->plotX - h->plotW1, y0 = h->plotY - h->plotD1;
  for (int32_t x = x0; x <= h->plotX; ++x) {
    fn(x, y0);
    if (h->plotD1 > 0) fn(x, h->plotY);
  }
  for (int32_t y = y0 + 1; y < h->plotY; ++y) {
    fn(x0, y);
    if (h->plotW1 > 0) fn(h->plotX, y);
  }
}

// The door lies on the plot edge the house faces, at a place counted from h->x and h->y, which
// must be set already. doorOffset is cut to whole tiles: with facing 0, an offset of 40 gives k 2
// and doorY h->y - 2, a negative one h->y + 1. Facings 2 and 3 do not use it.
void PlaceDoor(HOUSE* h, const HouseType& t) {
  const int32_t X = h->plotX, Y = h->plotY;
  const int32_t k = t.doorOffset / 16;
  const bool before = t.doorOffset < 0;
  switch (h->facing) {
    case 0:
      h->doorX = X;
      h->doorY = before ? h->y + 1 : h->y - k;
      break;
    case 1:
      h->doorX = before ? h->x + k : h->x + 1;
      h->doorY = Y;
      break;
    case 2:
      h->doorX = X - h->plotW1;
      h->doorY = h->y + 1;
      break;
    default:
      h->doorX = h->x + 1;
      h->doorY = Y - h->plotD1;
      break;
  }
}

// The order counts, since later passes override earlier ones: the interior is opened, the
// footprint loses kMapFree, the whole border is closed and the door cell is opened again at the
// end. PlaceDoor must have run before.
void MarkFlags(const HOUSE* h, const HouseType& t) {
  const int32_t x0 = h->plotX - h->plotW1, y0 = h->plotY - h->plotD1;
  const int32_t w = t.width, d = t.depth;
  for (int32_t y = y0 + 1; y < h->plotY; ++y)
    for (int32_t x = x0 + 1; x < h->plotX; ++x) SetFlags(x, y, kMapBuildable | kMapFree);
  for (int32_t y = h->y - d + 1; y <= h->y; ++y)
    for (int32_t x = h->x - w + 1; x <= h->x; ++x) SetFlags(x, y, kMapHouse, kMapFree);
  // The cells just behind the building's two back edges get kMapHouse but keep kMapFree if they
  // had it.
  for (int32_t y = h->y - d; y <= h->y - 1; ++y) SetFlags(h->x - w, y, kMapHouse);
  for (int32_t x = h->x - w; x <= h->x - 1; ++x) SetFlags(x, h->y - d, kMapHouse);
  for (int32_t y = y0; y <= h->plotY; ++y)
    for (int32_t x = x0; x <= h->plotX; ++x) SetFlags(x, y, kMapBuilt);
  ForBorder(h, [](int32_t x, int32_t y) { SetFlags(x, y, 0, kMapBuildable | kMapFree); });
  SetFlags(h->doorX, h->doorY, kMapBuildable | kMapFree);
}

// The watcher of a new site and the fence pieces dropping into place; the pieces' cells are
// marked as shown by an object until the watcher clears them.
void DropFence(HOUSE* h) {
  OPPN* watcher = NewAnimOppnAtTile(0, 0, SeqEntryRef(SE_seqSiteWatch));
  // Without a watcher nothing would clear the marks, so no piece is dropped.
  if (!watcher) return;
  watcher->destSite.set(h);
  ForBorder(h, [](int32_t x, int32_t y) {
    if (!OnMap(x, y)) return;
    uint16_t& cell = OverlayAt(x, y);
    // A cell of 37 means SpfxTypes row 37 / 5 = 7 and teamremap 2. The cell is marked only once
    // its piece exists, so a failed spawn leaves it unchanged.
    const int32_t row = cell / 5;
    if (cell == 0 || cell >= kOverlayHouse || row >= kSpfxRows) return;
    OPPN* piece = NewAnimOppnAt(x * 16, y * 16, SeqEntryRef(SE_seqFenceDrop));
    if (!piece) return;
    piece->frameno = static_cast<uint32_t>(SpfxTypes[static_cast<size_t>(row)].sprite);
    piece->teamremap = cell % 5;
    cell = static_cast<uint16_t>(cell + kOverlayShown);
  });
}

// The two animation objects of a house: the building rising and the type's own animation at
// the front, the status icons at the far corner.
void AddHouseObjects(HOUSE* h, const HouseType& t) {
  const SeqRef own = t.animSeq != kNoScript ? SeqRef{static_cast<uint32_t>(t.animSeq)}
                                            : HouseAnimSeqOf(h->type);
  // For a building 4 wide and 3 deep at (20, 30) the objects stand at tiles (17, 31) and (21, 28),
  // here scaled by 16. The index stored in sqf_gp0 tells the two apart.
  const struct {
    int32_t x, y;
    SeqRef stream;
  } objects[2] = {
      {(h->x - t.width + 1) * 16, (h->y + 1) * 16, own},
      {(h->x + 1) * 16, (h->y + 1 - t.depth) * 16, SeqEntryRef(SE_seqHouseStatus)},
  };
  for (int i = 0; i < 2; ++i) {
    OPPN* rec = NewAnimOppnAt(objects[i].x, objects[i].y, objects[i].stream);
    if (!rec) return;
    rec->main_prg.set(PRG_AnimHouse_prg);
    rec->owner.set(h);
    rec->sqf_gp0 = static_cast<uint8_t>(i);
    rec->count = static_cast<int32_t>(static_cast<uint32_t>(t.animGfx[i]) + kAnimHouseSprite);
    rec->teamremap = h->owner;
  }
}

// Ranks by facing, then by door position along that side, with the direction changing from side to
// side so that the order runs once round the block. A tie returns false, so a new house goes
// behind its equal.
bool GoesBefore(const HOUSE* h, const HOUSE* q) {
  if (q->facing != h->facing) return q->facing > h->facing;
  switch (h->facing) {
    case 0:
      return h->doorY < q->doorY;
    case 1:
      return h->doorX > q->doorX;
    case 2:
      return h->doorY > q->doorY;
    default:
      return h->doorX < q->doorX;
  }
}

void CheckRange(int32_t value, int32_t count, const char* what) {
  if (value >= 0 && value < count) return;
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "Illegal house %s %d", what, value);
  FatalError(ErrorBuffer, 0);
  FatalReport();
}

}  // namespace

bool HousePlotFits(const HousePlot* plot) {
  if (plot->type < 0 || plot->type >= kHouseTypeCount || plot->facing < 0 || plot->facing > 3 ||
      plot->plotW1 < 0 || plot->plotD1 < 0)
    return false;
  if (!OnMap(plot->x, plot->y) || !OnMap(plot->x - plot->plotW1, plot->y - plot->plotD1)) return false;
  const HouseType& t = HOUSES[static_cast<size_t>(plot->type)];
  // The margins lead from the plot corner to the building's front corner. Plot x 20 with plotW1 9
  // spans 11..20; marginX 3 puts x0 at 17, so width 6 reaches back to 12 and fits, while width 8
  // reaches 10 and does not.
  const int32_t x0 = plot->x - plot->marginX, y0 = plot->y - plot->marginY;
  return plot->marginX >= 0 && plot->marginY >= 0 && x0 - t.width + 1 >= plot->x - plot->plotW1 &&
         y0 - t.depth + 1 >= plot->y - plot->plotD1;
}

void CheckHousePlot(const HousePlot* plot) {
  if (!HousePlotFits(plot)) IllegalPlot(plot);
}

HOUSE* NewHouse(const HousePlot* p, int32_t fence, int32_t owner) {
  CheckHousePlot(p);
  const HousePlot& plot = *p;
  CheckRange(owner, kTeamCount, "owner");
  const HouseType& t = HOUSES[static_cast<size_t>(plot.type)];
  // A type whose own default is negative must be given a fence by the caller, as the range check
  // that follows is fatal.
  if (fence < 0) fence = t.defaultFence;
  CheckRange(fence, kFenceTypeCount, "fence");

  HOUSE* h = AllocHouse();
  LinkAfter(pHouseList, h);
  // Ids run up to 32767 and then start again at 1, skipping 0.
  BufferID = BufferID >= 32767 ? 1 : BufferID + 1;
  h->id = BufferID;

  h->type = plot.type;
  h->flags = t.flags;
  h->flags2 = t.flags2;
  h->childKind = kCadetRent;
  h->cleared50 = 0;
  h->state = 0;
  h->conditionBand = 1000;
  h->fence = fence;
  h->x = plot.x - plot.marginX;
  h->y = plot.y - plot.marginY;
  h->plotX = plot.x;
  h->plotY = plot.y;
  h->plotW1 = plot.plotW1;
  h->plotD1 = plot.plotD1;
  h->facing = plot.facing;
  PlaceDoor(h, t);

  h->owner = owner;
  h->tenantType = t.defaultTenant;
  if (t.defaultTenant >= 0 && t.defaultTenant < kTenantTypeCount)
    PickCharName(TENANTS[static_cast<size_t>(t.defaultTenant)].nameGroup, &h->forename, &h->surname);
  h->tenantSince = GameTime;

  if (MapTiles && BrushPointers) {
    const uint16_t tile = BrushPointers[kBrushSiteFootprint][2];
    for (int32_t y = h->y - t.depth + 1; y <= h->y; ++y)
      for (int32_t x = h->x - t.width + 1; x <= h->x; ++x) MapTiles[y * MapWidth + x] = tile;
  }

  // The whole plot is cleared before the house's tag goes into its front-corner cell; the other
  // way round the tag would be lost. The fence is laid after both, and DropFence then reads it
  // back from the overlay.
  for (int32_t y = plot.y - plot.plotD1; y <= plot.y; ++y)
    for (int32_t x = plot.x - plot.plotW1; x <= plot.x; ++x) OverlayAt(x, y) = 0;
  HouseRef self;
  self.set(h);
  OverlayAt(h->x, h->y) = static_cast<uint16_t>(self.tag);

  UpdateHouseBlocks(h, fence);
  if (!fBuildingLevel) DropFence(h);
  MarkFlags(h, t);

  h->decayStart = GameTime;
  h->rentValue = t.rentValue;
  AssignHouseToHBlk(h);
  h->maxStrength = h->strength = 0;

  const int32_t area = (plot.plotW1 + 1) * (plot.plotD1 + 1);
  TeamData[owner].houseArea += area;
  // With plotW1 9 and plotD1 7 the area is 10 * 8 = 80. A 4 by 3 type without plot margins takes 8
  // * 7 = 56 of it, which leaves 24 tiles of extra garden.
  h->extraGarden = area - (t.width + t.plotMarginX + 4) * (t.depth + t.plotMarginY + 4);
  h->stressParts[0] = -h->extraGarden * GardenStressRelief;

  AddHouseObjects(h, t);
  return h;
}

// Type, owner, position, facing and door must be set beforehand, as they pick the counters, the
// block and the place in the ring. HBlkList must already be built.
void AssignHouseToHBlk(HOUSE* house) {
  CheckRange(house->type, kHouseTypeCount, "type");
  CheckRange(house->owner, kTeamCount, "owner");
  TeamRecord& team = TeamData[house->owner];
  ++team.housesByType[house->type];
  ++team.sites;
  ++GameData.typeCount[house->type];

  house->hblk = FindHBlk(house->x, house->y);
  if (house->hblk < 0) house->hblk = 0;
  HBlk& block = HBlkList[house->hblk];
  HOUSE* head = block.houses.get();
  if (!head) {
    house->nextInBlock.set(house);
    house->prevInBlock.set(house);
    block.houses.set(house);
    block.flags |= 1;
  } else {
    // The walk stops at the first house the new one goes before, or comes round to head when there
    // is none. Both cases link the new house between q and its predecessor, and the block keeps
    // pointing at head.
    HOUSE* q = head;
    do {
      if (GoesBefore(house, q)) break;
      q = q->nextInBlock.get();
    } while (q != head);
    HOUSE* before = q->prevInBlock.get();
    house->nextInBlock.set(q);
    house->prevInBlock.set(before);
    before->nextInBlock.set(house);
    q->prevInBlock.set(house);
  }

  ++block.housesPerTeam[house->owner];
  // The four public types map to 0..3; other types fall outside that range and are not counted
  // here.
  const int32_t pub = house->type - kFirstPublicType;
  if (pub >= 0 && pub < kPublicTypes) ++block.publicCounts[pub];
  if (Flags[kFlagFirstHousePlaced] == 0 && house->owner == MyTeam && GameTime > 0)
    Flags[kFlagFirstHousePlaced] = -1;
}
