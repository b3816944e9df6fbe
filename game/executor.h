// The command executor.
#pragma once

// Executes whole commands of the merged stream until an AdvanceSync allows a further step or no
// whole command waits. Each command is cut to its words, then its check step and, when that
// passes, its apply step run on them. An unknown code, or a command cut short, ends the program.
void DoCommands();
