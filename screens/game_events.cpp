// The common layer of every frame loop's event word: the map view's words go to MapClick, the
// panel buttons shared by all screens open screens, choose the next right click's order or give
// an order at once. Orders leave as commands only.
#include <cstdlib>

#include "game/command_streams.h"
#include "game/command_table.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/text.h"
#include "screens/buttons.h"
#include "screens/char_sounds.h"
#include "screens/character_walk.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/house_buttons.h"
#include "screens/map_click.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/radar.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "behaviour/house_places.h"
#include "city/figures.h"
#include "world/flags.h"
#include "world/map_view.h"
#include "world/selection.h"
#include "world/step_counters.h"
#include "world/team_data.h"

int32_t AltMapColours = 0;
int32_t RadarDrag = 0;

namespace {

using namespace charwalk;

constexpr int32_t kMapView = 528;
constexpr int32_t kScreenPanel = 536;
constexpr int32_t kHiddenScreenButton = 535;
constexpr int32_t kReleaseOn = kEventRelease | kEventSwitchedOn;
constexpr int32_t kReleaseOff = kEventRelease;
constexpr uint32_t kGadgetHouseType = 33;
constexpr int32_t kHospitalType = 34;
// The starting distance of the search; a house must be nearer than this to be found.
constexpr int32_t kFarAway = 0x666666;

bool Ctrl() { return IsKeyHeld(kCtrlKeyCode) != 0; }

void SendSpeed(int32_t speed) {
  PutCommandWord(Cmd::AdjustSpeed);
  PutCommandWord(static_cast<uint16_t>(speed));
  SendCommands();
}

void SendPause() {
  PutCommandWord(Cmd::MainPause);
  SendCommands();
}

// The nearest own standing house of a kind to the view's corner point; none when there is none.
template <typename Pred>
HOUSE* NearestOwnHouse(Pred wanted) {
  const int32_t px = Xorigin + ViewRect.width / 16, py = Yorigin;
  HOUSE* best = nullptr;
  int32_t bestDistance = kFarAway;
  FirstHouse([&](HOUSE* h) {
    if (h->owner == MyTeam && (h->flags & kHouseStanding) && wanted(h)) {
      // Distance is the sum of the x and y differences, without a root. On a tie the house met
      // first stays, because only a smaller distance replaces it.
      const int32_t d = std::abs(h->x - px) + std::abs(h->y - py);
      if (d < bestDistance) {
        best = h;
        bestDistance = d;
      }
    }
    // Refusing every house makes FirstHouse walk through all of them; the answer is gathered in
    // best.
    return false;
  });
  return best;
}

// Sets the pointer and the id together, with id 0 for no house, so the two cannot disagree.
void SetCurrHouse(HOUSE* h) {
  CurrHouse = h;
  CurrHouseID = h ? h->id : 0;
}

void NearestYard(int32_t id) {
  HOUSE* yard = NearestOwnHouse([&](const HOUSE* h) {
    // The three yard buttons follow the order of the resources: 538 asks for resource 0, 540 for
    // resource 2. The remainder keeps the type within the table.
    return HOUSES[static_cast<size_t>(h->type) % HOUSES.size()].resource == id - 538;
  });
  if (!yard) {
    StatusTextId(662);
    return;
  }
  // The yard already open is not opened again, which also saves the click sound.
  if (yard == CurrHouse && CurrentMode == kModeResource) return;
  // Going back to the map first closes the open screen, so that the yard's screen is entered from
  // the map and not from on top of another.
  ReturnToMode(kModeScrollMap);
  PlayClickSfx();
  if (Ctrl()) {
    CentreViewOn(yard);
  } else {
    SetCurrHouse(yard);
    SetMode(kModeResource);
  }
}

void NearestFactory() {
  PlayClickSfx2();
  HOUSE* factory = NearestOwnHouse([](const HOUSE* h) { return static_cast<uint32_t>(h->type) == kGadgetHouseType; });
  ReturnToMode(kModeScrollMap);
  // Without a factory the screen still opens, but with no current house; the yards show a status
  // text instead.
  if (!factory) {
    SetCurrHouse(nullptr);
    SetMode(kModeFactory);
  } else if (Ctrl()) {
    CentreViewOn(factory);
    // No screen was opened, so the button that the click switched on is switched off again.
    SelectButtonById(545, 0);
  } else {
    SetCurrHouse(factory);
    SetMode(kModeFactory);
  }
}

// Selected persons written by go home and hospital; the persons named, and the last of them.
void Acknowledge(int32_t named, OPPN* only) {
  // One person gives the text for one and is passed to the sound call; several give the text for
  // many and no particular person. With nobody named there is neither text nor sound.
  if (named == 1) {
    StatusTextId(674);
    PlayCharSound2(only);
  } else if (named > 1) {
    StatusTextId(675);
    PlayCharSound2(nullptr);
  }
}

void GoHome() {
  PlayClickSfx();
  const HOUSE* hq = TeamData ? TeamData[MyTeam].hq.get() : nullptr;
  int32_t named = 0;
  OPPN* last = nullptr;
  PutCommandWord(Cmd::ReturnHome);
  ForEachCharacter([&](OPPN* p) {
    if (!IsSelectedOrderTaker(p) || (p->flags & kUndesirable)) return;
    // A person already inside the headquarters with no action list is left out of the command, and
    // so out of the acknowledgement.
    if (p->sqf_inhouse && hq && p->currSite.get() == hq && !p->subactionList) return;
    PutCommandWord(static_cast<uint16_t>(p->id));
    PutCommandWord(Slot(p));
    ++named;
    last = p;
  });
  // The zero word closes the list of persons. It is sent even when nobody was named.
  PutCommandWord(uint16_t{0});
  SendCommands();
  Acknowledge(named, last);
  SelectButtonById(559, 0);
  CurrFunction = 0;
}

void Hospital() {
  PlayClickSfx();
  HOUSE* hospital = FirstHouse([](const HOUSE* h) {
    return h->owner == MyTeam && h->type == kHospitalType && (h->flags & kHouseStanding);
  });
  // Without a standing hospital no command is sent and nothing is said, yet the button is still
  // released below.
  if (hospital) {
    PutCommandWord(Cmd::Move);
    PutCommandWord(Slot(hospital));
    PutCommandWord(static_cast<uint16_t>(hospital->id));
    // The walk ends at the hospital's door, so the door point goes into the command along with the
    // house's slot and id.
    int32_t doorX = 0, doorY = 0;
    GetDoorPoint(hospital, &doorX, &doorY);
    PutCommandWord(static_cast<uint16_t>(doorX));
    PutCommandWord(static_cast<uint16_t>(doorY));
    PutCommandWord(uint16_t{1});
    OPPN* last = nullptr;
    int32_t named = 0;
    // PutSelected writes the persons into the command, so this separate pass counts them for the
    // acknowledgement.
    ForEachCharacter([&](OPPN* p) {
      if (IsSelectedOrderTaker(p)) {
        ++named;
        last = p;
      }
    });
    PutSelected(false);
    SendCommands();
    Acknowledge(named, last);
  }
  SelectButtonById(560, 0);
  CurrFunction = 0;
}

void AbortTaskButton() {
  OPPN* p = CurrOppn;
  // On these two screens the task belongs to the tenant of the house shown, who replaces the
  // selected person; if the house has no tenant, nothing happens.
  if ((CurrentMode == kModeUndesAbodes || CurrentMode == kModeFactory) && CurrHouse) p = CurrHouse->tenantOppn.get();
  if (!p) return;
  PlayClickSfx();
  PutCommandWord(Cmd::AbortTask);
  PutCommandWord(Slot(p));
  PutCommandWord(static_cast<uint16_t>(p->id));
  SendCommands();
  // An order of kind 7 still waiting for its click is dropped together with the task.
  if (CurrFunction == 7) {
    CurrFunction = 0;
    StatusTextId(673);
  }
}

void WaitButton() {
  PlayClickSfx();
  CurrFunction = 0;
  PutCommandWord(Cmd::Wait);
  PutSelected(false);
  SendCommands();
  if (CurrOppn) BuildStatusText(nullptr, CurrOppn, GetText(290));
  SelectButtonById(551, 0);
}

void OpenScreen(int32_t mode) {
  PlayClickSfx2();
  SetMode(mode);
}

// Ctrl held centres the view on the house instead of opening the screen.
void ScreenOrCentre(int32_t id, HOUSE* house, int32_t mode) {
  PlayClickSfx2();
  // Ctrl without a house to centre on falls through to opening the screen.
  if (Ctrl() && house) {
    ReturnToMode(kModeScrollMap);
    CentreViewOn(house);
    SelectButtonById(id, 0);
  } else {
    SetMode(mode);
  }
}

// The buttons whose release switches them on; false when the id is not one of them.
bool ReleaseOn(int32_t id) {
  switch (id) {
    case 524:
      // Slowing down goes straight to speed 1, whatever the speed was. At 1 already, no command is
      // sent, but the button is still released.
      if (GameSpeed > 1) {
        PlayClickSfx2();
        SendSpeed(1);
      }
      SelectButtonById(524, 0);
      return true;
    case 525:
      if (GameSpeed < 16) {
        PlayClickSfx2();
        // Each click doubles the speed, 1, 2, 4, 8, 16, and the test above stops it there.
        // GameSpeed is not written here; only the command goes out.
        SendSpeed(2 * GameSpeed);
      }
      SelectButtonById(525, 0);
      return true;
    case 526: PlayClickSfx2(); SendPause(); return true;
    case 527: OpenScreen(kModeToInGameOpts); return true;
    case 531:
      // The view jumps to the selected person only from the map screen; elsewhere the button is
      // just released.
      if (CurrOppn && CurrentMode == kModeScrollMap) SetViewOrigin(CurrOppn->blkxpos, CurrOppn->blkypos, -1);
      SelectButtonById(531, 0);
      return true;
    case 533:
      PlayClickSfx2();
      RadarType = 0;
      // Only display 1 is changed to 0, so a radar showing something else keeps it; the switch
      // back below does the same the other way round.
      if (RadarDisplay == 1) SetRadarDisplay(0);
      return true;
    case 534: PlayClickSfx2(); AltMapColours = 1; MapDirty = 1; return true;
    case 541:
      PlayClickSfx2();
      ReturnToMode(kModeScrollMap);
      // Ctrl centres on the headquarters if the team has one; otherwise the screen opens as it
      // does without Ctrl.
      if (Ctrl() && TeamData && TeamData[MyTeam].hq.get()) {
        CentreViewOn(TeamData[MyTeam].hq.get());
        SelectButtonById(541, 0);
      } else {
        SetMode(kModeHomebase);
      }
      return true;
    case 542: OpenScreen(kModeWorldRadar); return true;
    case 543:
      PlayClickSfx2();
      if (Ctrl() && TeamData && TeamData[0].hq.get()) {
        ReturnToMode(kModeScrollMap);
        CentreViewOn(TeamData[0].hq.get());
        SelectButtonById(543, 0);
      } else {
        SetMode(kModeCityHall);
      }
      return true;
    case 544: OpenScreen(kModeBriefing2); return true;
    case 545: NearestFactory(); return true;
    case 565: PlayClickSfx(); PopMode(); return true;
    case 592: PlayClickSfx(); SetMode(kModeToolData); return true;
    case 631: PlayClickSfx(); SetMode(kModeEditGadgets); return true;
    case 642: ScreenOrCentre(642, PoliceHeadquarters(), kModePolice); return true;
    case 647: OpenScreen(kModeMessages); return true;
    case 656: OpenScreen(kModeEstateAgent); return true;
    case 690: OpenScreen(kModeAllMen); return true;
    case 724: OpenScreen(kModeViewTenants); return true;
    // The order buttons of the person panels.
    case 549: PlayClickSfx(); CurrFunction = 2; StatusTextId(657); return true;
    case 552: PlayClickSfx(); CurrFunction = 1; StatusTextId(656); return true;
    case 555: PlayClickSfx(); CurrFunction = 6; StatusTextId(658); return true;
    case 551: WaitButton(); return true;
    case 556:
      // The first click takes back a pending order and keeps the selection. Only a click with no
      // order pending deselects.
      if (CurrFunction > 0) {
        CurrFunction = 0;
        StatusText = GetText(287);
        SelectButtonById(556, 0);
      } else {
        CurrFunction = 0;
        Deselect(0);
      }
      return true;
    case 559: GoHome(); return true;
    case 560: Hospital(); return true;
    case 583: AbortTaskButton(); return true;
    // The buttons the house screens share.
    case 557: RepairButton(); return true;
    case 566: case 567: CallWorkerButton(id); return true;
    case 574: UpgradeButton(); return true;
    case 575: DescribeButton(); return true;
    case 580: SellButton(); return true;
    default: return false;
  }
}

bool ReleaseOff(int32_t id) {
  switch (id) {
    case 533:
      PlayClickSfx2();
      RadarType = 1;
      if (RadarDisplay == 0) SetRadarDisplay(1);
      return true;
    case 534: PlayClickSfx2(); AltMapColours = 0; MapDirty = 1; return true;
    // Switching off the button of an open screen closes that screen, then selects the hidden
    // button in its place.
    case 541: case 542: case 543: case 544: case 545:
      PlayClickSfx2();
      PopMode();
      SelectButtonById(kHiddenScreenButton, 1);
      return true;
    // Switching an order button off withdraws the order, so the next right click no longer carries
    // it out.
    case 549: case 552: case 555: case 561:
      PlayClickSfx();
      CurrFunction = 0;
      StatusTextId(287);
      return true;
    default: return false;
  }
}

bool Press(int32_t id) {
  switch (id) {
    // The pause command goes out only while the game is paused, so a press here ends a pause and
    // cannot begin one.
    case 512:
      if (GamePaused) SendPause();
      return true;
    case 538: case 539: case 540: NearestYard(id); return true;
    case 546: case 721: ComplaintsButton(id); return true;
    case 547: MapMarkerButton(); return true;
    case 548: HouseMarkersButton(); return true;
    case 718: case 719: case 720:
      PlayClickSfx2();
      // With the missions screen open, any of the three buttons closes it. Otherwise the id picks
      // the mission: 719 gives ViewedMission 1.
      if (CurrentMode == kModeViewMissions) {
        PopMode();
      } else {
        ViewedMission = id - 718;
        SetMode(kModeViewMissions);
      }
      return true;
    default: return false;
  }
}

bool RightClick(int32_t id) {
  switch (id) {
    case 512:
      if (GamePaused) SendPause();
      return true;
    case kScreenPanel:
      PopMode();
      Flags[115] = -1;
      return true;
    default: return false;
  }
}

// Both states of the latching auto-repair button send the toggle.
bool AutoRepair(int32_t id, int32_t kind) {
  // This button is handled apart because neither release table lists it; its event would otherwise
  // go back to the caller as unhandled.
  if (id != 554 || (kind != kReleaseOn && kind != kReleaseOff)) return false;
  PlayClickSfx();
  // Without a selected person the click is still taken, but no command is sent.
  if (CurrOppn) {
    PutCommandWord(Cmd::AutoRepair);
    PutCommandWord(Slot(CurrOppn));
    PutCommandWord(static_cast<uint16_t>(CurrOppn->id));
    SendCommands();
  }
  return true;
}

}  // namespace

int32_t ViewedMission = 0;

namespace {

// The radar window: a left press starts dragging the view with the pointer, kept inside the
// window, its release ends it; a right click zooms.
bool RadarButton(int32_t w, bool& dragEnded) {
  if (w & kEventRight) {
    ToggleRadarZoom();
    return true;
  }
  if (w & kEventRelease) {
    // The release gives the pointer the full screen back; without it the pointer would stay shut
    // in the radar window.
    if (Mouse) SetMouseWindow(Mouse, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
    RadarDrag = 0;
    dragEnded = true;
    return true;
  }
  RadarDrag = 1;
  // The limits are the last pixels inside, hence the - 1.
  if (Mouse) SetMouseWindow(Mouse, kRadarX, kRadarY, kRadarX + kRadarSize - 1, kRadarY + kRadarSize - 1);
  return true;
}

bool Dispatch(int32_t w, bool& dragEnded) {
  const int32_t id = w & 0xFFFF;
  // Words whose id part lies below kNoButtonId are not panel buttons and go back to the caller
  // unhandled.
  if (w == 0 || (w & kEventIdMask) < kNoButtonId) return false;
  // The radar comes before the general right-click branch because it gives right clicks a meaning
  // of its own.
  if (id == kRadarWindowButton) return RadarButton(w, dragEnded);
  if (w & kEventRight) return RightClick(id);
  const int32_t kind = w & (kEventRelease | kEventSwitchedOn);
  if (AutoRepair(id, kind)) return true;
  if (kind == kReleaseOn) return ReleaseOn(id);
  if (kind == kReleaseOff) return ReleaseOff(id);
  // What is left without the release bit is a press. An id that no table knows gives false, and
  // the caller gets the word back.
  if ((w & kEventRelease) == 0) return Press(id);
  return false;
}

}  // namespace

int32_t HandleGameEvent(int32_t w) {
  // Every word of the map view goes to MapClick, whose result is returned as it is; no button
  // handling or radar drag step follows.
  if ((w & 0xFFFF) == kMapView) return MapClick(w);
  bool dragEnded = false;
  const bool handled = Dispatch(w, dragEnded);
  if (dragEnded) return 0;
  // Runs even when there is no event, so the view keeps following the pointer while the button is
  // held.
  if (RadarDrag) RadarDragStep();
  // 0 tells the calling screen that nothing is left to do; any other value is the untouched word
  // for its own handler.
  return handled || w == 0 ? 0 : w;
}

int32_t TranslateShortcut(int32_t key) {
  int32_t button = 0, word = 0;
  if (key == 'd') {
    button = 555;
    // The low 16 bits hold the button's id, 0x22b being 555 and 0x227 being 551, so Dispatch finds
    // the same button that the key stands for.
    word = 0x0e00022b;
  } else if (key == 's') {
    button = 551;
    word = 0x0e000227;
  } else {
    return key;
  }
  // The order is given only if its button is on the panel, but the key is used up either way. Keys
  // other than these two are returned unchanged.
  if (FindButton(button)) {
    // The button is switched on first, as a mouse click would leave it, and the event then runs
    // the same code as the click. For 551 that code switches it off again.
    SelectButtonById(button, 1);
    HandleGameEvent(word);
  }
  return 0;
}
