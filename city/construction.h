// Housekeeping events of construction.
#pragma once

void UpgradeHouses();
void WorkInHouses();
void BuildHouseTiles();
