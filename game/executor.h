// The command executor and the helpers its handlers read their words with.
#pragma once

#include <cstdint>

// Executes whole commands of the merged stream until an AdvanceSync allows a further step or no
// whole command waits. An unknown code ends the program.
void DoCommands();

// A 32-bit value: two words, low first.
int32_t ReadCommandLong();
// Reads and drops `count` words.
void SkipCommandWords(int32_t count);
// Reads a person list of (id, index) pairs to its closing id 0 and drops it.
void SkipPersonList();
