// Placeholders for the territory grid, until it is built.
#include "behaviour/territory.h"

// No brazier marks the territory grid yet.
void UpdateTerritory() {}
void BuildTerritory() {}
