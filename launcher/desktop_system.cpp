#include "host/instance_lock.h"
#include "host/programs.h"
#include "launcher/setup.h"

namespace launcher {
namespace {

class Desktop final : public SetupSystem {
 public:
  // An unusable lock file tells nothing; the game itself then runs as well.
  bool GameRunning() override { return host::InstanceRunning() == 1; }
  std::optional<host::StoreKey> OpenKey(std::string_view key) override {
    return host::OpenStoreKey(key);
  }
  host::BoxAnswer Ask(const char* caption, const char* text, host::BoxButtons buttons) override {
    return host::AskMessageBox(caption, text, buttons);
  }
  bool ChangeFolder(std::string_view path) override { return host::ChangeFolder(path); }
  bool Start(std::string_view program) override { return host::StartProgram(program); }
};

}  // namespace

SetupSystem& DesktopSystem() {
  static Desktop desktop;
  return desktop;
}

}  // namespace launcher
