// The braziers' territory: each brazier's radius grows towards a limit set by its distance from
// its team's headquarters and from its stronger neighbours, and the grid records per cell the
// team holding it and how strongly.
#include "behaviour/territory.h"

#include <algorithm>
#include <cstdlib>

#include "platform/balance.h"
#include "platform/screen_buffers.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"

// Grows and shrinks the braziers' radii and paints them into a grid whose cells hold team * 4 +
// strength, zero counting as free. UpdateTerritory computes the limits, lets ChainLimits spread
// them between braziers of a team, then moves each radius; if this flag is set by then,
// BuildTerritory clears it, wipes the ground around the braziers and marks it afresh. Marking also
// yields the contact distances, which hold back the radii at the next update. The field sqf_update
// serves first as the chain's work mark and then as the redraw mark.
int32_t TerritoryChanged = 0;

namespace {

constexpr uint32_t kHeldOrTaken = 0x80;
constexpr uint32_t kSettling = OF2_SETTLING;
constexpr int32_t kReach = kTerritoryReach;
constexpr int32_t kFullLimitWithin = 12;  // blocks from the anchor at which the limit is 10
constexpr int32_t kAnchorBack = 2;        // the anchor lies two blocks behind the front corner

int32_t Clamp(int32_t v) { return std::clamp(v, 0, kMaxTerritoryRadius); }

int32_t GridPitch() { return MapWidth + 2 * kControlBorder; }

// The grid index of block (bx, by), or -1 off the grid.
int32_t CellIndex(int32_t bx, int32_t by) {
  // Blocks up to kControlBorder outside the map still have cells, so the offset is added before
  // the range test.
  const int32_t gx = bx + kControlBorder, gy = by + kControlBorder;
  if (gx < 0 || gy < 0 || gx >= GridPitch() || gy >= MapHeight + 2 * kControlBorder) return -1;
  return gy * GridPitch() + gx;
}

bool Marks(const OPPN* b) { return b->teamno >= 0 && b->teamno < kTeamCount; }

template <typename Fn>
void EachBrazier(Fn fn) {
  if (!OppnList) return;
  uint32_t guard = 0;
  // The list's last node, the one without a successor, is not visited. The guard ends the walk
  // after kOppnSlots steps even if the links form a ring.
  for (OPPN* b = OppnList->nextbrazier.get(); b && b->nextbrazier && guard < kOppnSlots;
       b = b->nextbrazier.get(), ++guard)
    fn(b);
}

// The larger axis counts, and the division drops part blocks: a gap of 31 units is 1 block.
int32_t BlockDistance(int32_t dx, int32_t dy) { return std::max(std::abs(dx), std::abs(dy)) / 16; }

// Step 3: a changed brazier raises the limits of its team's weaker braziers around it, until a
// pass raises none.
void ChainLimits() {
  // Limits only rise here and stop at kMaxTerritoryRadius, so the passes come to an end.
  for (bool raised = true; raised;) {
    raised = false;
    EachBrazier([&](OPPN* a) {
      if (!a->sqf_update || (a->flags2 & (kHeldOrTaken | kSettling))) return;
      const int32_t radius = a->taskcount;
      EachBrazier([&](OPPN* c) {
        if (c == a || c->teamno != a->teamno || c->stopRange >= kMaxTerritoryRadius) return;
        const int32_t d = BlockDistance(c->xpos - a->xpos, c->ypos - a->ypos);
        if (d >= radius + kReach + 1) return;
        // With radius 3, a brazier up to 4 blocks away gets the full limit of 10, one at 6 gets 8,
        // and one at 13, the farthest considered, gets 1.
        const int32_t r = d <= radius + 1 ? kMaxTerritoryRadius : kMaxTerritoryRadius - (d - 1 - radius);
        if (r <= c->stopRange) return;
        c->stopRange = r;
        // Makes the raised brazier a source in its turn, so the effect can travel along a chain.
        c->sqf_update = 1;
        raised = true;
      });
    });
  }
}

void RedrawAround(const OPPN* b) {
  if (!MapTiles || !WorkBuffer) return;
  const int32_t bx = b->xpos >> 4, by = b->ypos >> 4;
  for (int32_t y = std::max(by - kReach, 0); y <= std::min(by + kReach, MapHeight - 1); ++y)
    for (int32_t x = std::max(bx - kReach, 0); x <= std::min(bx + kReach, MapWidth - 1); ++x)
      RedrawMapBlock(MapTiles[y * MapWidth + x], x, y, 1, 0);
}

}  // namespace

int32_t TerritoryStrength(int32_t radius, int32_t distance) {
  // Radius 4 starts at 6: distances 0 and 1 give strength 3, then 2, 1 and 0 follow at 2, 3 and 4,
  // and 5 is out of reach.
  const int32_t at = (kMaxTerritoryRadius - Clamp(radius)) + std::max(distance, 0);
  if (at <= 7) return 3;
  if (at <= 10) return 10 - at;
  return kNoTerritory;
}

void MarkTerritory(OPPN* b) {
  b->experience = kMaxTerritoryRadius;
  if (!ControlAreaMap || !Marks(b)) return;
  const int32_t radius = Clamp(b->taskcount);
  const int32_t bx = b->xpos >> 4, by = b->ypos >> 4;
  const int32_t team = b->teamno;
  for (int32_t dy = -kReach; dy <= kReach; ++dy)
    for (int32_t dx = -kReach; dx <= kReach; ++dx) {
      const int32_t d = std::max(std::abs(dx), std::abs(dy));
      const int32_t v = TerritoryStrength(radius, d);
      const int32_t at = CellIndex(bx + dx, by + dy);
      if (v == kNoTerritory || at < 0) continue;
      uint8_t& cell = ControlAreaMap[at];
      // The first team to mark a cell keeps it. For team 2 at strength 3 the byte is 11, from
      // which the shift gives back 2 and the low bits 3.
      if (cell == 0) {
        cell = static_cast<uint8_t>(team * 4 + v);
      } else if (((cell >> 2) & 7) == team) {
        cell = static_cast<uint8_t>(team * 4 + std::max(v, cell & 3));
      } else {
        // The last foreign cell met in scan order sets the contact distance.
        b->experience = d;
      }
    }
}

void BuildTerritory() {
  TerritoryChanged = 0;
  if (!ControlAreaMap) return;
  // All clearing comes before any marking, since the squares overlap and a later wipe would erase
  // a neighbour's fresh marks.
  EachBrazier([](OPPN* b) {
    const int32_t bx = b->xpos >> 4, by = b->ypos >> 4;
    for (int32_t dy = -kReach; dy <= kReach; ++dy)
      for (int32_t dx = -kReach; dx <= kReach; ++dx)
        if (const int32_t at = CellIndex(bx + dx, by + dy); at >= 0) ControlAreaMap[at] = 0;
  });
  EachBrazier([](OPPN* b) {
    // Radius 0 would still give the brazier's own block strength 0, so it is left out.
    if (b->taskcount != 0) MarkTerritory(b);
  });
  if (MapDirty) return;
  EachBrazier([](OPPN* b) {
    if (b->sqf_update) RedrawAround(b);
  });
}

void UpdateTerritory() {
  int32_t anchorX[kTeamCount] = {}, anchorY[kTeamCount] = {};
  for (int32_t t = 0; t < kTeamCount; ++t)
    if (const HOUSE* hq = TeamData ? TeamData[t].hq.get() : nullptr) {
      anchorX[t] = (hq->x - kAnchorBack) * 16;
      anchorY[t] = (hq->y - kAnchorBack) * 16;
    }

  bool limited = false;
  EachBrazier([&](OPPN* b) {
    b->taskcount = Clamp(b->taskcount);
    b->experience = Clamp(b->experience);
    // A brazier without a valid team is measured from team 0's anchor; a team without headquarters
    // has its anchor at the map origin.
    const int32_t t = Marks(b) ? b->teamno : 0;
    const int32_t d = BlockDistance(b->xpos - anchorX[t], b->ypos - anchorY[t]);
    // At 15 blocks the limit is 7, and from 22 blocks on it is 0.
    const int32_t limit = d <= kFullLimitWithin ? kMaxTerritoryRadius : Clamp(kMaxTerritoryRadius - (d - kFullLimitWithin));
    b->stopRange = limit;
    b->sqf_update = limit != 0;
    limited |= limit != 0;
  });
  if (limited) ChainLimits();

  EachBrazier([](OPPN* b) {
    // From here the mark means that the radius changed, which BuildTerritory uses to choose what
    // to redraw.
    b->sqf_update = 0;
    const int32_t r = b->taskcount;
    int32_t next = r;
    if ((b->flags2 & kHeldOrTaken) || b->htk <= 0) {
      if (r > 0) next = r - 1;
    } else if (!(b->flags2 & kSettling)) {
      if (r < b->experience && r < b->stopRange) {
        next = r + 1;
      } else {
        // Each bound exceeded costs one block: radius 6 with limit 4 and contact 5 drops to 4. A
        // radius equal to the lower bound stays.
        if (r > b->stopRange) --next;
        if (r > b->experience) --next;
      }
    }
    next = Clamp(next);
    if (next != r) {
      b->taskcount = next;
      b->sqf_update = 1;
      TerritoryChanged = 1;
    }
  });
  if (TerritoryChanged) BuildTerritory();
}
