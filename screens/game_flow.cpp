/*
 * Turns queued local events into changes on this machine's screens: selection, panels, pop-ups,
 * status text and mode changes. DrainLocalEvents takes the events one at a time and hands each to
 * HandleLocalEvent. Events name people and houses by number, so each is looked up again when
 * handled, and most cases first check that the target still matters to what is on screen. The two
 * ways out of a game both go through the mode stack and raise SavedModeChangeRequest.
 */
#include "screens/game_flow.h"

#include "city/figures.h"
#include "platform/game_globals.h"
#include "screens/buttons.h"
#include "screens/frame_display.h"
#include "screens/person_panel.h"
#include "screens/scrolling.h"
#include "screens/char_sounds.h"
#include "screens/control_panel.h"
#include "screens/map_click.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/popups.h"
#include "screens/screen_state.h"
#include "screens/view_panel.h"
#include "world/command_refs.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/selection.h"

namespace {

constexpr int32_t kUpgradeButton = 574;
// The panel an upgrade begun on the current house puts up again, as it always has.
constexpr int32_t kUpgradePanel = kPanelResource;

// The person an event names by slot and id; none when it has gone.
OPPN* EventPerson(const LocalEvent& event) {
  return CommandOppn(static_cast<uint16_t>(event.value1), static_cast<uint16_t>(event.value2));
}

}  // namespace

void DrainLocalEvents() {
  LocalEvent event;
  while (TakeLocalEvent(&event)) HandleLocalEvent(event);
}

void HandleLocalEvent(const LocalEvent& event) {
  {
    switch (event.kind) {
      case LocalEventKind::kRefreshControlPanel:
        RefreshControlPanel();
        break;
      case LocalEventKind::kSelectButton:
        SelectButtonById(event.value1, event.value2);
        break;
      case LocalEventKind::kEndOwnGame:
        // The top mode is popped only when ReturnToMode succeeds; popping regardless could remove
        // some other mode.
        if (ReturnToMode(kModeScrollMap)) PopMode();
        SavedModeChangeRequest = 1;
        break;
      case LocalEventKind::kLevelComplete:
        LeaveForLevelComplete();
        break;
      case LocalEventKind::kButtonFeedback:
        ButtonFeedback(event.value1, 0);
        break;
      case LocalEventKind::kUpgradeStarted:
        // The panel changes only if the upgraded house is still the current one and the upgrade
        // button can be found; otherwise the player has moved on.
        if (CurrHouse && CurrHouse == HouseSlot(event.value1) && FindButton(kUpgradeButton))
          SetControlPanel(kUpgradePanel, 0, 0);
        break;
      case LocalEventKind::kTenantWoken:
        // If the person has gone, the whole case is skipped and the present selection stays.
        if (OPPN* tenant = EventPerson(event)) {
          Deselect(0);
          SelectOppn(tenant);
          // CurrOppn follows only if the selection really came to one person, so it cannot name
          // somebody SelectOppn did not take.
          if (NumSelected == 1) CurrOppn = tenant;
          PlayCharSound1(tenant);
        }
        break;
      case LocalEventKind::kSelectSent: {
        OPPN* p = EventPerson(event);
        // Unlike kTenantWoken, this clears the selection and refreshes the panel even when the
        // person has gone; PlayCharSound1 then gets a null pointer.
        Deselect(0);
        if (p) SelectOppn(p);
        RefreshControlPanel();
        PlayCharSound1(p);
        break;
      }
      case LocalEventKind::kPersonViewAgain: {
        OPPN* p = EventPerson(event);
        if (p && p == CurrOppn) SetViewPanelMode('I', 0x800, p, nullptr, nullptr);
        break;
      }
      case LocalEventKind::kShowTextNow:
        ShowPopupNow(0, 0, MyTeam, 0, 0, event.value1, 0, 0, nullptr);
        break;
      case LocalEventKind::kSetViewOrigin:
        SetViewOrigin(event.value1, event.value2, event.value3);
        break;
      case LocalEventKind::kViewPanelEnded:
        // 0x48 is the letter 'H', a view panel mode like the 'I' used above. A panel showing
        // another mode or another house is left alone.
        if (VPmode == 0x48 && CurrHouse == HouseSlot(event.value1))
          SetViewPanelMode(0, 0, nullptr, nullptr, nullptr);
        break;
      case LocalEventKind::kPanelShowsPerson:
        if (OPPN* p = EventPerson(event)) PanelShowsPerson(p);
        break;
      case LocalEventKind::kPanelPersonEnded:
        PanelPersonEnded();
        break;
      case LocalEventKind::kStatusLine:
        StatusText = StatusLineText();
        ShownStatusText = "";
        break;
      case LocalEventKind::kScreenLeave:
        ScreenLeave = 1;
        break;
      case LocalEventKind::kHouseChanged:
        if (CurrHouse && CurrHouse == HouseSlot(event.value1)) ScreenLeave = 1;
        break;
      case LocalEventKind::kDeselectPerson:
        if (OPPN* p = EventPerson(event)) DeselectOppn(p);
        break;
    }
  }
}

void LeaveForLevelComplete() {
  // The in-game mode is popped before the new one is set, so the level-complete screen replaces it
  // instead of stacking on top.
  if (ReturnToMode(kModeScrollMap)) {
    PopMode();
    SetMode(kModeLevelComplete);
  }
  SavedModeChangeRequest = 1;
}
