// The installation file "INSTALL.DAT", the user settings file "SYSTEM.INI" and the reading of the
// balance file "RQ.INI" at start-up. Every failure is fatal and names the file, key or row.
#pragma once

#include <cstdint>

// Start-up: reads "SETTINGS\INSTALL.DAT" (section "PATHS") into MainPath, CDPath, GFXPath and
// Language, ends each path in a backslash and builds the working directories from them (all but
// LangSfxDir, which the opening of the language container builds).
void ReadInstallation();

// User settings ("SYSTEM.INI", section "FLAGS").
extern int32_t fAutoScroll;
extern int32_t fUndesFlics;
extern int32_t ScrollSpeed;
extern int32_t MusicVolume;
extern int32_t fPauseWait;
extern int32_t fCDFlics;
extern int32_t fIgnoreHelpMess;
extern int32_t fIgnoreHints;
extern int32_t fIgnoreHelpBox;
constexpr int kPlayerNameSize = 9;  // 8 characters and the NUL
constexpr int kGameNameSize = 15;   // 14 characters and the NUL
extern char PlayerName[kPlayerNameSize];
extern char GameName[kGameNameSize];
extern int32_t DisplayAnims;

// Start-up, once the containers are open: reads the user settings from the settings directory and
// the balance file from the data directory (plain or scrambled) into the balance globals and
// tables. Never returns on failure.
void ReadSettings();
// Exit handler: writes the user settings back into the values of the keys "SYSTEM.INI" holds.
void WriteSettings();
