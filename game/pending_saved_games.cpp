// Placeholder until saved games land: the out-of-sync save writes nothing.
#include "game/saved_games.h"

void SaveOutOfSyncGame() {}
