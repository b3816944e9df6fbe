// The house screens' shared buttons and the complaints browser. They ask with pop-ups and send
// commands; nothing here changes a shared record.
#include "screens/house_buttons.h"

#include <cstdlib>

#include "city/figures.h"
#include "city/house_economy.h"
#include "city/markers.h"
#include "city/tenants.h"
#include "city/people.h"
#include "city/teams.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "game/people_orders.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/text_ids.h"
#include "screens/buttons.h"
#include "screens/character_walk.h"
#include "screens/control_panel.h"
#include "screens/game_events.h"
#include "screens/map_click.h"
#include "screens/modes.h"
#include "screens/popups.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "world/flags.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/team_data.h"

// The button handlers work on CurrHouse: they check it, ask or tell the player through a pop-up,
// and then put a command into the stream for the actual repair, upgrade, sale or move. The
// complaints browser passes the house to show next through NextComplaintHouse and a queued event,
// so ComplaintsButton picks it up on a later press. The marker buttons move the map view. Several
// handlers also set Flags entries that silence beginner hints.
HOUSE* NextComplaintHouse = nullptr;

namespace {

using charwalk::Slot;

constexpr int32_t kCockroaches = 15;  // TENANTS row
constexpr int32_t kWaterShown = 0x40000 | 0x80000;  // HOUSE.flags
constexpr int32_t kNoRepairs = 0x8;                 // HOUSE.flags2
constexpr int32_t kComplaintShown = 0x80;           // HOUSE.flags2
constexpr int32_t kNotForSale = 0x40000000;         // HOUSE.flags
constexpr int32_t kSecondComplaintText = 335;
constexpr int32_t kFarAway = 0x666666;
constexpr int32_t kComplaintPress = 0x02000222;

int32_t Popup(int32_t style, int32_t value, int32_t text, int32_t sound, Button* buttons) {
  return ShowPopupNow(style, MyTeam, MyTeam, value, 0, text, sound, 0, buttons);
}
bool Confirm(int32_t style, int32_t value, int32_t text, int32_t sound) {
  return ConfirmPopup(style, MyTeam, value, text, sound);
}
void Tell(int32_t style, int32_t value, int32_t text, int32_t sound) {
  Popup(style, value, text, sound, PopupButtonList(kPopupListDefault));
}

void SendHouseCommand(Cmd code, const HOUSE* h) {
  PutCommandWord(code);
  PutCommandWord(Slot(h));
  // The id goes along with the slot, so the command names the house as well as the place it
  // occupies.
  PutCommandWord(static_cast<uint16_t>(h->id));
}

// A fence type's five SPFX rows hold overlay value v.
bool InFenceRows(uint16_t v, int32_t fence) {
  // Each row covers five overlay values. With a pieceIndex of 40 the rows are 40 to 44, so values
  // 200 to 224 match and 225 does not. A pieceIndex of 0 matches nothing.
  const int32_t first = FENCES[static_cast<size_t>(fence)].pieceIndex;
  const int32_t row = v / 5;
  return first > 0 && row >= first && row < first + 5;
}

// The broken and cordon pieces on the border of the house's plot, each tile once.
int32_t BrokenFencePieces(const HOUSE* h) {
  if (!SpfxMap) return 0;
  const int32_t x0 = h->plotX - h->plotW1, x1 = h->plotX;
  const int32_t y0 = h->plotY - h->plotD1, y1 = h->plotY;
  int32_t n = 0;
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) {
      // Skips the inside of the plot. With plotW1 3 and plotD1 2 the loops visit 4 by 3 tiles, and
      // the 10 on the border are counted.
      if (y != y0 && y != y1 && x != x0 && x != x1) continue;
      if (!OnMap(x, y)) continue;
      const uint16_t v = SpfxMap[y * MapWidth + x];
      if (InFenceRows(v, kFenceBroken) || InFenceRows(v, kFenceCordon)) ++n;
    }
  return n;
}

bool Complains(const HOUSE* h) { return h->complaints != 0; }
bool Shown(const HOUSE* h) { return (h->flags2 & kComplaintShown) != 0; }
bool OwnComplaining(const HOUSE* h) { return h->owner == MyTeam && Complains(h); }

// The modulo keeps the index inside HOUSES whatever the type holds.
const HouseType& TypeOf(const HOUSE* h) { return HOUSES[static_cast<size_t>(h->type) % HOUSES.size()]; }

// The complaint buttons: view (left out when the house is already CurrHouse), close, next.
Button* ComplaintButtons(const HOUSE* h) {
  // The list is static because a pointer into it is returned; the next call overwrites it. The
  // entries are copies, so giving the first one another id leaves the shared pop-up list alone.
  static Button list[5];
  Button* cancelNext = PopupButtonList(kPopupListCancelNext);
  list[0] = cancelNext[1];
  list[0].id = kPopupView;
  list[1] = cancelNext[0];
  list[2] = cancelNext[1];
  list[3] = cancelNext[2];
  list[4] = Button{};
  // Starting at the second entry drops the view button.
  return h == CurrHouse ? &list[1] : &list[0];
}

// The next of MyTeam's complaining houses after h, round the house list; with `unshown` only one
// not shown yet. None when the walk comes back to h.
HOUSE* NextComplaining(HOUSE* h, bool unshown) {
  HOUSE* first = pHouseList ? pHouseList->next.get() : nullptr;
  if (!first || !first->next) return nullptr;
  HOUSE* c = h;
  for (uint32_t guard = 0; guard <= kHouseSlots; ++guard) {
    c = c->next.get();
    // The last entry of the list has no next and is not a house, so the walk jumps from it to the
    // first one.
    if (!c || !c->next) c = first;
    if (c == h) return nullptr;
    if (OwnComplaining(c) && !(unshown && Shown(c))) return c;
  }
  return nullptr;
}

void ShowComplaint(HOUSE* h) {
  // The sign is dropped before the remainder so the index stays within 0 to 12; a value of -27
  // gives kind 1.
  const int32_t kind = std::abs(h->complaints) % 13;
  // The style must be chosen before the house is marked as shown below, or a first showing would
  // already use style 6.
  const int32_t style = Shown(h) ? 6 : 5;
  const int32_t answer = Popup(style, h->id, kComplaintText[kind], 58, ComplaintButtons(h));
  h->flags2 |= kComplaintShown;
  Flags[104] = -1;
  if (answer == kPopupView) {
    ReturnToMode(kModeScrollMap);
    SetMode(kModeHouseData);
    CurrHouse = h;
    CurrHouseID = h->id;
    CentreViewOn(h);
  } else if (answer == kPopupNext) {
    HOUSE* next = NextComplaining(h, true);
    // Houses not yet shown come first; when none is left, the browser goes round those already
    // shown.
    if (!next) next = NextComplaining(h, false);
    if (next && next != h) {
      NextComplaintHouse = next;
      // The next complaint is queued rather than shown from here, so the pop-ups do not nest.
      QueuedEvent = kComplaintPress;
    }
  }
}

// A worker's extra distance as a candidate for the call to house h (`inside`: 566), -1 when it is
// none; a worker already on the job sets `someoneWorks`.
int32_t CallExtra(const OPPN* w, const HOUSE* h, bool inside, bool& someoneWorks) {
  const bool here = w->currSite.get() == h;
  int32_t extra = 0;
  switch (OppnStatusClass(w)) {
    case 2:
      if (here) someoneWorks = true;
      return -1;
    case 4:
      if (w->destSite.get() == h) someoneWorks = true;
      return -1;
    case 6: {
      const HOUSE* yard = w->currSite.get();
      const int32_t r = yard ? TypeOf(yard).resource : -1;
      // A worker of this class is considered only if its yard's resource is one of the three and
      // the team's stock of it has reached the demand.
      if (r < 0 || r > 2 || !TeamData || TeamData[MyTeam].stock[r] < TeamData[MyTeam].demand[r]) return -1;
      // The handicap makes such a worker a last resort: at distance 100 it scores 65636 and loses
      // to an unhandicapped one at 3000.
      extra = 65536;
      [[fallthrough]];
    }
    case 3:
    case 7:
      if (!inside && here) return -1;
      [[fallthrough]];
    case 0:
    case 1:
      return here && (w->sqf_inhouse != 0) != inside ? -1 : extra;
    default: return -1;
  }
}

}  // namespace

void RepairButton() {
  HOUSE* h = CurrHouse;
  if (!h) {
    SelectButtonById(557, 0);
    return;
  }
  // Whole dollars, rounded down: with 600 strength missing and 10 strength per dollar the cost is
  // 60. A rate of 0 gives no cost instead of a division by zero.
  int32_t cost = StrengthPerDollar > 0 ? (h->maxStrength - h->strength) / StrengthPerDollar : 0;
  int32_t text = 310;
  if (h->tenantType == kCockroaches) {
    cost += UninfestCost;
    text = 311;
  }
  if (h->flags2 & kNoRepairs) {
    Popup(0, cost, 307, 44, nullptr);
    SelectButtonById(557, 0);
    return;
  }
  const int32_t pieces = BrokenFencePieces(h);
  bool confirmed = false;
  // Broken fence pieces are looked at first, then the water flags, and both ask whatever the cost.
  // Otherwise a cost under 50 just gets a notice and nothing is sent.
  if (pieces > 0) {
    cost += FencePanelRepairCost * pieces;
    confirmed = Confirm(0, cost, 308, 44);
  } else if (h->flags & kWaterShown) {
    confirmed = Confirm(0, cost, 312, 44);
  } else if (cost < 50) {
    Popup(0, cost, 309, 44, nullptr);
  } else {
    confirmed = Confirm(0, cost, text, 44);
  }
  if (confirmed) {
    // Cash is tested after the player agrees, and nothing is put into the stream when it falls
    // short.
    if (GetCash(h->owner) < cost) {
      ButtonFeedback(661, 557);
      return;
    }
    PutCommandWord(Cmd::RepairFence);
    // The command carries the number of pieces, not the cost shown to the player.
    PutCommandWord(static_cast<uint16_t>(pieces));
    PutCommandWord(Slot(h));
    PutCommandWord(static_cast<uint16_t>(h->id));
    PlaySfx(13, 0);
    SendCommands();
    // Silences the hint about infested houses.
    if (h->tenantType == kCockroaches) Flags[105] = -1;
  }
  SelectButtonById(557, 0);
}

void UpgradeButton() {
  HOUSE* h = CurrHouse;
  if (!h) return;
  const int32_t next = h->type + 1;
  // The last house type has no successor, and the check keeps next a valid index into HOUSES.
  if (next <= 0 || next >= kHouseTypeCount) {
    SelectButtonById(574, 0);
    return;
  }
  const HouseType& type = HOUSES[static_cast<size_t>(next)];
  // The price and materials are those of the next type, not the present one. Materials are looked
  // at only when the cash is enough, and the loop stops at the first shortage, so the player gets
  // a single refusal.
  bool refused = GetCash(h->owner) < type.siteValue;
  if (refused) {
    Tell(2, next, 325, 78);
  } else {
    for (int32_t m = 0; m < 3 && !refused; ++m)
      refused = TeamData && TeamData[MyTeam].stock[m] < type.materials[m];
    if (refused) Tell(2, next, 326, 78);
  }
  // A refusal skips the question, since the right side is not evaluated then.
  if (refused || !Confirm(0, next, 324, 44)) {
    SelectButtonById(574, 0);
    return;
  }
  SendHouseCommand(Cmd::Upgrade, h);
  SendCommands();
  Flags[116] = -1;
}

void DescribeButton() {
  if (CurrHouse) Tell(0, 0, TypeOf(CurrHouse).upgradeText, 78);
  SelectButtonById(575, 0);
}

void SellButton() {
  HOUSE* h = CurrHouse;
  if (!h) {
    SelectButtonById(580, 0);
    return;
  }
  // The refusals come before the question: first a house flagged as not for sale, then one whose
  // value is zero or less.
  if (h->flags & kNotForSale) {
    Popup(0, 0, 319, 78, nullptr);
    SelectButtonById(580, 0);
    return;
  }
  const int32_t value = HouseRentRate(h);
  if (value <= 0) {
    Popup(0, value, 318, 78, nullptr);
    SelectButtonById(580, 0);
    return;
  }
  if (!Confirm(0, value, 317, 44)) {
    SelectButtonById(580, 0);
    return;
  }
  SendHouseCommand(Cmd::SellHouse, h);
  SendCommands();
  // Leaves the house screen once the sale has been sent.
  PopMode();
}

void CallWorkerButton(int32_t id) {
  PlayClickSfx();
  SelectButtonById(id, 0);
  HOUSE* h = CurrHouse;
  // The id check drops a CurrHouse whose record no longer carries the id noted when it was chosen.
  if (!h || CurrHouseID != h->id) return;
  // The old selection goes first so that the winner alone gets the move order. It is lost even if
  // no worker is found.
  Deselect(0);
  // Door tiles become worker position units, 16 to a tile: a doorX of 10 gives 160.
  const int32_t doorX = h->doorX * 16, doorY = h->doorY * 16;
  const bool inside = id == 566;
  bool someoneWorks = false;
  OPPN* winner = nullptr;
  int32_t best = kFarAway;
  ForEachOnList(&OPPN::nextworker, [&](OPPN* w) {
    if (w->teamno != MyTeam) return;
    const int32_t extra = CallExtra(w, h, inside, someoneWorks);
    if (extra < 0) return;
    const int32_t d = std::abs(w->xpos - doorX) + std::abs(w->ypos - doorY) + extra;
    // The strict comparison keeps the worker found first when two are equally near.
    if (d < best) {
      best = d;
      winner = w;
    }
  });
  if (!winner) {
    ButtonFeedback(54, 0);
    return;
  }
  // The winner must be selected before SendMoveSelected, which orders whoever is selected.
  SelectOppn(winner);
  PlaySfx(77, 0);
  SendMoveSelected(h, inside ? 0 : 1);
  StatusTextId(someoneWorks ? 53 : 52);
}

void ComplaintsButton(int32_t id) {
  HOUSE* h = CurrHouse;
  // Button 721 on a house with a negative count gives one fixed text and ends there; with a count
  // of 0 it gives a status line. A positive count goes on to the browser.
  if (id == 721 && h && h->complaints < 0) {
    const int32_t style = Shown(h) ? 6 : 5;
    Popup(style, h->id, kSecondComplaintText, 58, nullptr);
    h->flags2 |= kComplaintShown;
    return;
  }
  if (id == 721 && h && h->complaints == 0) {
    StatusTextId(664);
    return;
  }
  HOUSE* show = nullptr;
  // The house left by the next button is taken first, but only if it still complains. The pointer
  // is cleared either way, so it serves one press.
  if (NextComplaintHouse && Complains(NextComplaintHouse)) show = NextComplaintHouse;
  NextComplaintHouse = nullptr;
  if (!show && h && Complains(h)) show = h;
  // After that come CurrHouse, then an own complaining house not yet shown, then any own
  // complaining house.
  if (!show) show = FirstHouse([](const HOUSE* c) { return OwnComplaining(c) && !Shown(c); });
  if (!show) show = FirstHouse([](const HOUSE* c) { return OwnComplaining(c); });
  if (!show) {
    StatusTextId(665);
    PlayClickSfx();
    return;
  }
  ShowComplaint(show);
}

void MapMarkerButton() {
  PlayClickSfx2();
  // A stamp of 0 means that no marker is set.
  if (MapMarker.stamp == 0) {
    StatusTextId(666);
    return;
  }
  ReturnToMode(kModeScrollMap);
  SetViewOrigin(MapMarker.x, MapMarker.y, -1);
  StatusTextId(671);
}

// Each press goes on from the marked house the view already shows to the next one marked.
void HouseMarkersButton() {
  PlayClickSfx2();
  const HouseMarkerSlot* slots = HouseMarkers.slots;
  // An empty first slot is taken as no markers at all, which also makes slot 0 a valid fallback
  // below.
  if (slots[0].stamp == 0) {
    StatusTextId(667);
    return;
  }
  ReturnToMode(kModeScrollMap);
  // The starting origin is noted before the loop, which moves the view as it tries each slot.
  const int32_t x0 = Xorigin, y0 = Yorigin;
  bool stopped = false;
  // Stopping one short of the end keeps slots[i + 1] inside the array.
  for (int32_t i = 0; i < kHouseMarkers - 1 && !stopped; ++i) {
    if (slots[i].stamp == 0) continue;
    SetViewOrigin(slots[i].x, slots[i].y, -1);
    // The origin the view ends up with is compared, not the slot's own coordinates. With slots 0,
    // 1 and 2 set and the view on slot 1, the match comes at i = 1 and the view goes on to slot 2.
    if (Xorigin == x0 && Yorigin == y0 && slots[i + 1].stamp != 0) {
      SetViewOrigin(slots[i + 1].x, slots[i + 1].y, -1);
      stopped = true;
    }
  }
  // No match, or a match on the last marked slot, leads back to the first one.
  if (!stopped) SetViewOrigin(slots[0].x, slots[0].y, -1);
  StatusTextId(672);
}
