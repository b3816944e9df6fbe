// INI-style text files, loaded whole with room to grow: sections, keys that match by prefix,
// comma-separated items, in-place edits, and a write-back only when something changed.
//
// Nothing here reports an error: every call answers 1 or 0 and the caller decides. Lines end in
// CR LF or a bare LF, and the last line may lack its end; no scan ever passes the end of the text.
#pragma once

#include <cstdint>
#include <string>

constexpr int32_t kIniSpare = 8192;   // room for growth, fixed at loading
constexpr int kIniItemSize = 32;      // 31 characters and the NUL
constexpr uint8_t kIniChanged = 0x80; // in flags[1]

// One open file. Cursors are byte offsets into the text, -1 for none.
struct IniFile {
  uint8_t flags[2];
  std::string path;  // dir + name as given
  char* text;
  int32_t length;
  int32_t capacity;
  int32_t section;      // first line after the found section's header
  int32_t scanCount;    // lines passed by the last search
  int32_t sectionHead;  // the found section's "["
  int32_t keyLine;      // start of the found key's line
  int32_t value;        // first character after the key line's "="
  int32_t item;         // the next item; -1 before the first
  int32_t nextLine;     // the line after the found key's line
};

// Loads dir + name: a member of the directory's container when that container is open, else a
// plain file. 0 when it does not exist or cannot be read whole (for a plain file errno says why).
int IniOpen(IniFile* file, const char* dir, const char* name);
// Writes the text back when it changed (to a temporary file renamed over the old one; an
// unwritable file is skipped), then frees it. Always 1.
int IniClose(IniFile* file);

int IniFindSection(IniFile* file, const char* name);
int IniFindKey(IniFile* file, const char* key);
int IniGetInt(IniFile* file, int32_t* out);
int IniGetString(IniFile* file, char* out, int size);
int IniGetBool(IniFile* file, const char* key);
int IniGetIntValue(IniFile* file, const char* key, int32_t* out);
int IniGetStringValue(IniFile* file, const char* key, char* out, int size);
int IniSetString(IniFile* file, const char* text);
int IniSetBool(IniFile* file, const char* key, int value);
int IniReplaceText(IniFile* file, int32_t value);

int32_t HexToInt(const char* text);
int HexDigitValue(char c);
