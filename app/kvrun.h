// kvrun: a game on the headless runner from the command line, as fast as the machine runs it, with
// a report per game day, scripted and recorded commands, and state snapshots; 30 game days unless
// told otherwise. Exit code 0 when the run ended (its days or steps run, the game over, or
// standing still), 1 for a fatal error of the game, 2 for bad input (nothing is run).
#pragma once

int KvRunMain(int argc, char** argv);
