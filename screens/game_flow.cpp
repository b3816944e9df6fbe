#include "screens/game_flow.h"

#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/modes.h"
#include "screens/popups.h"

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
