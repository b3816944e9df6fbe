// The map's two local objects: the current-person marker and the map cursor.
#pragma once

// Made when a map is loaded; either is skipped when the local pool is full.
void CreateOPPNs1();
