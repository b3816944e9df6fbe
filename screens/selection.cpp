#include "screens/selection.h"

#include "screens/screen_state.h"

int32_t NumSelected = 0;
int32_t CurrOppnID = 0;
HOUSE* CurrHouse = nullptr;
int32_t CurrHouseID = 0;
int32_t CurrFunction = 0;
