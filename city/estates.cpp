/*
 * Turns a house block into a team's estate and keeps the books on it. ClaimEstate charges the
 * price and calls PaintEstate, which books the owner through SetEstateOwner, resets the ground,
 * clears the overlay and lays the fence one tile inside the border ring. The claim then sets
 * borderState and pavingCount, from which the ring's worker starts. HBlkList, TeamData and the map
 * arrays, indexed y * MapWidth + x, are the shared state. PaintEstate refuses an owned block, so
 * the owner must not be booked before it runs.
 */
#include "city/estates.h"
#include "world/local_events.h"
#include "city/maps.h"

#include "city/game_state.h"
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/spfx_types.h"
#include "platform/text.h"
#include "city/figures.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/team_data.h"


namespace {

constexpr int32_t kSpendEstate = kSpendEstates;
constexpr int32_t kCollapseSound = 36;
constexpr int32_t kCollapseSoundMode = 0x8000;
constexpr uint32_t kSpriteOfRow = 0x8000000u;

bool ValidBlock(int32_t block) { return HBlkList && block >= 0 && block < NumHBlks; }
bool ValidTeam(int32_t team) { return team >= 0 && team < kTeamCount; }

// Neither accessor checks the map bounds; the callers pass tiles from a block's rectangle.
uint16_t& Overlay(int32_t x, int32_t y) { return SpfxMap[y * MapWidth + x]; }
uint8_t& Flag(int32_t x, int32_t y) { return MapFlags[y * MapWidth + x]; }

// An object of the overlay falls in on itself, with dust along its width and depth.
void CollapseObject(int32_t value, int32_t x, int32_t y) {
  // The row is not checked here, so the caller must have tested value / 5 against kSpfxRows.
  const SpfxType& row = SpfxTypes[static_cast<size_t>(value / 5)];
  OPPN* rec = NewAnimOppnAtTile(x, y, SeqEntryRef(SE_seqCollapse));
  if (!rec) return;
  rec->frameno = static_cast<uint32_t>(row.sprite) + kSpriteOfRow;
  rec->zadjust = 8;
  // The remainder is the team colour: 63 is row 12 in colour 3.
  rec->teamremap = value % 5;
  RunProgram(rec);
  ResortOppn(rec);
  ThrowDust(x, y, row.width, row.depth);
}

}  // namespace

bool IsFenceValue(int32_t value) {
  if (value <= 0 || value >= kOverlayHouse) return false;
  const int32_t row = value / 5;
  if (row <= 0 || row >= kSpfxRows) return false;
  const int32_t code = SpfxTypes[static_cast<size_t>(row)].code;
  // Pieces are known by a range of codes that excludes its upper end; posts are looked up by their
  // row below.
  if (code >= kFenceCodeFirst && code < FenceCode(kFenceTypeCount)) return true;
  for (const FenceType& fence : FENCES)
    if (fence.postIndex == row) return true;
  return false;
}

// The team is the variant within the row's five values, so it must stay in 0..4: row 40 for team 2
// gives 202. A higher team would spill into the next row.
int32_t EstateFencePiece(int32_t team) { return team + 5 * FENCES[kFenceElectric].pieceIndex; }
int32_t EstateFencePost(int32_t team) { return team + 5 * FENCES[kFenceElectric].postIndex; }

void ThrowDust(int32_t x, int32_t y, int32_t width, int32_t depth) {
  // The object's own tile gets no puff, and its size extends towards smaller x and y. A width of 3
  // puts puffs at x - 1 and x - 2 with zadjust -4 and -12; a width of 1 gives none.
  for (int32_t i = 1; i < width; ++i)
    if (OPPN* puff = NewAnimOppnAtTile(x - i, y, SeqEntryRef(SE_seqDustPuff)))
      puff->zadjust = 4 - 8 * i;
  for (int32_t i = 1; i < depth; ++i)
    if (OPPN* puff = NewAnimOppnAtTile(x, y - i, SeqEntryRef(SE_seqDustPuff))) {
      puff->zadjust = 4 - 8 * i;
      puff->direction = 1;
    }
}

void ClaimEstate(int32_t team, int32_t block) {
  if (!ValidBlock(block) || !ValidTeam(team)) return;
  HBlk& b = HBlkList[block];
  // This test stands before the payment, so a block that is already owned costs nothing.
  if (b.owner >= 0) return;
  SpendAnyway(b.price, team, kSpendEstate);
  PaintEstate(block, team, 1);
  TeamRecord& t = TeamData[team];
  // The count of claims stops at zero, and a team without one can still buy.
  if (t.estateClaims != 0) --t.estateClaims;
  // RunPaver passes over blocks in state 0, so this starts the ring at its first cell. A border
  // already begun or paved keeps its progress.
  if (b.borderState == 0) {
    b.borderState = 1;
    b.pavingCount = 0;
  }
  if (team == MyTeam) StatusTextId(kEstateClaimedText);
}

void SetEstateOwner(int32_t block, int32_t team) {
  if (!ValidBlock(block) || !ValidTeam(team)) return;
  HBlk& b = HBlkList[block];
  // Booking the same owner again would count the block twice.
  if (b.owner == team) return;
  // A negative owner means nobody, so there is no team to take the area from.
  if (b.owner >= 0) {
    TeamData[b.owner].estateArea -= b.area;
    TeamData[b.owner].estates -= 1;
  }
  TeamData[team].estateArea += b.area;
  TeamData[team].estates += 1;
  b.owner = team;
}

void PaintEstate(int32_t block, int32_t team, int32_t live) {
  if (!ValidBlock(block) || !ValidTeam(team)) return;
  HBlk& b = HBlkList[block];
  if (b.owner >= 0) return;
  SetEstateOwner(block, team);
  const HBlkRect r = b.rect;
  const uint16_t* ground = BrushPointers ? BrushPointers[kBrushEstate] : nullptr;
  // The interior leaves out the ring on all four sides: a rectangle of 10..14 has interior tiles
  // 11..13.
  for (int32_t y = r.y0 + 1; y < r.y1; ++y)
    for (int32_t x = r.x0 + 1; x < r.x1; ++x) {
      // The flags are assigned, not added, so whatever the tile was marked with before is gone.
      Flag(x, y) = kMapBuildable;
      if (ground) MapTiles[y * MapWidth + x] = BrushTileAt(ground, x, y);
    }
  if (live) {
    ClearRectOfOppns(r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1);
    MapDirty = 1;
  }
  bool collapsed = false;
  for (int32_t y = r.y0 + 1; y < r.y1; ++y)
    for (int32_t x = r.x0 + 1; x < r.x1; ++x) {
      uint16_t& cell = Overlay(x, y);
      // In play, ordinary objects collapse in view; house values and cells of a level being built
      // are cleared without an effect.
      if (live && cell > 0 && cell < kOverlayHouse && cell / 5 < kSpfxRows) {
        CollapseObject(cell, x, y);
        collapsed = true;
      }
      cell = 0;
    }
  // One sound serves the whole block, however many objects fell.
  if (collapsed) PlaySfx(kCollapseSound, kCollapseSoundMode);

  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      if (x > r.x0 && x < r.x1 && y > r.y0 && y < r.y1) continue;
      Flag(x, y) = kMapFree;
      uint16_t& cell = Overlay(x, y);
      // The ring keeps values from kOverlayHouse up and rows marked keptOnBorder. A value beyond
      // the table is cleared.
      if (cell > 0 && cell < kOverlayHouse &&
          !(cell / 5 < kSpfxRows && SpfxTypes[static_cast<size_t>(cell / 5)].keptOnBorder))
        cell = 0;
    }

  // The fence must follow the clearing of the overlay, which would wipe it out again. Both right
  // corners get a post, both left corners a plain piece.
  const int32_t piece = EstateFencePiece(team);
  const int32_t post = EstateFencePost(team);
  SetTileObject(post, r.x1 - 1, r.y1 - 1, live);
  SetTileObject(post, r.x1 - 1, r.y0 + 1, live);
  SetTileObject(piece, r.x0 + 1, r.y1 - 1, live);
  SetTileObject(piece, r.x0 + 1, r.y0 + 1, live);
  for (int32_t x = r.x0 + 2; x <= r.x1 - 2; ++x) {
    // Whole steps of five change the row and keep the team. Rows 1 and 2 after the base piece
    // serve the runs along x, rows 3 and 4 those along y, each picked at random.
    SetTileObject(piece + 5 * (1 + static_cast<int32_t>(SyncRandom(2))), x, r.y0 + 1, live);
    SetTileObject(piece + 5 * (1 + static_cast<int32_t>(SyncRandom(2))), x, r.y1 - 1, live);
  }
  for (int32_t y = r.y0 + 2; y <= r.y1 - 2; ++y) {
    SetTileObject(piece + 5 * (3 + static_cast<int32_t>(SyncRandom(2))), r.x0 + 1, y, live);
    SetTileObject(piece + 5 * (3 + static_cast<int32_t>(SyncRandom(2))), r.x1 - 1, y, live);
  }
}

void DisableEstate(int32_t block) {
  if (!ValidBlock(block)) return;
  const HBlkRect& r = HBlkList[block].rect;
  for (int32_t y = r.y0 + 1; y < r.y1; ++y)
    for (int32_t x = r.x0 + 1; x < r.x1; ++x) Flag(x, y) = 0;
}

// The point must lie inside, so that the four distances are not negative. On a tie the order is
// larger y, larger x, smaller y, smaller x. The step is the next multiple of 16 above the
// distance: 0 and 15 both give 16, and 20 gives 32. That takes the point past the edge and keeps
// its offset within a tile.
void NearestRectEdge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t* px, int32_t* py) {
  const int32_t dx1 = x1 - *px, dy1 = y1 - *py, dy0 = *py - y0, dx0 = *px - x0;
  int32_t* axis = py;
  int32_t sign = 1;
  int32_t distance = dy1;
  if (dy1 > dx1) {
    axis = px;
    distance = dx1;
  }
  if (dy0 < distance) {
    axis = py;
    sign = -1;
    distance = dy0;
  }
  if (dx0 < distance) {
    axis = px;
    sign = -1;
    distance = dx0;
  }
  *axis += sign * ((distance + 16) & ~15);
}

void ClearRectOfOppns(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (x1 < x0 || y1 < y0 || !OppnList) return;
  // Inclusive tiles become inclusive map units: tile 5 covers 80 to 95.
  const int32_t mx0 = 16 * x0, my0 = 16 * y0, mx1 = 16 * x1 + 15, my1 = 16 * y1 + 15;
  auto inside = [&](int32_t x, int32_t y) { return x >= mx0 && x <= mx1 && y >= my0 && y <= my1; };
  auto moveOut = [&](OPPN* rec, int32_t& x, int32_t& y) {
    if (!inside(x, y)) return;
    NearestRectEdge(mx0, my0, mx1, my1, &x, &y);
    rec->sqf_destmoved = 1;
  };
  // The walk leaves out the first and last entries of the list, which serve only as its ends.
  for (OPPN* rec = OppnList->next.get(); rec && rec->next; rec = rec->next.get()) {
    if (inside(rec->xpos, rec->ypos)) {
      NearestRectEdge(mx0, my0, mx1, my1, &rec->xpos, &rec->ypos);
      // The tile position has to follow the map position just changed.
      rec->blkxpos = rec->xpos / 16;
      rec->blkypos = rec->ypos / 16;
    }
    // Destinations move as well, or a character pushed out would walk straight back in. The mark
    // set by moveOut tells RunPaver that its worker did not reach the cell it was sent to.
    moveOut(rec, rec->DestnX, rec->DestnY);
    moveOut(rec, rec->saDestX, rec->saDestY);
    if (rec->sqf_interrupted) moveOut(rec, rec->savDestnX, rec->savDestnY);
  }
}

void EstateCentre(int32_t block, int32_t* x, int32_t* y) {
  if (!ValidBlock(block)) {
    *x = *y = 0;
    return;
  }
  const HBlkRect& r = HBlkList[block].rect;
  *x = (r.x0 + r.x1) / 2;
  *y = (r.y0 + r.y1) / 2;
}

void CentreViewOnEstate(int32_t block) {
  if (!ValidBlock(block)) return;
  int32_t x, y;
  EstateCentre(block, &x, &y);
  PostLocalEvent({LocalEventKind::kSetViewOrigin, x, y, -1});
}

int32_t EstateBuiltPercent(int32_t team) {
  if (!ValidTeam(team) || !HBlkList) return 0;
  const int64_t area = TeamData[team].estateArea;
  if (area <= 0) return 0;
  int64_t built = 0;
  for (int32_t b = 0; b < NumHBlks; ++b) {
    if (HBlkList[b].owner != team) continue;
    // The houses of a block may be linked in a ring, so the walk ends at the first house again or
    // at a null link.
    HOUSE* first = HBlkList[b].houses.get();
    HOUSE* h = first;
    while (h) {
      // plotW1 and plotD1 are one less than the size: 2 and 1 stand for 3 by 2 tiles, an area of
      // 6.
      built += static_cast<int64_t>(h->plotW1 + 1) * (h->plotD1 + 1);
      h = h->nextInBlock.get();
      if (h == first) break;
    }
  }
  // The product is taken in 64 bits and the result rounds down: 60 tiles of 144 give 41.
  return static_cast<int32_t>(built * 100 / area);
}
