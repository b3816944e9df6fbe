// The sprite and shadow banks of the data set (members of the data folder's container): every
// bank of the frame map, drawn by topic in the gen_sprites_*.cpp files. The check loads them as
// the game does and looks up every named frame and every composite's parts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/dataset.h"

namespace tools {

void BuildSprites(DataSet& set);
// The caption drawn on a pictured panel button.
std::string ButtonLabel(int32_t id);
bool CheckSprites(std::string& why);
// The people's, tools' and effects' banks against the script image, on their own (CheckSprites
// checks them too).
bool CheckPeopleArt(std::string& why);
// The contact sheets of the people (PEOPLE.BMP: every character type in its main poses, seen
// from every side, each row in a team's colours) and of the tools and effects (EFFECTS.BMP),
// printed through the game's printers into ContactSheetFolder(), outside the game folder. The
// generator adds no files; its check writes the sheets.
void BuildContactSheets(DataSet& set);
bool WriteContactSheets(std::string& why);
// The pictures folder beside the game folder (the map pictures' too).
std::filesystem::path ContactSheetFolder();

}  // namespace tools
