// PlaceNearHouse: the walk along a plot's fence to the next intact panel, to stand beside it or
// to break or cordon it.
#include "behaviour/callbacks.h"
#include "behaviour/house_places.h"
#include "behaviour/person_internal.h"
#include "platform/game_globals.h"
#include "platform/random.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/on_screen.h"
#include "world/script_image.h"

namespace {

constexpr uint32_t OF_CORDONS = 0x8000;  // Workers and Fixers cordon, others break
constexpr int32_t kFenceDisturbed = 0x40;  // HOUSE flags2
constexpr int32_t kMarkerFence = 3;

struct PlotRect {
  int32_t x0, y0, x1, y1;
  bool Holds(int32_t x, int32_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

bool StandingPiece(int32_t x, int32_t y) {
  return OnMap(x, y) && !(BlockFlags(x, y) & kMapFenceMark) && SpfxMap &&
         SpfxMap[y * MapWidth + x] != 0;
}

// The beside-the-piece coordinate on one axis: one step in from the near or far side.
int32_t Beside(int32_t t, int32_t low, int32_t high) {
  if (t == low) return 16 * t + 18;
  if (t == high) return 16 * t - 3;
  return 16 * t + 8;
}

}  // namespace

int32_t PlaceNearHouse(OPPN* p, HOUSE* house, FenceCell* cell) {
  CheckNotNull(p, house, "house in PlaceNearHouse");
  bool cordon = (p->flags & OF_CORDONS) != 0;
  if (cordon && house->owner == p->teamno) return 0;
  const PlotRect plot{house->plotX - house->plotW1, house->plotY - house->plotD1, house->plotX,
                      house->plotY};
  const int32_t border = 2 * (house->plotW1 + house->plotD1);
  int32_t tx = house->doorX;
  int32_t ty = house->doorY;
  int32_t d = (house->facing + 1) & 3;
  bool found = false;
  // A door off the plot never steps inside: four turns in a row end the walk.
  for (int32_t count = 0, turns = 0; count < border && turns < 4;) {
    int32_t nx = tx + kFacingDx[d];
    int32_t ny = ty + kFacingDy[d];
    if (!plot.Holds(nx, ny)) {
      d = (d + 1) & 3;
      ++turns;
      continue;
    }
    turns = 0;
    tx = nx;
    ty = ny;
    if (++count >= border) break;
    if (StandingPiece(tx, ty)) {
      found = true;
      break;
    }
  }
  p->taskcount = (d - 1) & 3;
  if (!found) return 0;
  if (!cell) {
    p->destSite.set(house);
    p->DestnX = Beside(tx, plot.x0, plot.x1);
    p->DestnY = Beside(ty, plot.y0, plot.y1);
    return 1;
  }
  cell->x = tx;
  cell->y = ty;
  MapFlags[ty * MapWidth + tx] |= kMapFenceMark;
  bool sideX = tx == plot.x0 || tx == plot.x1;
  bool sideY = ty == plot.y0 || ty == plot.y1;
  int32_t piece = FENCES[cordon ? kFenceCordon : kFenceBroken].pieceIndex;
  if (sideX && sideY)
    piece += 0;
  else if (sideX)
    piece += 3 + static_cast<int32_t>(SyncRandom(2));
  else
    piece += 1 + static_cast<int32_t>(SyncRandom(2));
  int32_t colour = cordon ? p->teamno : house->owner;
  SpfxMap[ty * MapWidth + tx] = static_cast<uint16_t>(piece * 5 + colour);
  NewAnimOppnAtTile(tx, ty, SeqEntryRef(SE_seqFenceStrike));
  if (house->owner == MyTeam && CityCalls.setMapMarker)
    CityCalls.setMapMarker(house->x, house->y, kMarkerFence);
  house->flags2 |= kFenceDisturbed;
  CheckTileOnScreen(tx, ty);
  return 1;
}
