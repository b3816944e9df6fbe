// Placeholders for the screens' state and routines that start-up and the mode loop use, until
// the screens that own them land: the named variables saved games keep, the view centring and the
// radar display.
#include "screens/modes.h"
#include "screens/radar.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"

HOUSE* ViewedHouse = nullptr;
int32_t ViewedHouseID = 0;
int32_t VPmode = 0;
int32_t RadarType = 0;
int32_t CurrHBlk = 0;
int32_t CurrHouseNo = 0;
int32_t CurrDirn = 0;
int32_t BoxPosn = 0;
int32_t CurrHouseSet = 0;
int32_t CurrObject = 0;
int32_t GadgetOffset = 0;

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

int32_t RadarDisplay = 0;
void SetRadarDisplay(int32_t display) { RadarDisplay = display; }
