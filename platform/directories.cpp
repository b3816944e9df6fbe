/*
 * Keeps the installation paths, the working directories and the open data-file containers as
 * globals shared by the rest of the program. A loader hands ContainerFor a directory variable and
 * gets that directory's container, or nullptr for a plain file. OpenLfxFfs swaps the speech
 * container and has to run again after Language changes.
 */
#include "platform/directories.h"

#include <cstdio>

#include "platform/errors.h"
#include "platform/text_ids.h"

char MainPath[kInstallPathSize];
char CDPath[kInstallPathSize];
char GFXPath[kInstallPathSize];
int32_t Language = 0;

char SettingsDir[kDirSize];
char SaveDir[kDirSize];
char DataDir[kDirSize];
char PaletteDir[kDirSize];
char SfxDir[kDirSize];
char LangSfxDir[kDirSize];
char GfxDir[kDirSize];
char FlicsDir[kDirSize];

FFS* SfxFfs = nullptr;
FFS* LfxFfs = nullptr;
FFS* GfxFfs = nullptr;
FFS* FlicsFfs = nullptr;
FFS* DataFfs = nullptr;

FFS* ContainerFor(const char* dir) {
  if (dir == SfxDir) return SfxFfs;
  if (dir == LangSfxDir) return LfxFfs;
  if (dir == GfxDir) return GfxFfs;
  if (dir == FlicsDir) return FlicsFfs;
  if (dir == DataDir) return DataFfs;
  return nullptr;
}

namespace {
constexpr const char* kContainerName = "DATA.FIL";
constexpr int kContainerHandles = 2;
}  // namespace

FFS* OpenGameContainer(const char* dir, int access, const char* failure) {
  // A full 255-character directory, the 8-character name and the NUL need 264 bytes, within the
  // 272 here.
  char path[kDirSize + 16];
  std::snprintf(path, sizeof path, "%s%s", dir, kContainerName);
  FFS* ffs = FfsOpen(path, kContainerHandles, access);
  if (!ffs) FatalErrorWith(failure, path);
  return ffs;
}

void CloseGameContainer(FFS*& ffs) {
  if (ffs) FfsClose(ffs);
  ffs = nullptr;
}

void OpenLfxFfs() {
  CloseGameContainer(LfxFfs);
  // A language outside the table falls back to entry 0, so the index stays in range.
  int32_t language = Language >= 0 && Language < kLanguageCount ? Language : 0;
  std::snprintf(LangSfxDir, kDirSize, "%ssfx\\%s\\", GFXPath, LanguageTable[language].soundDir);
  LfxFfs = OpenGameContainer(LangSfxDir, kFfsStreamAccess, "Problem opening LFX FFS using ");
}
