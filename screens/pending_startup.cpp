// Placeholders for the screens' state and routines that start-up and the mode loop use, until
// the screens that own them land: the named variables saved games keep.
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"

int32_t CurrHouseNo = 0;
int32_t BoxPosn = 0;
int32_t CurrHouseSet = 0;
int32_t GadgetOffset = 0;
