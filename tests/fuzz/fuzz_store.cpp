// The settings store as the launcher reads it: the input is the store file, and `setup -S` runs
// over it with a system that answers yes and starts nothing. The launcher starts one program: the
// installed game in the recorded folder, or the installer. The input's first four fields (split
// at byte 1) also make a store of one value, which must read back as it was written.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/settings_store.h"
#include "launcher/install_key.h"
#include "launcher/setup.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

class Recording final : public launcher::SetupSystem {
 public:
  bool GameRunning() override { return false; }
  std::optional<host::StoreKey> OpenKey(std::string_view key) override {
    return host::OpenStoreKey(key);
  }
  host::BoxAnswer Ask(const char*, const char*, host::BoxButtons) override {
    ++asked;
    return host::BoxAnswer::kYes;
  }
  bool ChangeFolder(std::string_view path) override {
    folders.emplace_back(path);
    return true;
  }
  bool Start(std::string_view program) override {
    started.emplace_back(program);
    return true;
  }
  int asked = 0;
  std::vector<std::string> folders;
  std::vector<std::string> started;
};

void CheckLaunch() {
  Recording system;
  launcher::SetupMain(system, "-S");
  fuzz::Check(system.started.size() == 1, "not one program started");
  if (system.asked == 0) {
    fuzz::Check(system.folders.empty(), "a folder without a question");
    fuzz::Check(system.started[0] == "disk1\\setup.exe", "not the installer");
    return;
  }
  fuzz::Check(system.asked == 1 && system.folders.size() == 1, "more than one question or folder");
  const std::string& folder = system.folders[0];
  fuzz::Check(folder.size() <= 127 && folder.find('\0') == std::string::npos, "an unusable folder");
  // An empty folder starts the game in the current one.
  std::string program = folder;
  if (!program.empty() && program.back() != '\\') program += '\\';
  fuzz::Check(system.started[0] == program + "KV.EXE", "not the game in its folder");
}

void CheckRoundTrip(std::string_view input) {
  std::string_view parts[4];
  for (std::string_view& part : parts) {
    size_t cut = input.find('\x01');
    if (cut == std::string_view::npos) return;
    part = input.substr(0, cut);
    input.remove_prefix(cut + 1);
  }
  std::optional<std::string> text = host::StoreText(parts[0], parts[1], parts[2], parts[3]);
  if (!text) return;
  std::optional<host::StoreKey> key = host::FindStoreKey(*text, parts[0]);
  fuzz::Check(key.has_value(), "a written key is not found");
  std::optional<host::StoreValue> value = key->Read(parts[1]);
  fuzz::Check(value && value->type == parts[2] && value->data == parts[3], "a written value reads back changed");
}

}  // namespace

KV_FUZZ_TARGET(store) {
  fuzz::WriteFile("settings-store", data, size);
  ::setenv("KV_SETTINGS_STORE", fuzz::Native("settings-store").c_str(), 1);
  CheckLaunch();
  ::unsetenv("KV_SETTINGS_STORE");
  CheckRoundTrip(std::string_view(reinterpret_cast<const char*>(data), size));
}
