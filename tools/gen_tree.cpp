/*
 * Registers the plain folders and the containers of the installation, and later reads each
 * container back from the written folder. Build and check share one list of containers, so a
 * folder added to that list is covered by both.
 */
#include "tools/gen_tree.h"

#include <vector>

#include "tools/ffs_writer.h"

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
  // Every member must open and read whole.
  std::vector<Member> members;
  // The first container that fails to read ends the check.
  for (const std::string& folder : ContainerFolders())
    if (!ReadContainer("C:\\" + folder + "\\" + kContainerName, members, why)) return false;
  return true;
}

}  // namespace tools
