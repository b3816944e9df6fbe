// Characters' start, death and knock-out.
#pragma once

struct OPPN;

// The person starts dying.
void StartDeath(OPPN* person);
