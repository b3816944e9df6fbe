/*
 * Defines the one shared GameParameters record, all zero until something fills it.
 */
#include "game/current_game.h"

GameParameters CurrGame;
