// The installation file and the user settings. The first byte picks the file. The installation
// file is read as start-up reads it. The user settings are read with the game's balance file,
// written back and read again, and the second reading gives what the first gave.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/directories.h"
#include "platform/settings.h"
#include "platform/text_ids.h"
#include "tests/fuzz/fuzz_target.h"
#include "tools/bytes.h"
#include "tools/ffs_writer.h"

namespace {

struct UserSettings {
  int32_t numbers[10];
  char playerName[kPlayerNameSize];
  char gameName[kGameNameSize];
  bool operator==(const UserSettings& o) const {
    return std::memcmp(numbers, o.numbers, sizeof numbers) == 0 &&
           std::strcmp(playerName, o.playerName) == 0 && std::strcmp(gameName, o.gameName) == 0;
  }
};

UserSettings Taken() {
  UserSettings s{{fAutoScroll, fUndesFlics, ScrollSpeed, MusicVolume, fPauseWait, fCDFlics,
                  fIgnoreHelpMess, fIgnoreHints, fIgnoreHelpBox, DisplayAnims}, {}, {}};
  std::snprintf(s.playerName, sizeof s.playerName, "%s", PlayerName);
  std::snprintf(s.gameName, sizeof s.gameName, "%s", GameName);
  return s;
}

// The game's balance file, in a folder of its own that no other harness writes.
void WriteBalanceFile() {
  static bool written = false;
  if (written) return;
  written = true;
  tools::Bytes container;
  std::vector<tools::Member> members;
  std::string why = "the game folder's data container does not read";
  if (tools::ReadWholeFile(std::string(KV_GAME_DIR) + "/data/DATA.FIL", container))
    fuzz::WriteFile("settings-data/DATA.FIL", container.data(), container.size());
  if (!tools::ReadContainer("c:\\settings-data\\DATA.FIL", members, why)) {
    std::fprintf(stderr, "settings harness: %s\n", why.c_str());
    std::abort();
  }
  for (const tools::Member& m : members)
    if (m.name == "RQ.INI") fuzz::WriteFile("settings-data/RQ.INI", m.data.data(), m.data.size());
}

}  // namespace

KV_FUZZ_TARGET(settings) {
  if (size == 0) return;
  std::snprintf(SettingsDir, sizeof SettingsDir, "c:\\settings\\");
  std::snprintf(DataDir, sizeof DataDir, "c:\\settings-data\\");
  DataFfs = nullptr;
  if (data[0] & 1) {
    fuzz::WriteFile("settings/INSTALL.DAT", data + 1, size - 1);
    bool read = false;
    fuzz::Guarded([&] {
      ReadInstallation();
      read = true;
    });
    if (read) {
      fuzz::Check(Language >= 0 && Language < kLanguageCount, "a language outside the tables");
      for (const char* path : {MainPath, CDPath, GFXPath})
        fuzz::Check(std::strlen(path) < kInstallPathSize && path[std::strlen(path) - 1] == '\\',
              "a path that does not end in a backslash");
    }
    Language = 0;
    return;
  }
  WriteBalanceFile();
  fuzz::WriteFile("settings/SYSTEM.INI", data + 1, size - 1);
  bool read = false;
  fuzz::Guarded([&] {
    ReadSettings();
    read = true;
  });
  if (!read) return;
  const UserSettings first = Taken();
  read = false;
  fuzz::Guarded([&] {
    WriteSettings();
    ReadSettings();
    read = true;
  });
  fuzz::Check(read, "the settings written back do not read");
  fuzz::Check(Taken() == first, "the settings written back read differently");
}
