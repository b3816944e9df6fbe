// The life of the game program: start-up, the game-mode loop and shutdown.
#pragma once

// The program entry: returns the exit code where the program does not end by itself.
int GameMain(int argc, char** argv);
