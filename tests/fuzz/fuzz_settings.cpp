// The installation file and the user settings: read, written back, read again.
#include "platform/directories.h"
#include "platform/settings.h"
#include "tests/fuzz/fuzz_target.h"

KV_FUZZ_TARGET(settings) {
  if (size == 0) return;
  std::snprintf(SettingsDir, sizeof SettingsDir, "c:\\settings\\");
  std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
  if (data[0] & 1) {
    fuzz::WriteFile("settings/INSTALL.DAT", data + 1, size - 1);
    fuzz::Guarded([] { ReadInstallation(); });
  } else {
    // No balance file: the settings are read, then the missing balance file ends the input.
    fuzz::WriteFile("settings/SYSTEM.INI", data + 1, size - 1);
    fuzz::Guarded([] {
      WriteSettings();
      ReadSettings();
    });
  }
}
