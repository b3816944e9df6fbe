// The installation file "INSTALL.DAT" and the user settings file "SYSTEM.INI" of the settings
// folder. The installation names the game folder itself ("C:\") for every path.
#pragma once

#include <functional>
#include <string>

#include "tools/dataset.h"

namespace tools {

inline constexpr const char* kInstallFileName = "INSTALL.DAT";
inline constexpr const char* kUserFileName = "SYSTEM.INI";

Bytes InstallFileText();
Bytes UserSettingsText();

void BuildSettings(DataSet& set);
bool CheckSettings(std::string& why);

// Runs one of the game's readers, whose failures end the process through the fatal report, and
// turns such an end into false with the report's text in `why`.
bool RunGameReader(const std::function<void()>& body, std::string& why);

// For a reader run by RunGameReader: reads the installation and opens its data container as
// DataFfs (the fatal report when it does not open). CloseDataContainer closes it, open or not.
void OpenDataContainer();
void CloseDataContainer();

}  // namespace tools
