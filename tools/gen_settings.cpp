/*
 * Writes the two text files the game reads its folders and options from, and runs the game's own
 * readers on the result. Those readers end the process when they fail, so RunGameReader swaps the
 * process end for an exception and reports it as an ordinary false. Readers of the data container
 * run inside it too: they open the container first, which also fills in the folder names, and
 * close it afterwards.
 */
#include "tools/gen_settings.h"

#include <cstring>

#include "host/exit.h"
#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/ffs.h"
#include "platform/settings.h"

namespace tools {
namespace {

[[noreturn]] void Throw(int code) { throw host::ProcessEnded{code}; }

Bytes Lines(std::initializer_list<const char*> lines) {
  Bytes b;
  for (const char* line : lines) PutLine(b, line);
  return b;
}

}  // namespace

Bytes InstallFileText() {
  // The host maps "C:\" onto the game folder, so every folder of the installation is found there.
  return Lines({"; Kestrav installation", "[PATHS]", "Installation=Full", "MainPath=C:\\",
                "CDPath=C:\\", "GFXPath=C:\\", "InstallPath=C:\\", "Language=0"});
}

Bytes UserSettingsText() {
  // ScrollSpeed 1 to 5, MusicVolume 0 to 127, DisplayAnims 0 to 2.
  return Lines({"; Kestrav user settings, rewritten when the game ends", "[FLAGS]",
                "AutoScroll=Yes", "UndesFlics=Yes", "ScrollSpeed=3", "MusicVolume=96",
                "PauseWait=No", "CDFlics=Yes", "IgnoreHelpMessages=No", "IgnoreHints=No",
                "IgnoreHelpBox=No", "PlayerName=Player", "GameName=Kestrav", "DisplayAnims=2"});
}

void BuildSettings(DataSet& set) {
  set.AddFile(std::string(kSettingsFolder) + "/" + kInstallFileName, InstallFileText());
  // The player's own file: written only when there is none yet.
  set.AddFile(std::string(kSettingsFolder) + "/" + kUserFileName, UserSettingsText(), true);
}

// The terminator must be in place before the body runs, or a fatal error would end this tool as
// well. The error text is read before ClearError wipes it.
bool RunGameReader(const std::function<void()>& body, std::string& why) {
  host::ResetExitState();
  host::SetTerminator(Throw);
  ClearError();
  bool ok = true;
  try {
    body();
  } catch (const host::ProcessEnded&) {
    const char* text = ErrorText.load();
    why = text ? text : "the game's reader ended the program";
    ok = false;
  }
  host::SetTerminator(nullptr);
  host::ResetExitState();
  ClearError();
  return ok;
}

void OpenDataContainer() {
  // Must come first: it sets DataDir, from which the container's path is built.
  ReadInstallation();
  std::string container = std::string(DataDir) + kContainerName;
  DataFfs = FfsOpen(container.c_str(), 2, kFfsStreamAccess);
  if (!DataFfs) FatalErrorWith("Problem opening DATA FFS using ", container.c_str());
}

void CloseDataContainer() {
  if (DataFfs) FfsClose(DataFfs);
  // Clearing the handle makes a second close do nothing.
  DataFfs = nullptr;
}

bool CheckSettings(std::string& why) {
  // The folder names compared below are globals filled in by this call.
  if (!RunGameReader(ReadInstallation, why)) return false;
  if (std::strcmp(SettingsDir, "C:\\settings\\") != 0 || std::strcmp(DataDir, "C:\\data\\") != 0 ||
      std::strcmp(FlicsDir, "C:\\flics\\") != 0 || Language != 0) {
    why = std::string("INSTALL.DAT does not name the game folder: settings in ") + SettingsDir;
    return false;
  }
  return true;
}

}  // namespace tools
