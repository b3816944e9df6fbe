/*
 * Turns mouse events on the map view into selections, house screens and game orders. MapClick
 * passes the left button to LeftButton, which selects people or answers for a house, and the right
 * button to RightButton, which picks an order by CurrFunction. Orders do not change people or
 * houses here: they are written as command words and sent with SendCommands, while markers, voices
 * and status texts appear locally. The selection is spread over sqf_selected, NumSelected and
 * CurrOppn, which have to change together, and PanelUpdate then brings the panels into line with
 * them.
 */
#include "screens/map_click.h"

#include <cstdlib>
#include <string>

#include "behaviour/house_places.h"
#include "city/names.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "platform/directories.h"
#include "platform/spfx_types.h"
#include "platform/game_globals.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "screens/buttons.h"
#include "screens/char_sounds.h"
#include "screens/character_walk.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/help_boxes.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/panel_sets.h"
#include "screens/scrolling.h"
#include "screens/screen_state.h"
#include "city/figures.h"
#include "screens/view_panel.h"
#include "world/flags.h"
#include "world/maps.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/selection.h"

// Set with PressHouse at the left press and read at the release, so that on a screen without map
// orders the house that was current at the press is not opened again.
int32_t PressNoOrders = 0;
HOUSE* PressHouse = nullptr;
// GameTime of the last spoken answer to a move order in UndesOrder.
int32_t UndesVoiceDay = 0;

namespace charwalk {

bool IsSelectedOrderTaker(const OPPN* p) {
  return p->sqf_selected && p->htk != 0 && p->teamno == MyTeam && (p->flags & kTakesOrders);
}

// Writes id and slot for each person, the reverse of the slot and id order in the command heads,
// then a 0 that ends the list even when it is empty. The caller writes the head before this and
// calls SendCommands after it; the returned count tells it whether anyone was named.
int32_t PutSelected(bool skipUndesirables) {
  int32_t n = 0;
  ForEachCharacter([&](OPPN* p) {
    if (!IsSelectedOrderTaker(p) || (skipUndesirables && (p->flags & kUndesirable))) return;
    PutCommandWord(static_cast<uint16_t>(p->id));
    PutCommandWord(Slot(p));
    ++n;
  });
  PutCommandWord(uint16_t{0});
  return n;
}

}  // namespace charwalk

namespace {

using namespace charwalk;

constexpr int32_t kMapView = 528;
constexpr uint32_t kNotClickable = 0x80;    // flags2
constexpr uint32_t kFetchable = 0x800;      // flags2
constexpr uint32_t kOwnFetchable = 0x1000;  // flags2
constexpr uint32_t kNoPickFlags2 = 0x80;
constexpr uint32_t kOppnListed = 0x1;       // flags
constexpr uint32_t kCanBeHit = 0x4;
constexpr uint32_t kHittableOwn = 0x200;
constexpr uint32_t kCanFetch = 0x400;       // flags2
constexpr int32_t kReach = 32;
constexpr int32_t kAnswerSound = 47;
constexpr int32_t kFetchSound = 37;
constexpr int32_t kWreckButton = 555;
constexpr int32_t kStateComplete = 3;

// The number selected before the current click, taken at the release; PanelUpdate and PersonClick
// use it to see whether there was a selection to clear.
int32_t OldSelected = 0;

bool Ctrl() { return IsKeyHeld(kCtrlKeyCode) != 0; }
bool InAllMen() { return CurrentMode == kModeAllMen; }
// A tile is 16 map units wide, so the shift turns position 100 into tile 6.
bool OnHouseTile(int32_t mx, int32_t my) {
  return MapFlags && OnMap(mx >> 4, my >> 4) && (MapFlags[(my >> 4) * MapWidth + (mx >> 4)] & kMapHouse);
}
// Off the map this gives 0, as TileSpfx does, so callers can probe neighbouring tiles without
// checking the edges.
uint8_t TileFlags(int32_t tx, int32_t ty) {
  return MapFlags && OnMap(tx, ty) ? MapFlags[ty * MapWidth + tx] : 0;
}
uint16_t TileSpfx(int32_t tx, int32_t ty) {
  return SpfxMap && OnMap(tx, ty) ? SpfxMap[ty * MapWidth + tx] : 0;
}

void SetCurr(OPPN* p) {
  CurrOppn = p;
  CurrOppnID = p ? p->id : 0;
}

// The early return keeps NumSelected from being lowered twice for one person.
void Unselect(OPPN* p) {
  if (!p->sqf_selected) return;
  p->sqf_selected = 0;
  --NumSelected;
}

// Does nothing while no single person is current, as with a group.
void Status(int32_t text) {
  if (CurrOppn) BuildStatusText(nullptr, CurrOppn, GetText(text));
}

void OrderMarker(int32_t x, int32_t y) {
  NewLocalAnimOppnAt(x, y, SeqEntryRef(SE_seqDestinationMarker));
}

void RemovalMarker(int32_t x, int32_t y) { NewLocalAnimOppnAt(x, y, SeqEntryRef(SE_seqRemovalEffect)); }

// A positive function is used by one order.
void Finish() {
  // Negative functions stay on, so the next right click gives the same order again.
  if (CurrFunction > 0) CurrFunction = 0;
}

void PanelUpdate() {
  const bool allMen = InAllMen();
  if (allMen) ScreenLeave = 1;
  if (NumSelected == 0) {
    // An empty selection closes the panel only if this click emptied it; a panel opened for
    // something else stays.
    if (OldSelected > 0 && !allMen) SetControlPanel(kPanelNone, 0, 0);
  } else if (NumSelected == 1) {
    // Happens when a group shrinks to one: the group had no current person, so the one left is
    // looked up.
    if (!CurrOppn) {
      OPPN* first = nullptr;
      ForEachCharacter([&](OPPN* p) {
        if (!first && p->sqf_selected) first = p;
      });
      SetCurr(first);
    }
  } else {
    // A group has no current person, so the part for one person below is skipped.
    SetCurr(nullptr);
    if (allMen)
      SetViewPanelMode('J', 16, nullptr, GfxDir, "CTMULTI.");
    else
      SetControlPanel(kPanelSeveral, 0, 0);
  }
  OPPN* p = CurrOppn;
  if (!p) return;
  SetViewPanelMode(p->htk == 0 && !(p->flags & OF_KNOCKEDOUT) ? 'I' : 'i', 0, p, nullptr, nullptr);
  if (!allMen) SetControlPanel(kPanelOnePerson, 0, 0);
  // The status text comes from the first source that fits: the action of an own undesirable, the
  // person's own message, else the general text 676. The range check must come before actioncode
  // indexes UNDESACTIONS.
  if (p->teamno == MyTeam && (p->flags & kUndesirable) && !(p->actioncode & 0x300) && p->actioncode >= 0 &&
      p->actioncode < kUndesActionCount)
    StatusText = GetText(UNDESACTIONS[static_cast<size_t>(p->actioncode)].statusText);
  else if (p->oppnmesstoken)
    StatusText = GetText(p->oppnmesstoken);
  else
    BuildStatusText(nullptr, p, GetText(676));
}

// Map origin to screen: with Xorigin 10 and Yorigin 4, 96 is taken off scrnx and (14 * 16 + 16) /
// 2 = 120 off scrny, before the view's own corner is added.
void ScreenPosition(const OPPN* p, int32_t* sx, int32_t* sy) {
  *sx = ViewRect.x + p->scrnx - (Xorigin - Yorigin) * 16;
  *sy = ViewRect.y + p->scrny - ((Xorigin + Yorigin) * 16 + 16) / 2;
}

// Selects own people in the box and unselects the rest. Ctrl keeps own people outside the box;
// those of other teams are unselected in either case.
void BoxSelection(bool ctrl) {
  const int32_t bx = DragBoxRect[0], by = DragBoxRect[1], bw = DragBoxRect[2], bh = DragBoxRect[3];
  int32_t n = 0;
  OPPN* last = nullptr;
  ForEachCharacter([&](OPPN* p) {
    int32_t sx = 0, sy = 0;
    ScreenPosition(p, &sx, &sy);
    const bool inside = sx >= bx && sx <= bx + bw && sy >= by && sy <= by + bh &&
                        (p->flags & kCountsInBox) == kCountsInBox;
    if (inside && p->teamno == MyTeam) {
      if (p->flags2 & kNotClickable) return;
      if (NumSelected >= kMaxSelected) return;
      SelectOppn(p);
      // People at health 0 can be selected but neither answer nor become the current person.
      if (p->htk != 0) {
        ++n;
        last = p;
      }
    } else if (inside) {
      Unselect(p);
    } else if (p->sqf_selected && !(ctrl && p->teamno == MyTeam)) {
      Unselect(p);
    }
  });
  if (n == 1) PlayCharSound1(last);
  if (n > 1) PlayCharSound1(nullptr);
  if (NumSelected == 1) {
    if (n > 0) SetCurr(last);
  } else {
    SetCurr(nullptr);
  }
  PanelUpdate();
}

void PersonClick(int32_t mx, int32_t my, bool ctrl) {
  OPPN* best = nullptr;
  int32_t bestScore = 0;
  ForEachCharacter([&](OPPN* p) {
    if (!(p->flags & kOppnListed) || (p->flags2 & kNotClickable)) return;
    int32_t score = std::abs(p->xpos - mx) + std::abs(p->ypos - my);
    // The extra 8 favours people over things to fetch: an object 3 units away scores 11 and loses
    // to a person 10 away.
    if (p->flags2 & (kFetchable | kOwnFetchable)) score += 8;
    if (!best || score < bestScore) {
      best = p;
      bestScore = score;
    }
  });
  if (InAllMen()) ScreenLeave = 1;
  // Being nearest is not enough: the click must also be less than 32 units away on each axis.
  if (best && std::abs(best->xpos - mx) < kReach && std::abs(best->ypos - my) < kReach) {
    OPPN* p = best;
    // Remembered before Deselect runs, to recognise a click on the person who was already current.
    OPPN* before = CurrOppn;
    // Without Ctrl the old selection goes first; with Ctrl the person is added to it, or taken out
    // if already in it.
    if (!ctrl) Deselect(1);
    if (p->sqf_selected) {
      Unselect(p);
      if (NumSelected == 0) {
        SetControlPanel(kPanelNone, 0, 0);
        SetCurr(nullptr);
      }
      PanelUpdate();
      return;
    }
    if (NumSelected >= kMaxSelected) {
      PanelUpdate();
      return;
    }
    if (NumSelected == 0)
      SetCurr(p);
    else if (p->teamno != MyTeam)
      return;
    // A person already in the view panel does not answer again.
    if (p != ViewPanelOppn && p->htk != 0) PlayCharSound1(p);
    // The person who was already current is marked selected directly, without the new highlight
    // marker that SelectOppn would add.
    if (CurrOppn && p == before && !p->sqf_selected) {
      p->sqf_selected = 1;
      ++NumSelected;
    } else {
      SelectOppn(p);
    }
    PanelUpdate();
    return;
  }
  if (OldSelected > 0 && !ctrl) Deselect(0);
  ViewPanelOppn = nullptr;
}

void HouseHelp(const HOUSE* site) {
  // The remainder keeps owner and type inside their tables whatever their values.
  std::string text = GetText(TEAMS[static_cast<size_t>(site->owner) % TEAMS.size()].nameText);
  text += " : ";
  text += GetText(HOUSES[static_cast<size_t>(site->type) % HOUSES.size()].titleText);
  // The name needs both indices to be non-zero, besides the state and the flags.
  if (site->state >= 2 && (site->flags & 0x20002) && site->forename && site->surname) {
    text += "\xC0\xC6(";
    text += ForenameTable[site->forename];
    text += " ";
    text += SurnameTable[site->surname];
    text += ")";
  }
  // Static, so that the characters behind the pointer given to ShowHelp outlive this call.
  static std::string shown;
  shown = text;
  if (Mouse) ShowHelp(1, shown.c_str(), Mouse->x, Mouse->y + 24, kHelpBelow);
  PlaySfx(kAnswerSound, 0);
  // HouseClick ignores the current house, so clearing it lets a second click on the same house
  // answer again.
  CurrHouse = nullptr;
}

void HouseClick(int32_t mx, int32_t my) {
  HOUSE* site = FindSiteAt(mx, my);
  if (!site || site == CurrHouse || (PressNoOrders && site == PressHouse)) return;
  CurrHouse = site;
  CurrHouseID = site->id;
  const bool owned = site->owner == MyTeam;
  if (site->state < 2) {
    // Other teams see an unfinished site's screen only with a presence there; MyTeam is checked
    // against 0 to 4 before it indexes presence.
    if (owned || (MyTeam >= 0 && MyTeam < 5 && site->presence[MyTeam] != 0)) {
      Flags[106] = -1;
      SetMode(kModeSiteData);
      PendingViewCentre = site;
    } else {
      HouseHelp(site);
    }
    return;
  }
  // Types 36 and 47 open their screen for every team.
  if (owned || site->type == 36 || site->type == 47) {
    Flags[107] = -1;
    SetMode(HOUSES[static_cast<size_t>(site->type) % HOUSES.size()].screenMode);
    if (ModeBeforeMap == kModeEditGadgets) SetMode(kModeEditGadgets);
    if (ModeChangeRequest) PendingViewCentre = site;
    return;
  }
  HouseHelp(site);
}

// Runs for the press and again for the release. The press only confines the mouse and remembers
// the state; selecting and opening wait for the release, when it is known whether a box was drawn.
void LeftButton(int32_t w, int32_t noOrders, bool ctrl) {
  // A left click also cancels the wrecking order.
  if (CurrFunction == 6) CurrFunction = 0;
  MapLeftClick = 1;
  if ((w & (kEventRelease | kEventSwitchedOn)) != (kEventRelease | kEventSwitchedOn)) {
    ConfineMouseToView(6);
    PressNoOrders = noOrders;
    PressHouse = CurrHouse;
    return;
  }
  OldSelected = NumSelected;
  // The box must reach DragMinSize in both directions; a smaller one counts as a plain click.
  if (DragBoxShown && DragBoxRect[2] >= DragMinSize && DragBoxRect[3] >= DragMinSize) {
    BoxSelection(ctrl);
  } else {
    int32_t mx = 0, my = 0;
    ScreenToMap(0, 0, &mx, &my);
    // A house tile goes to the house, even if a person stands near the click.
    if (OnHouseTile(mx, my))
      HouseClick(mx, my);
    else
      PersonClick(mx, my, ctrl);
  }
  ModeBeforeMap = -1;
  PressNoOrders = 0;
}

void Fetch(int32_t mx, int32_t my) {
  if (NumSelected != 1 || !CurrOppn || !(CurrOppn->flags2 & kCanFetch)) return;
  OPPN* best = nullptr;
  int32_t bestScore = 0;
  // Starts after the head of the list and stops at the record without a successor, so neither end
  // is a candidate.
  for (OPPN* o = OppnList ? OppnList->next.get() : nullptr; o && o->next; o = o->next.get()) {
    if ((o->flags & OF_LOCAL) || (o->flags2 & kNoPickFlags2)) continue;
    // An object is eligible if it is fetchable for all, or fetchable for its owner and of MyTeam.
    if (!(o->flags2 & kFetchable) && !(o->teamno == MyTeam && (o->flags2 & kOwnFetchable))) continue;
    const int32_t score = std::abs(o->xpos - mx) + std::abs(o->ypos - my);
    if (!best || score < bestScore) {
      best = o;
      bestScore = score;
    }
  }
  if (!best || std::abs(best->xpos - mx) >= kReach || std::abs(best->ypos - my) >= kReach) return;
  PutCommandWord(Cmd::GoPickup);
  PutCommandWord(Slot(CurrOppn));
  PutCommandWord(static_cast<uint16_t>(CurrOppn->id));
  PutCommandWord(Slot(best));
  PutCommandWord(static_cast<uint16_t>(best->id));
  SendCommands();
  OrderMarker(best->xpos, best->ypos);
  Status(288);
  PlayCharSound2(CurrOppn);
  PlaySfx(kFetchSound, 0);
  Finish();
}

void Attack(int32_t mx, int32_t my) {
  if (OnHouseTile(mx, my)) {
    HOUSE* site = FindSiteAt(mx, my);
    if (!site || (site->flags2 & 0x20000000)) {
      PressNoOrders = 0;
      return;
    }
    // The selected people's flags are joined, and the low 16 bits go with the order.
    uint32_t mask = 0;
    ForEachCharacter([&](OPPN* p) {
      if (IsSelectedOrderTaker(p)) mask |= p->flags;
    });
    PutCommandWord(Cmd::AttackHouse);
    PutCommandWord(Slot(site));
    PutCommandWord(static_cast<uint16_t>(site->id));
    PutCommandWord(static_cast<uint16_t>(mask & 0xFFFF));
    const int32_t named = PutSelected(true);
    SendCommands();
    // The order is sent even when it names nobody; only the answer to the player depends on the
    // count.
    if (named > 0) {
      Status(678);
      PlayCharSound4(CurrOppn);
    } else {
      ButtonFeedback(668, 0);
    }
    Finish();
    return;
  }
  OPPN* target = nullptr;
  int32_t bestScore = 0;
  ForEachCharacter([&](OPPN* p) {
    if (p->sqf_selected || p->sqf_inhouse || p->htk == 0 || !(p->flags & kCanBeHit)) return;
    // Own people of types below 6 are targets only with kHittableOwn set.
    if (p->teamno == MyTeam && p->oppntype < 6 && !(p->flags & kHittableOwn)) return;
    const int32_t score = std::abs(p->xpos - mx) + std::abs(p->ypos - my);
    if (!target || score < bestScore) {
      target = p;
      bestScore = score;
    }
  });
  if (!target || std::abs(target->xpos - mx) >= kReach || std::abs(target->ypos - my) >= kReach) return;
  PutCommandWord(Cmd::Attack);
  PutCommandWord(Slot(target));
  PutCommandWord(static_cast<uint16_t>(target->id));
  const int32_t named = PutSelected(true);
  SendCommands();
  if (named > 0) {
    Status(289);
    PlayCharSound3(CurrOppn);
  }
  Finish();
}

// The free point nearest (mx, my) within four blocks; false when there is none.
bool FreePoint(int32_t* x, int32_t* y) {
  const int32_t mx = *x, my = *y;
  if (TileFlags(mx >> 4, my >> 4) & kMapFree) return true;
  static constexpr int32_t kDirs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  // Looks along the four straight directions only, all of them at one tile's distance before going
  // to two. On failure x and y keep their values.
  for (int32_t r = 1; r <= 4; ++r)
    for (const auto& d : kDirs) {
      int32_t px = mx + d[0] * 16 * r, py = my + d[1] * 16 * r;
      if (px < 0 || py < 0 || px >= MapWidth * 16 || py >= MapHeight * 16) continue;
      if (!(TileFlags(px >> 4, py >> 4) & kMapFree)) continue;
      // Moves the point to the edge of the found tile that faces the click: from x = 100, one step
      // right gives 116 and then 112, one step left gives 84 and then 95.
      if (d[0] > 0) px &= ~15;
      if (d[1] > 0) py &= ~15;
      if (d[0] < 0) px = (px & ~15) + 15;
      if (d[1] < 0) py = (py & ~15) + 15;
      *x = px;
      *y = py;
      return true;
    }
  return false;
}

void Move(int32_t mx, int32_t my) {
  Flags[113] = -1;
  int32_t x = mx, y = my, door = 0;
  HOUSE* house = OnHouseTile(mx, my) ? FindSiteAt(mx, my) : nullptr;
  // A complete house is entered by its door; on an unfinished one people go to a free point like
  // on open ground.
  if (house && house->state >= kStateComplete) {
    GetDoorPoint(house, &x, &y);
    door = 1;
  } else {
    if (!FreePoint(&x, &y)) {
      ButtonFeedback(0, 0);
      return;
    }
    // Looked up again because the free point may lie on another tile than the click.
    house = FindSiteAt(x, y);
  }
  PutCommandWord(Cmd::Move);
  // 0xFFFF in both words means that no house is involved.
  PutCommandWord(house ? Slot(house) : uint16_t{0xFFFF});
  PutCommandWord(house ? static_cast<uint16_t>(house->id) : uint16_t{0xFFFF});
  PutCommandWord(static_cast<uint16_t>(x));
  PutCommandWord(static_cast<uint16_t>(y));
  PutCommandWord(static_cast<uint16_t>(door));
  const int32_t named = PutSelected(true);
  SendCommands();
  if (named > 0) {
    OrderMarker(x, y);
    if (CurrOppn)
      Status(288);
    else
      StatusTextId(677);
    PlayCharSound2(CurrOppn);
  }
  Finish();
}


void WreckDone() {
  CurrFunction = 0;
  SelectButtonById(kWreckButton, 0);
}

void Wreck(int32_t mx, int32_t my, int32_t over) {
  if (!CurrOppn || over != kMapView) return;
  if (OnHouseTile(mx, my)) {
    HOUSE* site = FindSiteAt(mx, my);
    // Returns without WreckDone, so the function stays on and the player can click another house.
    if (!site || site->state >= kHouseDying) return;
    RemovalMarker((site->x + 1) * 16, (site->y + 1) * 16);
    Status(679);
    PlayCharSound2(CurrOppn);
    PutCommandWord(Cmd::KillHouse);
    PutCommandWord(Slot(CurrOppn));
    PutCommandWord(static_cast<uint16_t>(CurrOppn->id));
    PutCommandWord(Slot(site));
    PutCommandWord(static_cast<uint16_t>(site->id));
    SendCommands();
    WreckDone();
    return;
  }
  int32_t tx = mx >> 4, ty = my >> 4;
  if (!(TileFlags(tx, ty) & (kMapFree | kMapBuildable))) {
    WreckDone();
    return;
  }
  // An empty tile also tries its neighbours: a click on (10, 10) looks at (11, 11), then (10, 11),
  // then (11, 10).
  if (!TileSpfx(tx, ty)) {
    if (TileSpfx(tx + 1, ty + 1)) {
      ++tx;
      ++ty;
    } else if (TileSpfx(tx, ty + 1)) {
      ++ty;
    } else if (TileSpfx(tx + 1, ty)) {
      ++tx;
    } else {
      return;
    }
  }
  const uint16_t value = TileSpfx(tx, ty);
  if (value >= kOverlayHouse || !RemovableObject(value)) return;
  RemovalMarker(tx * 16 + 16, ty * 16 + 16);
  // Each row is a tile offset and a facing. The first free neighbour becomes the place to stand;
  // with none free, the object's own tile is sent with facing 4.
  static constexpr int32_t kStands[4][3] = {{0, 1, 3}, {1, 0, 2}, {-1, 0, 0}, {0, -1, 1}};
  int32_t sx = tx, sy = ty, facing = 4;
  for (const auto& s : kStands)
    if (TileFlags(tx + s[0], ty + s[1]) & kMapFree) {
      sx = tx + s[0];
      sy = ty + s[1];
      facing = s[2];
      break;
    }
  Status(680);
  PlayCharSound2(CurrOppn);
  PutCommandWord(Cmd::RemoveObject);
  PutCommandWord(Slot(CurrOppn));
  PutCommandWord(static_cast<uint16_t>(CurrOppn->id));
  PutCommandWord(static_cast<uint16_t>(sx));
  PutCommandWord(static_cast<uint16_t>(sy));
  PutCommandWord(static_cast<uint16_t>(facing));
  SendCommands();
  WreckDone();
}

void UndesOrder() {
  OPPN* u = CurrOppn;
  if (!u) {
    CurrFunction = 0;
    return;
  }
  // The order goes to the leader when there is one, and the voice and action code are then the
  // leader's too.
  if (u->leader.get()) u = u->leader.get();
  if (PointerSprite == kPointerUndesGo) {
    Flags[113] = -1;
    PutCommandWord(Cmd::MoveUndes);
    PutCommandWord(Slot(u));
    PutCommandWord(static_cast<uint16_t>(u->id));
    // The target is the position stored with the pointer, not the one ScreenToMap gave for this
    // click.
    PutCommandWord(static_cast<uint16_t>(PointerMapX));
    PutCommandWord(static_cast<uint16_t>(PointerMapY));
    SendCommands();
    OrderMarker(PointerMapX, PointerMapY);
    // At most one spoken answer in two units of GameTime: after one at 10, the next comes at 12 or
    // later.
    if (GameTime >= UndesVoiceDay + 2) {
      PlayCharSound2(u);
      UndesVoiceDay = GameTime;
    }
  } else if (PointerSprite == kPointerUndesAct) {
    Flags[113] = -1;
    PutCommandWord(Cmd::TargetUndes);
    PutCommandWord(Slot(u));
    PutCommandWord(static_cast<uint16_t>(u->id));
    PutCommandWord(static_cast<uint16_t>(u->actioncode));
    PutCommandWord(static_cast<uint16_t>(PointerMapX));
    PutCommandWord(static_cast<uint16_t>(PointerMapY));
    SendCommands();
    if (u->actioncode != 8 && u->actioncode != 10 && u->actioncode != 12)
      OrderMarker(PointerMapX, PointerMapY);
    StatusText = GetText(u->oppntype == 13 ? 459 : (u->oppntype == 14 ? 458 : 457));
    PlayCharSound3(u);
  } else {
    ButtonFeedback(0, 0);
  }
}

void RightButton(int32_t noOrders) {
  MapRightClick = 1;
  // The click is recorded in MapRightClick even where the screen takes no orders.
  if (noOrders) return;
  int32_t mx = 0, my = 0;
  const int32_t over = ScreenToMap(0, 0, &mx, &my);
  switch (CurrFunction) {
    case -9: Fetch(mx, my); break;
    case -8: case -6: case -2: case 2: Attack(mx, my); break;
    case -7: case 7: UndesOrder(); break;
    case -1: case 1: Move(mx, my); break;
    case 6: Wreck(mx, my, over); break;
    default: break;
  }
}

}  // namespace

int32_t MapClick(int32_t w) {
  const bool ctrl = Ctrl();
  SelectButtonById(kMapView, 0);
  FreeMouse();
  // The mode is checked against the table before it is used as an index; an unknown mode allows
  // orders.
  const int32_t noOrders = CurrentMode >= 0 && CurrentMode < kModeCount ? GameModes[CurrentMode].noMapOrders : 0;
  if (w & kEventLeft) LeftButton(w, noOrders, ctrl);
  if (w & kEventRight) RightButton(noOrders);
  return 0;
}

// Marks a person and counts them, but leaves CurrOppn and the limit kMaxSelected to the caller.
void SelectOppn(OPPN* p) {
  if (!p) return;
  // This changes the person directly and not through a command, so it is done only with a single
  // node; with more, the machines' games would drift apart. It comes before the next check, so it
  // also works on someone already selected.
  if ((p->action == 2 || p->action == 3) && p->teamno == MyTeam && (p->flags & kTakesOrders) && NumNodes == 1)
    SetAction(p, 7);
  if (p->sqf_selected) return;
  // Without a spare record only the highlight is missing; the person is still selected.
  if (OPPN* marker = AllocLocalOppn()) {
    AddOppn(&ProtoOppn, marker, p->xpos, p->ypos);
    marker->flags |= OF_LOCAL | OF_SECONDPASS;
    marker->main_prg.set(PRG_Highlight_prg);
    InitSeq(marker, SeqEntryRef(SE_seqHighlight));
    // Ties the marker to the person it highlights.
    marker->destOppn.set(p);
  }
  ++NumSelected;
  p->sqf_selected = 1;
}

