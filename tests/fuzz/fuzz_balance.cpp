// The balance file, plain or scrambled, read into the balance globals and tables.
#include <string>

#include "platform/directories.h"
#include "platform/settings.h"
#include "tests/fuzz/fuzz_target.h"

// A fixed user settings file is paired with the input as RQ.INI, so only the balance file varies
// between calls of ReadSettings.
KV_FUZZ_TARGET(balance) {
  static const std::string user =
      "[FLAGS]\r\nScrollSpeed=3\r\nMusicVolume=96\r\nPlayerName=P\r\nGameName=G\r\nDisplayAnims=2\r\n";
  static bool written = false;
  if (!written) {
    fuzz::WriteFile("settings/SYSTEM.INI", reinterpret_cast<const uint8_t*>(user.data()), user.size());
    written = true;
  }
  // The settings harness points DataDir at another folder, so both directories are set again for
  // each input.
  std::snprintf(SettingsDir, sizeof SettingsDir, "c:\\settings\\");
  std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
  fuzz::WriteFile("data/RQ.INI", data, size);
  fuzz::Guarded([] { ReadSettings(); });
}
