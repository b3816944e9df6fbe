// The installation paths and the working directories built from them, and the five data-file
// containers. LoadFile picks a container by the identity of the directory variable it is given,
// never by its text.
#pragma once

#include <cstdint>

#include "platform/ffs.h"

constexpr int kInstallPathSize = 200;  // 199 characters and the NUL
constexpr int kDirSize = 256;

extern char MainPath[kInstallPathSize];
extern char CDPath[kInstallPathSize];
extern char GFXPath[kInstallPathSize];
extern int32_t Language;

extern char SettingsDir[kDirSize];
extern char SaveDir[kDirSize];
extern char DataDir[kDirSize];
extern char PaletteDir[kDirSize];
extern char SfxDir[kDirSize];
extern char LangSfxDir[kDirSize];
extern char GfxDir[kDirSize];
extern char FlicsDir[kDirSize];

extern FFS* SfxFfs;
extern FFS* LfxFfs;
extern FFS* GfxFfs;
extern FFS* FlicsFfs;
extern FFS* DataFfs;

// Opens the container "DATA.FIL" of a directory with two handles; fatal (`failure` and the path)
// when it cannot be opened. CloseGameContainer closes one if it is open and forgets it.
FFS* OpenGameContainer(const char* dir, int access, const char* failure);
void CloseGameContainer(FFS*& ffs);

// Builds LangSfxDir for `Language` and (re)opens the speech container; fatal on failure.
void OpenLfxFfs();

// The container that serves a directory variable, or nullptr (a plain file) for any other text or
// a container that is not open.
FFS* ContainerFor(const char* dir);
