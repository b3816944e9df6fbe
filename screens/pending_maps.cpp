// Placeholders for the map loader: the screens' selections and a radar that keeps no scale.
#include "screens/pending_maps.h"

HOUSE* CurrHouse = nullptr;
int32_t CurrFunction = 0;
int32_t VPmode = 0;
int32_t CurrHBlk = 0;
const char* StatusText = nullptr;

void SetRadarScale(int32_t) {}
