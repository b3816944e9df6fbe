// Placeholder for entering houses, until that part lands: nobody goes in.
#include "city/entering.h"

void EnterHouse(OPPN*, HOUSE*) {}
