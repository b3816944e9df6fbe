// The one reset of the game's run state: start-up calls it, and so does every test before it
// starts. It and the headless set-up, the Var table and the world snapshot go through the owners'
// field tables (<folder>/tables/state_fields.cpp).
#pragma once

#include <span>

#include "platform/state_table.h"

// One owner of mutable globals: a folder, its field table and its reset.
struct StateOwner {
  const char* folder;
  const std::span<const StateField>* fields;
  void (*reset)();
  bool simulation;  // a new game (the headless set-up) resets its shared and per-machine rows
};

// The owners from the bottom layer up, the order their resets run in.
std::span<const StateOwner> StateOwners();

// Puts the game's global state back to its start values: the paths, settings and balance tables
// that start-up reads, clocks and counters, the random seeds, the mode stack, the pop-up queue,
// input and print state, the selection and the game records. Leaves alone what the program makes
// before start-up (the window, the display, the sound, the file thread) and what is allocated or
// loaded (containers, blocks, banks, fonts, texts, the map), which has its own release.
void ResetAllState();
