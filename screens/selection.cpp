// The selection of this machine's player, beside NumSelected (world/selection.h): the current
// person's id, the selected house and the cursor function.
#include "screens/screen_state.h"

int32_t CurrOppnID = 0;
HOUSE* CurrHouse = nullptr;
int32_t CurrHouseID = 0;
