// Placeholders for the screens' state and routines that start-up and the mode loop use, until
// the screens that own them land: the named variables saved games keep, the panel and pointer
// routines, the view centring and the radar display.
#include "screens/control_panel.h"
#include "screens/modes.h"
#include "screens/frame_display.h"
#include "screens/radar.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"

int32_t CurrOppnID = 0;
HOUSE* CurrHouse = nullptr;
int32_t CurrHouseID = 0;
HOUSE* ViewedHouse = nullptr;
int32_t ViewedHouseID = 0;
int32_t CurrFunction = 0;
int32_t VPmode = 0;
int32_t RadarType = 0;
int32_t CurrHBlk = 0;
int32_t CurrHouseNo = 0;
int32_t CurrDirn = 0;
int32_t BoxPosn = 0;
int32_t CurrHouseSet = 0;
int32_t CurrObject = 0;
int32_t GadgetOffset = 0;

const char* StatusText = nullptr;
Button* HoverButton = nullptr;
int32_t PointerSprite = 0;
int32_t ShownPointerSprite = -1;

HOUSE* PendingViewCentre = nullptr;
int32_t ScrollDeltaX = 0;
int32_t ScrollDeltaY = 0;

// Until houses have a place on the map, every house lies at the map's origin.
void CentreViewOn(HOUSE*) {
  Xorigin = 0;
  Yorigin = 0;
  ScrollDeltaX = 0;
  ScrollDeltaY = 0;
}

void ClosePanel() {}
void FreeMouse() {}
void SetRadarDisplay(int32_t) {}
