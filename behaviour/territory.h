// The territory grid of the braziers.
#pragma once

// Recomputes the territory grid when it changed; called at the end of every sub-step.
void UpdateTerritory();
// Clears and rebuilds the territory grid around every brazier.
void BuildTerritory();
