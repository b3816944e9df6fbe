#include "tools/gen_tree.h"

#include <cstdlib>
#include <vector>

#include "platform/ffs.h"

namespace tools {
namespace {

std::vector<std::string> ContainerFolders() {
  std::vector<std::string> folders = {kSfxFolder, kGfxFolder, kFlicsFolder, kDataFolder};
  for (const char* lang : kLangSfxFolders) folders.push_back(lang);
  return folders;
}

}  // namespace

void BuildTree(DataSet& set) {
  set.AddFolder(kSettingsFolder);
  set.AddFolder(kSaveFolder);
  set.AddFolder(kPaletteFolder);
  for (const std::string& folder : ContainerFolders()) set.AddContainer(folder);
}

bool CheckTree(std::string& why) {
  for (const std::string& folder : ContainerFolders()) {
    std::string path = "C:\\" + folder + "\\" + kContainerName;
    FFS* ffs = FfsOpen(path.c_str(), 2, kFfsStreamAccess);
    if (!ffs) {
      why = "container " + path + " does not open";
      return false;
    }
    // Every member must open and read whole.
    for (uint32_t i = 0; i < ffs->count; ++i) {
      const char* name = FfsEntryName(ffs->directory + i * kFfsEntrySize);
      FfsMember* m = FfsOpenMember(ffs, name);
      std::vector<uint8_t> data(m ? static_cast<size_t>(FfsSize(m)) : 0);
      bool ok = m && (data.empty() || FfsRead(data.data(), 1, data.size(), m) ==
                                          static_cast<int32_t>(data.size()));
      FfsCloseMember(m);
      if (!ok) {
        FfsClose(ffs);
        why = std::string("member ") + name + " of " + path + " does not read";
        return false;
      }
    }
    FfsClose(ffs);
  }
  return true;
}

}  // namespace tools
