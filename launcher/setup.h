// `setup`, the autorun launcher: started with its auto-run switch it offers to start the
// installed game program, otherwise (or when no installation is recorded) it starts the
// installer beside it; it does nothing while the game runs. It knows the game only by the
// game's single-instance lock, the settings-store value the installer writes and the program's
// file name, and links nothing of the game.
#pragma once

#include <optional>
#include <string_view>

#include "host/message_box.h"
#include "host/settings_store.h"

namespace launcher {

// What the launcher asks of the system, passed in (the desktop form forwards to host/).
class SetupSystem {
 public:
  virtual ~SetupSystem() = default;
  virtual bool GameRunning() = 0;
  virtual std::optional<host::StoreKey> OpenKey(std::string_view key) = 0;
  virtual host::BoxAnswer Ask(const char* caption, const char* text, host::BoxButtons buttons) = 0;
  virtual bool ChangeFolder(std::string_view path) = 0;
  // Starts a program with no arguments and does not wait for it; true when it started.
  virtual bool Start(std::string_view program) = 0;
};

// The forms of the system calls above that act on this machine.
SetupSystem& DesktopSystem();

// The launcher's one entry: asks at most one question or shows one message, starts at most one
// program, and returns the exit status, always 0.
int SetupMain(SetupSystem& system, std::string_view commandLine);

}  // namespace launcher
