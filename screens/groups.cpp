/*
 * Carries out the group keys: giving the selected people a group number, selecting a group, or
 * sending it to the open house. AssignGroup and SendToHouse put their orders into the command
 * stream and change no group or position themselves, while selection changes are made at once on
 * this machine. SelectGroup decides between ChangeSelection and SendToHouse. A group is stored in
 * a person as the key's number plus one, so group 3 is held as 4.
 */
#include "screens/groups.h"

#include <string>

#include "behaviour/house_places.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "platform/game_globals.h"
#include "platform/text.h"
#include "screens/buttons.h"
#include "screens/char_sounds.h"
#include "screens/character_walk.h"
#include "screens/control_panel.h"
#include "screens/map_click.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/screen_state.h"
#include "city/figures.h"
#include "screens/view_panel.h"
#include "world/map_view.h"
#include "world/selection.h"
#include "world/step_counters.h"

namespace {

using namespace charwalk;

constexpr int32_t kGroupText = 650;
constexpr uint32_t kListed = 0x1;

// The status line: text 650, the group's number and the closing text.
void GroupStatus(int32_t n, int32_t text) {
  // Static, so that the characters passed to BuildStatusText stay in place after the return, until
  // the next call rewrites them.
  static std::string line;
  line = std::string(GetText(kGroupText)) + " " + std::to_string(n);
  BuildStatusText(line.c_str(), nullptr, GetText(text));
}

void SetCurr(OPPN* p) {
  CurrOppn = p;
  CurrOppnID = p ? p->id : 0;
}

bool GroupKeysAllowed() {
  switch (CurrFunction) {
    case -8: case -6: case -2: case -1: case 0: case 1: case 2: case 5: return true;
    default: return false;
  }
}

// One walk selects the group's members and, unless adding, drops everybody else. Here members
// counts the whole group and k only those newly selected, so k can be 0 for a group that was
// already selected. The panel then follows NumSelected: adding one person to two others gives k =
// 1 but a selection of 3, hence the panel for several.
void ChangeSelection(int32_t n, int32_t g, bool add) {
  int32_t k = 0, members = 0;
  OPPN* newest = nullptr;
  OPPN* already = nullptr;
  ForEachCharacter([&](OPPN* p) {
    const bool member = p->teamno == MyTeam && p->groups == g && (p->flags & kListed);
    if (member) {
      ++members;
      if (p->sqf_selected) {
        already = p;
      } else if (NumSelected < kMaxSelected) {
        SelectOppn(p);
        ++k;
        newest = p;
      }
    } else if (!add && p->sqf_selected) {
      p->sqf_selected = 0;
      --NumSelected;
    }
  });
  const bool onMap = CurrentMode == kModeScrollMap;
  // Without add, the walk has already dropped the old selection, so choosing an empty group also
  // deselects.
  if (members == 0) {
    if (onMap && NumSelected == 0) {
      SetCurr(nullptr);
      SetControlPanel(kPanelNone, 0, 0);
    }
    GroupStatus(n, 655);
    return;
  }
  if (k == 0) {
    if (NumSelected == 1) {
      SetCurr(already);
      if (onMap) SetControlPanel(kPanelOnePerson, 0, 0);
    }
  } else if (k == 1) {
    if (NumSelected == 1) SetCurr(newest);
    if (onMap) {
      PlayCharSound1(newest);
      if (NumSelected == 1) {
        SetViewPanelMode(newest->htk == 0 ? 'I' : 'i', 0, newest, nullptr, nullptr);
        SetControlPanel(kPanelOnePerson, 0, 0);
      } else {
        SetCurr(nullptr);
        SetControlPanel(kPanelSeveral, 0, 0);
      }
    }
  } else {
    SetCurr(nullptr);
    if (onMap) {
      SetControlPanel(kPanelSeveral, 0, 0);
      PlayCharSound1(nullptr);
    }
  }
  GroupStatus(n, 654);
}

// Needs CurrHouse set, which SelectGroup checks. The order is one Move command: the house's slot
// and id, the target point, the door flag, then an id and slot for each person, closed by a zero
// word.
void SendToHouse(int32_t n, int32_t g, bool add) {
  if (!add) Deselect(1);
  bool any = false;
  ForEachCharacter([&](OPPN* p) {
    if (p->groups == g) any = true;
  });
  if (!any) return;
  HOUSE* house = CurrHouse;
  int32_t x = 0, y = 0, door = 0;
  if (CurrentMode == kModeResource && house->state == kHouseComplete) {
    GetDoorPointRandom(house, 1, &x, &y);
    door = 1;
  } else {
    // The middle of the door's 16-unit square: doorX 3 gives 3 * 16 + 8 = 56.
    x = house->doorX * 16 + 8;
    y = house->doorY * 16 + 8;
  }
  PutCommandWord(Cmd::Move);
  PutCommandWord(Slot(house));
  PutCommandWord(static_cast<uint16_t>(house->id));
  PutCommandWord(static_cast<uint16_t>(x));
  PutCommandWord(static_cast<uint16_t>(y));
  PutCommandWord(static_cast<uint16_t>(door));
  int32_t selected = 0;
  OPPN* only = nullptr;
  ForEachCharacter([&](OPPN* p) {
    if (p->groups != g || p->htk == 0 || p->teamno != MyTeam || !(p->flags & kTakesOrders)) return;
    // The limit holds back only the selection. Members beyond it are still written into the order
    // below.
    if (NumSelected < kMaxSelected && !p->sqf_selected) {
      const bool first = NumSelected == 0;
      SelectOppn(p);
      // The first person selected becomes current and a second clears it again, so CurrOppn is set
      // only for a selection of one.
      SetCurr(first ? p : nullptr);
      ++selected;
      only = p;
    }
    PutCommandWord(static_cast<uint16_t>(p->id));
    PutCommandWord(Slot(p));
  });
  // The zero stands where the next person's id would, which marks the end of the list.
  PutCommandWord(uint16_t{0});
  SendCommands();
  if (selected == 1) PlayCharSound2(only);
  if (selected > 1) PlayCharSound2(nullptr);
  GroupStatus(n, 653);
}

}  // namespace

void AssignGroup(int32_t n) {
  if (GamePaused) return;
  const int32_t g = n + 1;
  PlayClickSfx();
  bool exists = false;
  int32_t count = 0;
  ForEachCharacter([&](OPPN* p) {
    if (p->teamno != MyTeam) return;
    if (p->groups == g) exists = true;
    if (p->sqf_selected) ++count;
  });
  // With nobody selected but the group in use, the command goes out with a count of 0, which ends
  // the group. With neither, nothing is sent and only the status line changes.
  if (exists || count > 0) {
    PutCommandWord(Cmd::GroupTeam);
    PutCommandWord(static_cast<uint16_t>(MyTeam));
    PutCommandWord(static_cast<uint16_t>(g));
    PutCommandWord(static_cast<uint16_t>(count));
    ForEachCharacter([&](OPPN* p) {
      // This test must match the counting walk above, because the count is sent ahead of the list.
      if (p->teamno != MyTeam || !p->sqf_selected) return;
      PutCommandWord(static_cast<uint16_t>(p->id));
      PutCommandWord(Slot(p));
    });
    SendCommands();
  }
  GroupStatus(n, count > 0 ? 651 : 652);
}

void SelectGroup(int32_t n) {
  if (GameWindowMode == 2 || GamePaused || !GroupKeysAllowed()) return;
  // Bit 0x80 asks for adding and the low six bits hold the group: 0x83 adds group 3.
  const bool add = (n & 0x80) != 0;
  n &= 0x3F;
  const int32_t g = n + 1;
  PlayClickSfx();
  if (!CurrHouse || CurrentMode == kModeAllMen)
    ChangeSelection(n, g, add);
  else
    SendToHouse(n, g, add);
}
