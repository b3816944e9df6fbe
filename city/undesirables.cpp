// Undesirables out of their abodes: the abodes' timers, sending one out (Hoods as a group of
// five), the Council's own sent against a house, and the announcement of an action.
#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "city/complaints.h"
#include "city/entering.h"
#include "city/level_tables.h"
#include "city/people.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "world/houses.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

// 0 until the action's first announcement. Once set, it ends the action's clips when DisplayAnims
// is 1, and its messages in the demo.
uint8_t UndesActionSeen[kUndesActionCount] = {};

namespace {

constexpr int32_t kHoodsInGroup = 5;
constexpr int32_t kFollowerReach = 30;
constexpr int32_t kAnnounced = 0x800;        // actioncode: announced
constexpr int32_t kCameBack2 = 0x1;          // abode flags2: its undesirable has come back
constexpr int32_t kInvisibleDays = 300;
constexpr int32_t kClipStyle = 3;
constexpr int32_t kSenderStyle = 27, kVictimStyle = 78;

bool ValidAction(int32_t action) { return action >= 0 && action < kUndesActionCount; }

const UndesType* UndesRowOf(const HOUSE* abode) {
  if (abode->type < 0 || abode->type >= kHouseTypeCount) return nullptr;
  const int32_t row = HOUSES[static_cast<size_t>(abode->type)].undesirable;
  return row >= 0 && row < kUndesTypeCount ? &UNDESIRABLES[static_cast<size_t>(row)] : nullptr;
}

int32_t CharTypeOfAction(int32_t action) {
  const int32_t kind = UNDESACTIONS[static_cast<size_t>(action)].undesKind;
  return kind >= 0 && kind < kUndesTypeCount ? UNDESIRABLES[static_cast<size_t>(kind)].charType : -1;
}

// A person of `type` for `team` at (x, y), inside `site`.
OPPN* Inside(int32_t team, int32_t type, int32_t x, int32_t y, HOUSE* site) {
  OPPN* o = CreateOppn(team, type, x, y);
  o->sqf_inhouse = 1;
  o->currSite.set(site);
  if (team >= 0 && team < 5 && site->presence[team] < 255) ++site->presence[team];
  return o;
}

// The four Hoods that follow `leader` out of `site`, each from (x, y).
void AddFollowers(OPPN* leader, HOUSE* site, HOUSE* owner, int32_t x, int32_t y) {
  // The leader is its own leader. The worker links then chain it to the followers in order of
  // creation.
  leader->leader.set(leader);
  OPPN* last = leader;
  for (int32_t i = 1; i < kHoodsInGroup; ++i) {
    OPPN* f = Inside(leader->teamno, kCharHoods, x, y, site);
    if (owner) f->owner.set(owner);
    int32_t radius = kFollowerReach;
    PickDestinationNear(f, nullptr, x, y, &radius, 1);
    StartTask(f, 0, ListFollowLeader);
    // Copied here, so both callers set the leader's actioncode before they call.
    f->actioncode = leader->actioncode;
    f->destSite.set(site);
    f->leader.set(leader);
    last->worker.set(f);
    last = f;
  }
  UnlinkOppnBoth(leader);
  LinkOppnBoth(OppnList, leader);
}

}  // namespace

// Creates a Council person inside its headquarters and starts the action's main list at once, with
// `house` as the target. Null when there is no headquarters, or when the action or its character
// type is out of range.
OPPN* StartUndesAction(int32_t action, HOUSE* house) {
  HOUSE* hq = TeamData ? TeamData[kTeamCouncil].hq.get() : nullptr;
  if (!hq || !ValidAction(action)) return nullptr;
  const int32_t type = CharTypeOfAction(action);
  if (type < 0 || type >= kCharTypeCount) return nullptr;
  int32_t x = 0, y = 0;
  GetDoorPointRandom(hq, 0, &x, &y);
  OPPN* u = Inside(kTeamCouncil, type, x, y, hq);
  const UndesAction& row = UNDESACTIONS[static_cast<size_t>(action)];
  StartTask(u, row.actionTask, UndesActionLists[static_cast<size_t>(action)].main);
  u->actioncode = action;
  u->targetSite.set(house);
  if (type == kCharHoods) AddFollowers(u, hq, nullptr, x, y);
  return u;
}

// The character type comes from the abode's row, while the action only picks the task and the move
// list. The person takes the abode's owner and name.
OPPN* SendOutUndesirables(HOUSE* abode, int32_t action) {
  const UndesType* row = abode ? UndesRowOf(abode) : nullptr;
  if (!row || !ValidAction(action) || row->charType < 0 || row->charType >= kCharTypeCount)
    return nullptr;
  int32_t x = 0, y = 0;
  GetDoorPointRandom(abode, 0, &x, &y);
  OPPN* u = Inside(abode->owner, row->charType, x, y, abode);
  u->forename = abode->forename;
  u->surname = abode->surname;
  u->owner.set(abode);
  abode->visited = 1;
  // While this link is set Chk_UndesAbodes passes the abode over, so it sends no second
  // undesirable after the first.
  abode->tenantOppn.set(u);
  // A value of 0 means no invisibility. With 1000 the person is invisible up to GameTime 1299 and
  // no longer at 1300.
  if (abode->invisibleSince != 0 && GameTime - abode->invisibleSince < kInvisibleDays)
    u->invisibility = 1;
  StartTask(u, UNDESACTIONS[static_cast<size_t>(action)].moveTask,
            UndesActionLists[static_cast<size_t>(action)].move);
  u->actioncode = action;
  u->destSite.set(abode);
  // Sixteen units to a tile, and 8 more for its middle: door tile 10 gives 168.
  u->DestnX = abode->doorX * 16 + 8;
  u->DestnY = abode->doorY * 16 + 8;
  if (row->charType == kCharHoods) AddFollowers(u, abode, abode, x, y);
  return u;
}

void Chk_UndesAbodes() {
  ForEachHouse([](HOUSE* h) {
    if (!(h->flags & kHouseAbode) || !(h->flags & kHouseStanding) || h->tenantOppn) return;
    if (h->countdown > 0) {
      // The call that brings the count to 0 ends here, so a countdown of 1 sends someone out on
      // the next call, not this one.
      --h->countdown;
      return;
    }
    if (h->countdown < 0) h->countdown = 0;
    const UndesType* row = UndesRowOf(h);
    // A return is handled once: the flag is cleared and a new wait is drawn from the row's
    // interval before anyone goes out again.
    if (h->flags2 & kCameBack2) {
      h->flags2 &= ~kCameBack2;
      if (row) {
        const int32_t lo = row->sendInterval[0], hi = row->sendInterval[1];
        h->countdown = lo + SyncDraw(hi - lo);
      }
      return;
    }
    if (h->owner != kTeamCouncil && row && row->charType > 0) SendOutUndesirables(h, row->defaultAction);
  });
}

void AnnounceUndesirable(OPPN* u, HOUSE* house, OPPN* target) {
  if (!u || (u->actioncode & kAnnounced)) return;
  const int32_t action = u->actioncode & 0xFF;
  // Set before the checks below, so a call that then posts nothing still counts as the
  // announcement. Action 5 becomes 0x805, and the mask 0xFF still finds the 5.
  u->actioncode |= kAnnounced;
  if (!ValidAction(action)) return;
  int32_t victim = -1, vx = 0, vy = 0;
  if (house) {
    victim = house->owner;
    vx = -house->x;
    vy = house->y;
  } else if (target) {
    victim = target->teamno;
    vx = target->xpos >> 4;
    vy = target->ypos >> 4;
  }
  const UndesAction& row = UNDESACTIONS[static_cast<size_t>(action)];
  const int32_t text = row.announceText;
  const bool seen = UndesActionSeen[action] != 0;
  // With DisplayAnims 1 the clip comes the first time only, with 0 never, and with other values
  // each time.
  const int32_t clipStyle = (DisplayAnims == 0 || (DisplayAnims == 1 && seen)) ? 0 : kClipStyle;
  if (DemoGame && seen) return;
  UndesActionSeen[action] = 1;
  auto human = [](int32_t team) {
    return DemoGame || (team > 0 && team < kTeamCount && !TEAMS[static_cast<size_t>(team)].Computer);
  };
  const int32_t clip = clipStyle ? action + 1 : 0;
  auto post = [&](int32_t style, int32_t team, int32_t textId, int32_t picture) {
    MessageRecord* m = QueueMessage(style, 0, team, vx, vy, textId, 0, picture, 0);
    if (m && house) m->placeholderValue = house->hblk;
  };
  // The sender's text is the one after the victim's, and the clip style goes into the second byte:
  // 27 with style 3 gives 795.
  if (fUndesFlics && human(u->teamno)) post(kSenderStyle | (clipStyle << 8), u->teamno, text + 1, clip);
  // A team acting against itself gets this message only when fUndesFlics is off, since otherwise
  // the sender's message above serves it.
  if (text != 0 && victim >= 0 && human(victim) && (victim != u->teamno || !fUndesFlics))
    post(kVictimStyle, victim, text, 0);
}
