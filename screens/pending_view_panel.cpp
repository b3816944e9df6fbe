// Placeholders for the view window, until it lands: the mode is kept, nothing is shown.
#include "screens/screen_state.h"
#include "screens/view_panel.h"

OPPN* ViewPanelOppn = nullptr;

void SetViewPanelMode(int32_t mode, int32_t, OPPN* person, const char*, const char*) {
  VPmode = mode;
  ViewPanelOppn = person;
}

void DrawViewPanel() {}
