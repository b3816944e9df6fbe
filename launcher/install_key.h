// Where the installer records the installation: the key and value of the settings store that
// the launcher reads and the data-set builder writes for the build tree.
#pragma once

namespace launcher {

constexpr const char* kInstallKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillon\\Kestrav Demo\\V1.0";
constexpr const char* kInstallPathValue = "Install Path";
// The type of a string value.
constexpr const char* kStringType = "REG_SZ";

}  // namespace launcher
