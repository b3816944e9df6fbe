#include "screens/game_flow.h"

#include "screens/buttons.h"
#include "screens/char_sounds.h"
#include "screens/map_click.h"
#include "screens/screen_state.h"
#include "world/command_refs.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/selection.h"
#include "screens/control_panel.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/popups.h"

namespace {

constexpr int32_t kUpgradeButton = 574;
// The panel an upgrade begun on the current house puts up again, as it always has.
constexpr int32_t kUpgradePanel = kPanelResource;

}  // namespace

void DrainLocalEvents() {
  LocalEvent event;
  while (TakeLocalEvent(&event)) {
    switch (event.kind) {
      case LocalEventKind::kRefreshControlPanel:
        RefreshControlPanel();
        break;
      case LocalEventKind::kSelectButton:
        SelectButtonById(event.value1, event.value2);
        break;
      case LocalEventKind::kEndOwnGame:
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
        if (CurrHouse && CurrHouse == HouseSlot(event.value1) && FindButton(kUpgradeButton))
          SetControlPanel(kUpgradePanel, 0, 0);
        break;
      case LocalEventKind::kTenantWoken:
        if (OPPN* tenant = CommandOppn(static_cast<uint16_t>(event.value1),
                                       static_cast<uint16_t>(event.value2))) {
          Deselect(0);
          SelectOppn(tenant);
          if (NumSelected == 1) CurrOppn = tenant;
          PlayCharSound1(tenant);
        }
        break;
    }
  }
}

void LeaveForLevelComplete() {
  if (ReturnToMode(kModeScrollMap)) {
    PopMode();
    SetMode(kModeLevelComplete);
  }
  SavedModeChangeRequest = 1;
}
