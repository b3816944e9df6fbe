// Placeholders for the screens' routines that the game step uses, until the screens land.
#include "screens/scrolling.h"

void ScrollMap(int32_t) {}
