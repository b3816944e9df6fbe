// Characters' start and death.
#pragma once

struct OPPN;

// Starts the person's death.
void StartDeath(OPPN* person);
