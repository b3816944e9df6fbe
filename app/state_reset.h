// The one reset of the game's run state: start-up calls it, and so does every test before it
// starts.
#pragma once

// Puts the game's global state back to its start values: the paths, settings and balance tables
// that start-up reads, clocks and counters, the random seeds, the mode stack, the pop-up queue,
// input and print state, the selection and the game records. Leaves alone what the program makes
// before start-up (the window, the display, the sound, the file thread) and what is allocated or
// loaded (containers, blocks, banks, fonts, texts, the map), which has its own release.
void ResetAllState();
