#include "launcher/setup.h"

#include <string>

#include "launcher/install_key.h"

namespace launcher {
namespace {

// The installation folder names at most 127 characters (it once had to fit a 128-byte buffer
// with its closing zero); a longer value reads as no value.
constexpr size_t kMaxInstallPath = 127;

constexpr const char* kInstaller = "disk1\\setup.exe";
constexpr const char* kGameProgram = "KV.EXE";

// The recorded installation folder; nullopt when there is none to use.
std::optional<std::string> InstallPath(SetupSystem& system) {
  std::optional<host::StoreKey> key = system.OpenKey(kInstallKey);
  if (!key) return std::nullopt;
  std::optional<host::StoreValue> value = key->Read(kInstallPathValue);
  if (!value || value->type != kStringType || value->data.size() > kMaxInstallPath)
    return std::nullopt;
  // A string ends at its first zero.
  std::string path = value->data;
  if (size_t zero = path.find('\0'); zero != std::string::npos) path.resize(zero);
  return path;
}

// Whether the command line (tokens between blanks) holds the auto-run switch: a token whose first
// character is "-" or "/" and whose second is "S" or "s".
bool AutoRunSwitch(std::string_view commandLine) {
  size_t i = 0;
  while (i < commandLine.size()) {
    while (i < commandLine.size() && commandLine[i] == ' ') ++i;
    size_t start = i;
    while (i < commandLine.size() && commandLine[i] != ' ') ++i;
    std::string_view token = commandLine.substr(start, i - start);
    if (token.size() >= 2 && (token[0] == '-' || token[0] == '/') &&
        (token[1] == 'S' || token[1] == 's'))
      return true;
  }
  return false;
}

void StartInstaller(SetupSystem& system) {
  if (system.Start(kInstaller)) return;
  system.Ask("Install", "Unable to find installation program", host::BoxButtons::kOk);
}

}  // namespace

int SetupMain(SetupSystem& system, std::string_view commandLine) {
  if (system.GameRunning()) return 0;
  std::optional<std::string> path;
  if (AutoRunSwitch(commandLine)) path = InstallPath(system);
  if (!path) {
    StartInstaller(system);
    return 0;
  }
  if (system.Ask("Auto-Run", "Would you like to play KESTRAV?", host::BoxButtons::kYesNo) !=
      host::BoxAnswer::kYes)
    return 0;
  system.ChangeFolder(*path);  // a failure is ignored
  std::string program = *path;
  if (!program.empty() && program.back() != '\\') program += '\\';
  program += kGameProgram;
  system.Start(program);
  return 0;
}

}  // namespace launcher
