// Saved games: what the commands need.
#pragma once

// Names save slot 9 "Out Of Sync Saved Game" and saves the game into it.
void SaveOutOfSyncGame();
