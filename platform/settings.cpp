#include "platform/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/game_globals.h"
#include "platform/balance_file.h"
#include "platform/balance_scramble.h"
#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/text_ids.h"

int32_t fAutoScroll;
int32_t fUndesFlics;
int32_t ScrollSpeed;
int32_t MusicVolume;
int32_t fPauseWait;
int32_t fCDFlics;
int32_t fIgnoreHelpMess;
int32_t fIgnoreHints;
int32_t fIgnoreHelpBox;
char PlayerName[kPlayerNameSize];
char GameName[kGameNameSize];
int32_t DisplayAnims;

namespace {

constexpr const char* kInstallDir = "SETTINGS\\";
constexpr const char* kInstallFile = "INSTALL.DAT";
constexpr const char* kUserFile = "SYSTEM.INI";
constexpr const char* kBalanceFile = "RQ.INI";
constexpr const char* kPathsSection = "PATHS";
constexpr const char* kFlagsSection = "FLAGS";
constexpr const char* kReadingVariables = "Error during reading variables for ";

// Read but not used.
char Installation[kInstallPathSize];
char InstallPath[kInstallPathSize];

// Closes the file (it is unchanged, so nothing is written) and reports prefix + name.
[[noreturn]] void Fail(IniFile* file, const char* prefix, const char* name) {
  IniClose(file);
  FatalErrorWith(prefix, name);
}

// Ends a path in a backslash; false when there is no room for one.
bool EndInBackslash(char* path) {
  size_t n = std::strlen(path);
  if (n > 0 && path[n - 1] == '\\') return true;
  if (n + 1 >= static_cast<size_t>(kInstallPathSize)) return false;
  path[n] = '\\';
  path[n + 1] = 0;
  return true;
}

// Opens a settings file; one that does not open is fatal with `missing`, or with a message that
// names the path when the system cannot take a path that long.
void OpenOrFail(IniFile* file, const char* dir, const char* name, const char* missing) {
  errno = 0;
  if (IniOpen(file, dir, name)) return;
  if (errno == ENAMETOOLONG) FatalErrorWith("Path too long for the system: ", file->path.c_str());
  FatalError(missing, 0);
}

void BuildDirectory(char* dir, const char* path, const char* sub) {
  std::snprintf(dir, kDirSize, "%s%s", path, sub);
}

struct UserKey {
  const char* key;
  enum Kind { kSwitch, kInteger, kText } kind;
  int32_t* value;  // switches and integers
  char* text;      // texts
  int size;
};

// In the order they are read.
const UserKey kUserKeys[] = {
    {"AutoScroll", UserKey::kSwitch, &fAutoScroll, nullptr, 0},
    {"UndesFlics", UserKey::kSwitch, &fUndesFlics, nullptr, 0},
    {"ScrollSpeed", UserKey::kInteger, &ScrollSpeed, nullptr, 0},
    {"MusicVolume", UserKey::kInteger, &MusicVolume, nullptr, 0},
    {"PauseWait", UserKey::kSwitch, &fPauseWait, nullptr, 0},
    {"CDFlics", UserKey::kSwitch, &fCDFlics, nullptr, 0},
    {"IgnoreHelpMessages", UserKey::kSwitch, &fIgnoreHelpMess, nullptr, 0},
    {"IgnoreHints", UserKey::kSwitch, &fIgnoreHints, nullptr, 0},
    {"IgnoreHelpBox", UserKey::kSwitch, &fIgnoreHelpBox, nullptr, 0},
    {"PlayerName", UserKey::kText, nullptr, PlayerName, kPlayerNameSize},
    {"GameName", UserKey::kText, nullptr, GameName, kGameNameSize},
    {"DisplayAnims", UserKey::kInteger, &DisplayAnims, nullptr, 0},
};

// The name of the section or key that failed, or nullptr.
const char* ReadUserKeys(IniFile* file) {
  if (!IniFindSection(file, kFlagsSection)) return kFlagsSection;
  for (const UserKey& k : kUserKeys) {
    switch (k.kind) {
      case UserKey::kSwitch:
        *k.value = IniGetBool(file, k.key);  // a missing switch is off
        break;
      case UserKey::kInteger:
        if (!IniGetIntValue(file, k.key, k.value)) return k.key;
        break;
      case UserKey::kText:
        if (!IniGetStringValue(file, k.key, k.text, k.size)) return k.key;
        break;
    }
  }
  return nullptr;
}

// Each value replaces the value of its key where the key is there; nothing is added. Every
// write marks the file changed, so a file with any of the keys is written back.
void WriteUserKeys(IniFile* file) {
  if (!IniFindSection(file, kFlagsSection)) return;
  for (const UserKey& k : kUserKeys) {
    switch (k.kind) {
      case UserKey::kSwitch:
        IniSetBool(file, k.key, *k.value);
        break;
      case UserKey::kInteger:
        if (IniFindKey(file, k.key)) IniReplaceText(file, *k.value);
        break;
      case UserKey::kText:
        if (IniFindKey(file, k.key)) IniSetString(file, k.text);
        break;
    }
  }
}

}  // namespace

void ReadInstallation() {
  IniFile file;
  if (!IniOpen(&file, kInstallDir, kInstallFile))
    FatalError("Unable to locate INSTALL.DAT file", 0);
  constexpr const char* kFailed = "Error reading INSTALL.DAT for ";
  if (!IniFindSection(&file, kPathsSection)) Fail(&file, kFailed, kPathsSection);

  struct {
    const char* key;
    char* text;
  } const paths[] = {{"Installation", Installation}, {"MainPath", MainPath},
                     {"CDPath", CDPath},             {"GFXPath", GFXPath},
                     {"InstallPath", InstallPath}};
  for (const auto& p : paths)
    if (!IniGetStringValue(&file, p.key, p.text, kInstallPathSize)) Fail(&file, kFailed, p.key);
  // The language indexes the language tables: a value outside them is as bad as a missing one.
  if (!IniGetIntValue(&file, "Language", &Language) || Language < 0 || Language >= kLanguageCount)
    Fail(&file, kFailed, "Language");
  IniClose(&file);

  if (!EndInBackslash(MainPath)) FatalErrorWith(kFailed, "MainPath");
  if (!EndInBackslash(CDPath)) FatalErrorWith(kFailed, "CDPath");
  if (!EndInBackslash(GFXPath)) FatalErrorWith(kFailed, "GFXPath");

  BuildDirectory(SettingsDir, MainPath, "settings\\");
  BuildDirectory(SaveDir, MainPath, "savegame\\");
  BuildDirectory(DataDir, GFXPath, "data\\");
  BuildDirectory(PaletteDir, GFXPath, "palettes\\");
  BuildDirectory(SfxDir, GFXPath, "sfx\\");
  BuildDirectory(GfxDir, GFXPath, "gfx\\");
  BuildDirectory(FlicsDir, CDPath, "flics\\");
}

void ReadSettings() {
  CheatFlags = 0;

  IniFile file;
  OpenOrFail(&file, SettingsDir, kUserFile, "Unable to locate SYSTEM.INI file");
  if (const char* failed = ReadUserKeys(&file)) Fail(&file, kReadingVariables, failed);
  IniClose(&file);

  OpenOrFail(&file, DataDir, kBalanceFile, "Unable to locate RQ.INI file");
  if (file.length > 0 && file.text[0] != kRqPlainMark)
    RqUnscramble(reinterpret_cast<uint8_t*>(file.text), static_cast<size_t>(file.length));
  if (const char* failed = LoadBalanceFile(&file)) Fail(&file, kReadingVariables, failed);
  IniClose(&file);
}

void WriteSettings() {
  IniFile file;
  OpenOrFail(&file, SettingsDir, kUserFile, "Unable to modify SYSTEM.INI file");
  WriteUserKeys(&file);
  IniClose(&file);
}
