/*
 * Records the game folder's absolute path as one settings entry in a file next to that folder. The
 * entry and the file's name both come from AbsoluteFolder, so they agree however the caller
 * spelled the folder.
 */
#include "tools/install_store.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "host/settings_store.h"
#include "launcher/install_key.h"

namespace tools {
namespace fs = std::filesystem;

namespace {

fs::path AbsoluteFolder(const std::string& gameFolder) {
  fs::path root = fs::absolute(gameFolder).lexically_normal();
  // "build/kestrav/" has an empty last part; without this step the store would land inside the
  // game folder, named just "-settings-store".
  if (root.filename().empty()) root = root.parent_path();
  return root;
}

}  // namespace

std::string InstallStorePath(const std::string& gameFolder) {
  fs::path root = AbsoluteFolder(gameFolder);
  return (root.parent_path() / (root.filename().string() + "-settings-store")).string();
}

bool WriteInstallStore(const std::string& root, std::string& why) {
  std::optional<std::string> text =
      host::StoreText(launcher::kInstallKey, launcher::kInstallPathValue, launcher::kStringType,
                      AbsoluteFolder(root).string());
  if (!text) {
    why = "the game folder's path cannot be written in a settings store";
    return false;
  }
  std::string path = InstallStorePath(root);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "# The build tree's installation, for the launcher (KV_SETTINGS_STORE names this file).\n"
      << *text;
  // Closing flushes the buffer, so a late write error shows in the test below.
  out.close();
  if (!out) {
    why = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace tools
