#include "platform/directories.h"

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
