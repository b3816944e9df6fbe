// Starting other programs by the system's program paths ("C:\G\KV.EXE", "disk1\setup.exe").
// Backslashes become slashes and a last component "KV.EXE" (in any case) becomes "KV", the game
// program's name here; nothing else is changed, and a relative path stays relative to the
// working folder. A program is started with posix_spawn: no shell, no search of PATH, its
// argument list holding only its path, this process's environment, and nobody waits for it.
#pragma once

#include <string>
#include <string_view>

namespace host {

// The native path of a program's system path.
std::string NativeProgramPath(std::string_view systemPath);

// Starts the program; true when it runs (its file was found and executed), false when it could
// not be started.
bool StartProgram(std::string_view systemPath);

// Makes a folder, named by its system path, the working folder; false when it cannot.
bool ChangeFolder(std::string_view systemPath);

}  // namespace host
