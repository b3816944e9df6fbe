// Maps the game's own paths ("c:\error.log", "SETTINGS\INSTALL.DAT", "C:\gfx\DATA.FIL") onto the
// game folder. Backslashes become slashes, a drive prefix means the game folder itself, every
// component is found case-insensitively when the exact name is missing, and no path may leave the
// game folder.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace host {

// The game folder: the working directory at start unless a test sets another one.
void SetGameFolder(const std::string& folder);
const std::string& GameFolder();

// Resolves a game path to a native path inside the game folder. Returns false (and leaves `out`
// empty) when the path would leave the folder: a ".." above the top, or an absolute native path.
bool MapPath(std::string_view gamePath, std::string& out);

// fopen on a mapped path; nullptr with errno EACCES when the path leaves the game folder.
std::FILE* OpenFile(std::string_view gamePath, const char* mode);

// Creates the folder named by a game path and its parents; true when it exists afterwards.
bool MakeFolders(std::string_view gamePath);

// Removes the file named by a game path; true when it was removed.
bool RemoveFile(std::string_view gamePath);

// Whether two names are equal without regard to ASCII case (the fold of file and store names).
bool SameFoldedName(std::string_view a, std::string_view b);

// Renames one game path over another (atomic on one file system); true on success.
bool RenameFile(std::string_view from, std::string_view to);

}  // namespace host
