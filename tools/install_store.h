// The build tree's installation record: beside the game folder, a settings store whose install
// path names the game folder ("build/kestrav-settings-store" for "build/kestrav"), so that the
// launcher can be tried on the build without writing into the user's home.
#pragma once

#include <string>

namespace tools {

std::string InstallStorePath(const std::string& gameFolder);

// Writes the store for the game folder `root`; false with `why` when it cannot.
bool WriteInstallStore(const std::string& root, std::string& why);

}  // namespace tools
