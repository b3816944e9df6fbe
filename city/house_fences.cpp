// Laying a plot's fence into the overlay layer: corner posts, pieces, the door's gate (a cordon
// piece while the house is cordoned) and the site sign.
#include "city/house_build.h"

#include "platform/balance.h"
#include "platform/random.h"
#include "world/maps.h"
#include "world/on_screen.h"
#include "world/step_counters.h"

namespace {

// Lays a plot's fence from the house's position, facing and owner. UpdateHouseBlocks writes
// corners, then sides, then the gate around the door and last the site sign, and later writes
// replace earlier ones, so the order counts. Cell values are owner + 5 * piece, which keeps the
// team in the remainder.
constexpr int32_t kHouseCordoned = 0x200;   // flags2
constexpr int32_t kFenceDisturbed = 0x40;   // flags2

void Put(int32_t x, int32_t y, int32_t value) {
  if (!OnMap(x, y)) return;
  SpfxMap[y * MapWidth + x] = static_cast<uint16_t>(value);
  MapFlags[y * MapWidth + x] &= static_cast<uint8_t>(~kMapFenceMark);
}

// Off the map reads as 0, the same as an empty cell.
int32_t At(int32_t x, int32_t y) { return OnMap(x, y) ? SpfxMap[y * MapWidth + x] : 0; }

}  // namespace

void UpdateHouseBlocks(HOUSE* h, int32_t fence) {
  if (fence < 0 || fence >= kFenceTypeCount || h->owner < 0 || h->owner >= kTeamCount ||
      h->type < 0 || h->type >= kHouseTypeCount)
    return;
  const int32_t owner = h->owner;
  const FenceType& f = FENCES[static_cast<size_t>(fence)];
  // For owner 2 and pieceIndex 6 the base is 32, and the side pieces 1 and 2 steps on are 37 and
  // 42, still team 2.
  const int32_t B = owner + 5 * f.pieceIndex;
  const int32_t H = owner + 5 * f.postIndex;
  const int32_t S = owner + 5 * TEAMS[static_cast<size_t>(owner)].signIndex;
  const int32_t C = FENCES[kFenceCordon].pieceIndex;
  const int32_t X = h->plotX, Y = h->plotY, pw = h->plotW1, pd = h->plotD1;
  const int32_t dX = h->doorX, dY = h->doorY;
  const bool odd = (h->facing & 1) != 0;

  h->fence = fence;
  // A G of 0 leaves the gate open; a cordon closes it with the piece that fits the facing.
  const int32_t G = (h->flags2 & kHouseCordoned) ? owner + 5 * (C + (odd ? 1 : 3)) : 0;

  Put(X, Y, H);
  Put(X, Y - pd, H);
  Put(X - pw, Y, B);
  Put(X - pw, Y - pd, B);

  int32_t door = G;
  // Read before the sides are laid. A foreign object in the doorway is kept, but an old cordon
  // piece gives way, so lifting a cordon reopens the door.
  const int32_t held = At(dX, dY);
  if (held != 0 && (held / 5 < C || held / 5 > C + 3)) door = held;

  for (int32_t y : {Y, Y - pd})
    for (int32_t x = X - pw + 1; x <= X - 1; ++x)
      Put(x, y, x == dX && y == dY ? door : B + 5 * (1 + static_cast<int32_t>(SyncRandom(2))));
  for (int32_t x : {X, X - pw})
    for (int32_t y = Y - pd + 1; y <= Y - 1; ++y)
      Put(x, y, x == dX && y == dY ? door : B + 5 * (3 + static_cast<int32_t>(SyncRandom(2))));

  // The gate: the door's neighbours open too when the side is long enough, and posts close it.
  const HouseType& t = HOUSES[static_cast<size_t>(h->type)];
  // e is 1 when the gate spans three tiles. With Y 20, pd 10, depth 4 and dY 15 the gate is y 14
  // to 16, with closing pieces at 13 and 17. A tile next to a corner gets G instead, as the corner
  // already closes it.
  int32_t e = 0;
  if (!odd) {
    if (t.depth + 5 < pd && Y - pd + 1 < dY && dY < Y - 1) {
      e = 1;
      Put(dX, dY - 1, G);
      Put(dX, dY + 1, G);
    }
    if (const int32_t y = dY + 1 + e; y < Y) Put(dX, y, y == Y - 1 ? G : B);
    if (const int32_t y = dY - 1 - e; y > Y - pd) Put(dX, y, y == Y - pd + 1 ? G : B);
  } else {
    if (t.width + 5 < pw && X - pw + 1 < dX && dX < X - 1) {
      e = 1;
      Put(dX - 1, dY, G);
      Put(dX + 1, dY, G);
    }
    if (const int32_t x = dX + 1 + e; x < X) Put(x, dY, x == X - 1 ? G : B);
    if (const int32_t x = dX - 1 - e; x > X - pw) Put(x, dY, x == X - pw + 1 ? G : H);
  }

  if (fence == kFenceSite) {
    // The sign stands beyond the closing piece, one tile further if there is room, and on the
    // other side of the door when the high side is too short. In the example above s is 3 and the
    // sign lands at y 18.
    int32_t s = e + 2;
    if (!odd) {
      if (dY + s < Y - 1) {
        if (dY + s + 1 < Y - 1) s = e + 3;
        Put(dX, dY + s, S + 5);
      } else {
        if (dY - s > Y - pd + 1) s = e + 3;
        Put(dX, dY - s, S + 5);
      }
    } else {
      if (dX + s < X - 1) {
        if (dX + s + 1 < X - 1) s = e + 3;
        Put(dX + s, dY, S);
      } else {
        if (dX - s > X - pw + 1) s = e + 3;
        Put(dX - s, dY, S);
      }
    }
  }

  h->lastWaterproof = GameTime;
  h->flags2 &= ~kFenceDisturbed;
  CheckHouseOnScreen(h);
}
