// MoveTowardsDestn and AtDestination: one walking step by local choices (the final approach,
// site walking, road walking along kerbs and lanes, the stuck search) and the arrival test.
#include <cstdlib>

#include "behaviour/house_places.h"
#include "behaviour/person_internal.h"
#include "behaviour/subactions.h"
#include "behaviour/walking.h"
#include "platform/saturate.h"
#include "world/objects.h"

namespace {

constexpr uint8_t kMapLane = 0x40;
constexpr uint8_t kRoadBits = kMapOpen | kMapBorder;
constexpr uint8_t kRoadValue = kMapOpen | kMapBorder | kMapFree | kMapLane;
constexpr uint32_t kTurnRight = 0x02;  // flags2: the turn memory on lanes
constexpr uint32_t kTurnLeft = 0x04;
constexpr uint32_t kTurnMemory = kTurnRight | kTurnLeft;
constexpr uint32_t kExactArrival = 0x08;  // flags2
constexpr int32_t kStuckSearch = 32;
constexpr int32_t kNone = 5;
constexpr int32_t kArrivalWindow = 16;

int32_t Reverse(int32_t d) { return d < 4 ? d ^ 2 : kNone; }

// A block for road walking: its flags & 0x53, or 0 on building ground or off the map.
uint8_t RoadValue(int32_t bx, int32_t by) {
  uint8_t f = BlockFlags(bx, by);
  return (f & kMapBuildable) ? 0 : static_cast<uint8_t>(f & kRoadValue);
}
bool IsRoad(int32_t bx, int32_t by) { return RoadValue(bx, by) & kRoadBits; }
bool IsFree(int32_t bx, int32_t by) { return BlockFlags(bx, by) & kMapFree; }

// The walker's block, its leg goal's, and the four choices the leg suggests.
struct Choice {
  int32_t bx, by;
  int32_t cur, rev;
  int32_t p, s;       // primary and secondary direction
  int32_t lng, sht;   // block distances along them
  bool aligned;
  int32_t ddx, ddy;
  uint8_t C;          // road value of the own block
  uint8_t N[4];       // and of the neighbours
};

bool Open(const Choice& c, int32_t d) { return d < 4 && c.N[d] != 0; }
bool Kerb(const Choice& c, int32_t d) { return d < 4 && (c.N[d] & kMapBorder); }
bool Lane(const Choice& c, int32_t d) { return d < 4 && (c.N[d] & kMapLane); }

Choice Survey(const OPPN* p) {
  Choice c{};
  c.bx = p->xpos >> 4;
  c.by = p->ypos >> 4;
  c.cur = p->direction >= 0 && p->direction <= kNone ? p->direction : kNone;
  c.rev = Reverse(c.cur);
  c.ddx = (p->saDestX >> 4) - c.bx;
  c.ddy = (p->saDestY >> 4) - c.by;
  if (std::abs(c.ddx) <= std::abs(c.ddy)) {
    c.lng = std::abs(c.ddy);
    c.sht = std::abs(c.ddx);
    c.p = c.ddy > 0 ? 1 : 3;
    c.aligned = c.ddx == 0;
    c.s = c.ddx > 0 ? 0 : c.ddx < 0 ? 2 : (c.rev == 2 ? 2 : 0);
  } else {
    c.lng = std::abs(c.ddx);
    c.sht = std::abs(c.ddy);
    c.p = c.ddx > 0 ? 0 : 2;
    c.aligned = c.ddy == 0;
    c.s = c.ddy > 0 ? 1 : c.ddy < 0 ? 3 : (c.rev == 3 ? 3 : 1);
  }
  c.C = RoadValue(c.bx, c.by);
  for (int32_t d = 0; d < 4; ++d) c.N[d] = RoadValue(c.bx + kFacingDx[d], c.by + kFacingDy[d]);
  return c;
}

int32_t FirstOpen(const Choice& c, std::initializer_list<int32_t> order,
                  bool (*open)(const Choice&, int32_t)) {
  for (int32_t d : order)
    if (open(c, d)) return d;
  return kNone;
}

// Site walking: open means free of objects; standing still counts as open.
bool SiteOpen(const OPPN* p, int32_t d) {
  return d == kNone || (d < 4 && IsFree((p->xpos >> 4) + kFacingDx[d], (p->ypos >> 4) + kFacingDy[d]));
}

int32_t ChooseOnSite(const OPPN* w, const Choice& c) {
  auto open = [w](int32_t d) { return SiteOpen(w, d); };
  int32_t cur = c.cur;
  int32_t rp = c.p ^ 2, rs = c.s ^ 2;
  if (cur == rp && open(c.s))
    cur = c.s;
  else if (cur == rs && open(c.p))
    cur = c.p;
  if (!open(cur)) {
    if (cur == rp && open(c.s))
      cur = c.s;
    else if (cur == rs && open(c.p))
      cur = c.p;
    else
      cur = kNone;
  }
  if (cur != kNone) return cur;
  if (c.p != c.rev && open(c.p)) return c.p;
  for (int32_t d : {c.s, c.s ^ 2, c.p ^ 2, c.p})
    if (open(d)) return d;
  return kNone;
}

// The 0-based index of the last of up to `n` road blocks along `d` from the walker whose
// neighbour towards `side` is road.
int32_t LastTurnable(const Choice& c, int32_t d, int32_t n, int32_t side) {
  int32_t last = 0;
  for (int32_t j = 0; j < n; ++j) {
    int32_t x = c.bx + j * kFacingDx[d], y = c.by + j * kFacingDy[d];
    if (!IsRoad(x, y)) break;
    if (IsRoad(x + kFacingDx[side], y + kFacingDy[side])) last = j;
  }
  return last;
}

// Every block free on the path from the walker (its own block not counted): `n1` along d1, then
// `n2` along d2.
bool PathFree(const Choice& c, int32_t d1, int32_t n1, int32_t d2, int32_t n2) {
  int32_t x = c.bx, y = c.by;
  for (int32_t i = 0; i < n1; ++i) {
    x += kFacingDx[d1];
    y += kFacingDy[d1];
    if (!IsFree(x, y)) return false;
  }
  for (int32_t i = 0; i < n2; ++i) {
    x += kFacingDx[d2];
    y += kFacingDy[d2];
    if (!IsFree(x, y)) return false;
  }
  return true;
}
// The `n` blocks along d from the walker's own block on are free.
bool RunFree(const Choice& c, int32_t d, int32_t n) {
  for (int32_t j = 0; j < n; ++j)
    if (!IsFree(c.bx + j * kFacingDx[d], c.by + j * kFacingDy[d])) return false;
  return true;
}

// The stuck choices of road walking.
int32_t Stuck(const Choice& c) {
  const int32_t p = c.p, s = c.s;
  if (Open(c, p) && Open(c, s) && !Kerb(c, p) && Kerb(c, s) && !c.aligned &&
      RunFree(c, s, c.sht) && RunFree(c, p, c.lng))
    return s;
  if (Open(c, p) && p != c.rev) return p;
  if (Open(c, s) && Open(c, s ^ 2)) {
    int32_t j = 0;
    for (; j <= c.sht; ++j) {
      int32_t x = c.bx + j * kFacingDx[s], y = c.by + j * kFacingDy[s];
      if (!IsRoad(x, y)) return s ^ 2;
      if (IsRoad(x + kFacingDx[p], y + kFacingDy[p])) return s;
    }
    int32_t ax = c.bx + kFacingDx[p], ay = c.by + kFacingDy[p];
    for (int32_t k = 0; k < kStuckSearch; ++k) {
      int32_t far = c.sht + 1 + k;
      if (IsRoad(ax + far * kFacingDx[s], ay + far * kFacingDy[s])) return s;
      if (IsRoad(ax + k * kFacingDx[s ^ 2], ay + k * kFacingDy[s ^ 2])) return s ^ 2;
    }
    return s;
  }
  return FirstOpen(c, {s, s ^ 2, p ^ 2, p}, Open);
}

int32_t ChooseOnRoad(OPPN* w, const Choice& c) {
  const int32_t p = c.p, s = c.s;
  int32_t cur = c.cur;
  const bool kerb = c.C & kMapBorder;
  const bool lane = c.C & kMapLane;
  if (!lane) w->flags2 &= ~kTurnMemory;
  // Corner choice along a kerb: turn where the other way goes on longer.
  if (kerb && Kerb(c, p) && Kerb(c, s) && p != s && (cur == p || cur == s)) {
    int32_t a = LastTurnable(c, p, c.lng, s);
    int32_t b = LastTurnable(c, s, c.sht, p);
    if (cur == p && b > a)
      cur = s;
    else if (cur == s && a > b)
      cur = p;
  }
  // Leaving the kerb for open road: stay on the kerb when the way along it is free.
  if (kerb && Open(c, cur) && !Kerb(c, cur)) {
    int32_t alt = kNone;
    if (Kerb(c, p) && p != c.rev)
      alt = p;
    else if (Kerb(c, s) && s != c.rev && !c.aligned)
      alt = s;
    if (alt != kNone) {
      bool alongY = alt == 1 || alt == 3;
      int32_t first = std::abs(alongY ? c.ddy : c.ddx);
      int32_t second = std::abs(alongY ? c.ddx : c.ddy);
      if (PathFree(c, alt, first, cur, second)) cur = alt;
    }
  }
  // Heading away from the goal.
  if (cur < 4 && (cur == (p ^ 2) || cur == (s ^ 2))) {
    bool sideTurn = true;
    if ((w->flags2 & kTurnMemory) && lane && !c.aligned) {
      int32_t t = (w->flags2 & kTurnRight) ? 1 : -1;
      if (Lane(c, cur)) {
        sideTurn = false;
      } else if (Lane(c, (cur + t) & 3)) {
        cur = (cur + t) & 3;
        sideTurn = false;
      } else if (Lane(c, (cur - t) & 3)) {
        cur = (cur - t) & 3;
        sideTurn = false;
      }
    }
    if (sideTurn) {
      int32_t c2 = cur == (p ^ 2) ? s : p;
      if (Open(c, c2)) cur = c2;
    }
  }
  if (Open(c, cur)) return cur;
  if (cur >= 4) return Stuck(c);
  // Blocked on a lane: turn the remembered way, or pick one and remember it.
  if (lane) {
    if (w->flags2 & kTurnMemory) {
      int32_t t = (w->flags2 & kTurnRight) ? -1 : 1;
      if (Lane(c, (cur + t) & 3)) return (cur + t) & 3;
      if (Lane(c, (cur - t) & 3)) return (cur - t) & 3;
    } else {
      int32_t l = (cur - 1) & 3;
      int32_t first = (cur - 1) & 3, second = (cur + 1) & 3;
      uint32_t firstBit = kTurnRight, secondBit = kTurnLeft;
      if (l != s && l != p) {
        first = (cur + 1) & 3;
        firstBit = kTurnLeft;
        second = (cur - 1) & 3;
        secondBit = kTurnRight;
      }
      if (Lane(c, first)) {
        w->flags2 |= firstBit;
        return first;
      }
      if (Lane(c, second)) {
        w->flags2 |= secondBit;
        return second;
      }
    }
  }
  if (cur == (p ^ 2) && Open(c, s)) return s;
  if (cur == (s ^ 2) && Open(c, p)) return p;
  return Stuck(c);
}

void Step(OPPN* p, int32_t speed) {
  int32_t d = p->direction >= 0 && p->direction <= kNone ? p->direction : kNone;
  p->xpos = SaturatingAdd(p->xpos, int64_t{kFacingDx[d]} * speed);
  p->ypos = SaturatingAdd(p->ypos, int64_t{kFacingDy[d]} * speed);
  p->blkxpos = p->xpos >> 4;
  p->blkypos = p->ypos >> 4;
}

// Lines the walker up with the point in its final approach.
int32_t FinalDirection(int32_t d, int32_t dx, int32_t dy, int32_t speed) {
  if (d == kNone) d = std::abs(dx) < std::abs(dy) ? (dy < 0 ? 3 : 1) : (dx < 0 ? 2 : 0);
  if ((d == 0 && dx < speed) || (d == 2 && dx > -speed)) {
    if (dy > speed - 1)
      d = 1;
    else if (dy < -(speed - 1))
      d = 3;
  } else if ((d == 1 && dy < speed) || (d == 3 && dy > -speed)) {
    if (dx > speed - 1)
      d = 0;
    else if (dx < -(speed - 1))
      d = 2;
  }
  return d;
}

// A record standing still within the arrival window of screen point (sx, sy).
bool StandsAt(const OPPN* r, const OPPN* walker, int32_t sx, int32_t sy) {
  return r != walker && !(r->flags & OF_LOCAL) && r->action > 1 && !(r->flags2 & OF2_HELD) &&
         std::abs(Gap(r->scrnx, sx)) < kArrivalWindow && std::abs(Gap(r->scrny, sy)) < kArrivalWindow;
}

bool ArrivalTaken(const OPPN* p) {
  const int32_t sx = SaturatingSub(p->xpos, p->ypos);
  const int32_t sy = static_cast<int32_t>((int64_t{p->xpos} + p->ypos) >> 1);
  const OPPN* first = p;
  for (const OPPN* r = p->prev.get(); r && r->prev && r->scrny > int64_t{sy} - kArrivalWindow;
       r = r->prev.get())
    first = r;
  for (const OPPN* r = first; r && r->next && (r == p || r->scrny < int64_t{sy} + kArrivalWindow);
       r = r->next.get())
    if (StandsAt(r, p, sx, sy)) return true;
  return false;
}

}  // namespace

int32_t MoveTowardsDestn(OPPN* p) {
  const int32_t speed = p->movespeed > 0 ? p->movespeed : 1;
  const int32_t bx = p->xpos >> 4, by = p->ypos >> 4;
  if (bx == (p->DestnX >> 4) && by == (p->DestnY >> 4)) {
    const int32_t dx = Gap(p->DestnX, p->xpos);
    const int32_t dy = Gap(p->DestnY, p->ypos);
    if (std::abs(dx) < speed && std::abs(dy) < speed) return 1;
    if (p->direction != 4) p->direction = FinalDirection(p->direction, dx, dy, speed);
    Step(p, speed);
    return 0;
  }
  if (++p->count < p->intellicount) {
    Step(p, speed);
    return 0;
  }
  p->count = 0;
  if (bx == (p->saDestX >> 4) && by == (p->saDestY >> 4)) {
    Step(p, speed);
    return 1;
  }
  Choice c = Survey(p);
  p->direction = p->subaction == satMoveSite ? ChooseOnSite(p, c) : ChooseOnRoad(p, c);
  Step(p, speed);
  return 0;
}

int32_t AtDestination(OPPN* p) {
  if ((p->flags2 & kExactArrival) || p->direction == kNone) return 1;
  uint32_t next = NextListWord(p);
  if (next == satIntoHouse || next == satVisitHouse || next == satPickup || next == satDropObject)
    return 1;
  if (!ArrivalTaken(p)) return 1;
  int32_t d = p->direction >= 0 && p->direction < 4 ? p->direction : kNone;
  if (d == kNone) return 1;
  int32_t gx = p->saDestX >> 4, gy = p->saDestY >> 4;
  int32_t nx = gx + kFacingDx[d], ny = gy + kFacingDy[d];
  uint8_t ahead = BlockFlags(nx, ny);
  if (!(ahead & kMapFree) || (ahead & kMapBuildable) != (BlockFlags(gx, gy) & kMapBuildable))
    return 1;
  p->DestnX = p->saDestX = p->saDestX + 16 * kFacingDx[d];
  p->DestnY = p->saDestY = p->saDestY + 16 * kFacingDy[d];
  Step(p, p->movespeed > 0 ? p->movespeed : 1);
  return 0;
}
