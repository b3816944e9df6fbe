// The default game folder as it is built: plain files and container members by folder, collected
// from every generator and then written in one go.
#pragma once

#include <map>
#include <set>
#include <string>

#include "tools/bytes.h"

namespace tools {

// The game folder's folders (lower case) and the containers inside them.
inline constexpr const char* kSettingsFolder = "settings";
inline constexpr const char* kSaveFolder = "savegame";
inline constexpr const char* kPaletteFolder = "palettes";
inline constexpr const char* kDataFolder = "data";
inline constexpr const char* kSfxFolder = "sfx";
inline constexpr const char* kGfxFolder = "gfx";
inline constexpr const char* kFlicsFolder = "flics";
// Speech folders under sfx/, one per language.
inline constexpr const char* kLangSfxFolders[] = {"sfx/eng", "sfx/fre", "sfx/ger", "sfx/ita",
                                                  "sfx/spa"};
inline constexpr const char* kContainerName = "DATA.FIL";

struct DataSet {
  std::set<std::string> folders;
  // Container folder -> member name -> data.
  std::map<std::string, std::map<std::string, Bytes>> containers;
  // Folder-relative path -> data. Files in `keepIfPresent` are user files written only when missing.
  std::map<std::string, Bytes> files;
  std::set<std::string> keepIfPresent;

  void AddFolder(const std::string& folder) { folders.insert(folder); }
  void AddContainer(const std::string& folder);
  // Throws std::invalid_argument when the member exists already or its container is unknown.
  void AddMember(const std::string& folder, const std::string& name, Bytes data);
  void AddFile(const std::string& path, Bytes data, bool keepIfPresent = false);
};

// Writes every folder, container and file below `root`; false with `why` on failure.
bool WriteDataSet(const DataSet& set, const std::string& root, std::string& why);

}  // namespace tools
