// Placeholder for the map loader: no brazier marks the territory grid yet.
#include "behaviour/territory.h"

void BuildTerritory() {}
