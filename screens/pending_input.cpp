// Placeholders for what the buttons and the pop-up messages call of the game screens, until the
// screens that own them land.
#include "screens/control_panel.h"

void ResetPanelButtons() {}
