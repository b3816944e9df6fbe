/*
 * Holds a text file whole in memory and edits it through byte offsets kept in IniFile.
 * IniFindSection sets where IniFindKey starts, and IniFindKey sets the value offset that the reads
 * and writes work from; both searches first drop the key offsets of the one before. Reads move the
 * item offset along the line, so repeated calls walk its items. Edits go through Splice, which
 * marks the text changed, and IniClose writes it back only then.
 */
#include "platform/ini.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/paths.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/file_thread.h"

namespace {

// Larger files are not settings files; refusing them keeps every size inside 32 bits.
constexpr long kMaxIniLength = 16 * 1024 * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Tests the length first, because the text has no closing zero and text[length] may never have
// been written.
bool AtLineEnd(const IniFile* f, int32_t pos) {
  return pos >= f->length || f->text[pos] == '\r' || f->text[pos] == '\n';
}

int32_t SkipBlanks(const IniFile* f, int32_t pos) {
  while (pos < f->length && IsBlank(f->text[pos])) ++pos;
  return pos;
}

int32_t LineEnd(const IniFile* f, int32_t pos) {
  while (!AtLineEnd(f, pos)) ++pos;
  return pos;
}

// The start of the line after the one holding `pos`: past CR LF, a bare LF or a bare CR.
int32_t NextLine(const IniFile* f, int32_t pos) {
  pos = LineEnd(f, pos);
  if (pos < f->length && f->text[pos] == '\r') ++pos;
  if (pos < f->length && f->text[pos] == '\n') ++pos;
  return pos;
}

void ClearKey(IniFile* f) {
  f->keyLine = -1;
  f->value = -1;
  f->item = -1;
  f->nextLine = -1;
}

// Replaces text[from, to) with `insert`; 0 when the text would outgrow its capacity.
bool Splice(IniFile* f, int32_t from, int32_t to, const char* insert, int32_t insertLength) {
  int32_t delta = insertLength - (to - from);
  if (static_cast<int64_t>(f->length) + delta > f->capacity) return false;
  // The tail moves before the insert is copied, or a longer insert would overwrite its first
  // bytes. The two ranges can overlap, hence memmove.
  std::memmove(f->text + from + insertLength, f->text + to, static_cast<size_t>(f->length - to));
  std::memcpy(f->text + from, insert, static_cast<size_t>(insertLength));
  f->length += delta;
  // An offset at or past the replaced range moves with the tail; item is left to the caller, which
  // knows where its new text ends.
  if (f->nextLine >= to) f->nextLine += delta;
  f->flags[1] |= kIniChanged;
  return true;
}

bool EqualsIgnoringCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (FfsFoldChar(static_cast<unsigned char>(*a)) != FfsFoldChar(static_cast<unsigned char>(*b)))
      return false;
    if (*a == 0) return true;
  }
}

bool ReadWhole(std::FILE* in, char* dest, size_t length) {
  return length == 0 || std::fread(dest, 1, length, in) == length;
}

}  // namespace

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

int32_t HexToInt(const char* text) {
  // Unsigned arithmetic wraps at 32 bits, so "FFFFFFFF" gives -1, while "1F" gives 1 * 16 + 15 =
  // 31. Empty text gives 0.
  uint32_t v = 0;
  for (; *text; ++text) v = v * 16u + static_cast<uint32_t>(HexDigitValue(*text));
  return static_cast<int32_t>(v);
}

// Resets the struct without freeing, so a file already open in it must go through IniClose first.
int IniOpen(IniFile* file, const char* dir, const char* name) {
  *file = IniFile{};
  file->section = file->sectionHead = -1;
  ClearKey(file);
  file->path = std::string(dir) + name;

  WaitFileThreadIdle();
  long length = 0;
  std::FILE* plain = nullptr;
  FfsMember* member = nullptr;
  if (FFS* ffs = ContainerFor(dir)) {
    member = FfsOpenMember(ffs, name);
    if (!member) return 0;
    length = FfsSize(member);
  } else {
    plain = host::OpenFile(file->path, "rb");
    if (!plain) return 0;
    if (std::fseek(plain, 0, SEEK_END) == 0) length = std::ftell(plain);
    if (length < 0 || std::fseek(plain, 0, SEEK_SET) != 0) length = -1;
  }

  bool ok = length >= 0 && length <= kMaxIniLength;
  if (ok) {
    file->length = static_cast<int32_t>(length);
    // The spare room is all the growth that edits get, since Splice never reallocates; it also
    // keeps malloc's size above zero for an empty file.
    file->capacity = file->length + kIniSpare;
    file->text = static_cast<char*>(std::malloc(static_cast<size_t>(file->capacity)));
    ok = file->text != nullptr;
  }
  if (ok && member)
    ok = length == 0 || FfsRead(file->text, 1, static_cast<size_t>(length), member) == length;
  if (ok && plain) ok = ReadWhole(plain, file->text, static_cast<size_t>(length));
  if (member) FfsCloseMember(member);
  if (plain) std::fclose(plain);
  if (!ok) {
    std::free(file->text);
    file->text = nullptr;
    file->length = file->capacity = 0;
    return 0;
  }
  return 1;
}

int IniClose(IniFile* file) {
  if (file->text && (file->flags[1] & kIniChanged)) {
    std::string temp = file->path + "~";
    if (std::FILE* out = host::OpenFile(temp, "wb")) {
      bool ok = file->length == 0 ||
                std::fwrite(file->text, 1, static_cast<size_t>(file->length), out) ==
                    static_cast<size_t>(file->length);
      // Flush and close run even after a failed write, as they stand left of the &&; the old file
      // is replaced only when all three succeeded.
      ok = std::fflush(out) == 0 && ok;
      ok = std::fclose(out) == 0 && ok;
      if (!ok || !host::RenameFile(temp, file->path)) host::RemoveFile(temp);
    }
  }
  std::free(file->text);
  file->text = nullptr;
  file->length = file->capacity = 0;
  file->flags[1] &= static_cast<uint8_t>(~kIniChanged);
  file->section = file->sectionHead = -1;
  ClearKey(file);
  return 1;
}

int IniFindSection(IniFile* file, const char* name) {
  ClearKey(file);
  file->section = file->sectionHead = -1;
  file->scanCount = 0;
  if (!file->text) return 0;
  int32_t nameLength = static_cast<int32_t>(std::strlen(name));
  for (int32_t pos = 0; pos < file->length; pos = NextLine(file, pos), ++file->scanCount) {
    if (file->text[pos] != '[') continue;
    int32_t end = LineEnd(file, pos);
    // The header must fill its line from the first column: "Map" matches only the five characters
    // "[Map]", in the same case and with nothing after the bracket.
    if (end - pos == nameLength + 2 && file->text[end - 1] == ']' &&
        std::memcmp(file->text + pos + 1, name, static_cast<size_t>(nameLength)) == 0) {
      file->sectionHead = pos;
      file->section = NextLine(file, pos);
      return 1;
    }
  }
  return 0;
}

// Scans from the section's first line up to the next "[". The first line that begins with the key
// wins, so "Size" also finds "SizeX=3" if that comes earlier. A line with no "=" is still found,
// but value stays -1 and reads from it answer 0.
int IniFindKey(IniFile* file, const char* key) {
  ClearKey(file);
  file->scanCount = 0;
  if (!file->text || file->section < 0) return 0;
  int32_t keyLength = static_cast<int32_t>(std::strlen(key));
  for (int32_t pos = file->section; pos < file->length;
       pos = NextLine(file, pos), ++file->scanCount) {
    if (file->text[pos] == '[') return 0;
    int32_t end = LineEnd(file, pos);
    if (end - pos < keyLength ||
        std::memcmp(file->text + pos, key, static_cast<size_t>(keyLength)) != 0)
      continue;
    file->keyLine = pos;
    const void* equals = std::memchr(file->text + pos, '=', static_cast<size_t>(end - pos));
    if (equals)
      file->value = static_cast<int32_t>(static_cast<const char*>(equals) - file->text) + 1;
    file->nextLine = NextLine(file, pos);
    return 1;
  }
  return 0;
}

int IniGetInt(IniFile* file, int32_t* out) {
  int32_t pos = file->item >= 0 ? file->item : file->value;
  if (pos < 0 || !file->text) return 0;
  pos = SkipBlanks(file, pos);
  if (AtLineEnd(file, pos)) return 0;

  char item[kIniItemSize] = {};
  int n = 0;
  // Blanks end a number as commas do, so "5 6" is read as two items. Characters past the 31st are
  // passed over but not stored.
  for (; !AtLineEnd(file, pos) && file->text[pos] != ',' && !IsBlank(file->text[pos]); ++pos)
    if (n < kIniItemSize - 1) item[n++] = file->text[pos];
  if (n == 0) return 0;
  pos = SkipBlanks(file, pos);
  // Left past the comma, or at the line end after the last item, where the next IniGetInt answers
  // 0.
  file->item = (pos < file->length && file->text[pos] == ',') ? pos + 1 : pos;

  // Only the second character marks hex, so "0x1F" reads as 31, while "0X1F" goes to the decimal
  // loop and gives 0.
  if (item[1] == 'x') {
    *out = HexToInt(item + 2);
    return 1;
  }
  const char* p = item;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // Negating in unsigned arithmetic lets "-2147483648" come out exactly; parsing stops at the
  // first character that is no digit.
  uint32_t v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) v = v * 10u + static_cast<uint32_t>(*p - '0');
  *out = static_cast<int32_t>(negative ? 0u - v : v);
  return 1;
}

// Unlike IniGetInt, keeps inner blanks, answers 1 with an empty text for an empty item, and cuts a
// text longer than size - 1 characters while still moving past the whole item.
int IniGetString(IniFile* file, char* out, int size) {
  int32_t pos = file->item >= 0 ? file->item : file->value;
  if (pos < 0 || size <= 0 || !file->text) return 0;
  pos = SkipBlanks(file, pos);
  int n = 0;
  // A text ends at a zero byte: what follows it, up to the end of the item, is skipped.
  bool ended = false;
  for (; !AtLineEnd(file, pos) && file->text[pos] != ','; ++pos) {
    ended = ended || file->text[pos] == '\0';
    if (!ended && n < size - 1) out[n++] = file->text[pos];
  }
  while (n > 0 && IsBlank(out[n - 1])) --n;  // blanks after an item are not part of it
  out[n] = 0;
  file->item = (pos < file->length && file->text[pos] == ',') ? pos + 1 : pos;
  return 1;
}

int IniGetBool(IniFile* file, const char* key) {
  char item[kIniItemSize];
  if (!IniFindKey(file, key) || !IniGetString(file, item, sizeof item)) return 0;
  return EqualsIgnoringCase(item, "YES") ? 1 : 0;
}

int IniGetIntValue(IniFile* file, const char* key, int32_t* out) {
  return IniFindKey(file, key) && IniGetInt(file, out) ? 1 : 0;
}

int IniGetStringValue(IniFile* file, const char* key, char* out, int size) {
  return IniFindKey(file, key) && IniGetString(file, out, size) ? 1 : 0;
}

// Replaces the rest of the line, later items included, and keeps the blanks after "=". Leaves item
// at the end, so an IniReplaceText that follows appends.
int IniSetString(IniFile* file, const char* text) {
  if (file->value < 0 || !file->text) return 0;
  int32_t start = SkipBlanks(file, file->value);
  int32_t end = LineEnd(file, start);
  int32_t length = static_cast<int32_t>(std::strlen(text));
  if (!Splice(file, start, end, text, length)) return 0;
  file->item = start + length;
  return 1;
}

int IniSetBool(IniFile* file, const char* key, int value) {
  return IniFindKey(file, key) && IniSetString(file, value ? "Yes" : "No") ? 1 : 0;
}

// Writes at the current item and drops whatever followed it on the line. On "Key=1,2", calls with
// 7 and then 8 after IniFindKey give "Key=7" and then "Key=7,8".
int IniReplaceText(IniFile* file, int32_t value) {
  if (file->value < 0 || !file->text) return 0;
  bool first = file->item < 0;
  int32_t start = SkipBlanks(file, first ? file->value : file->item);
  int32_t end = LineEnd(file, start);
  // Keeps the notation of the number being replaced; one appended at the line end has nothing to
  // copy and is written in decimal.
  bool hex = end - start >= 2 && file->text[start + 1] == 'x';

  // A later item follows a comma; one is written unless the text there already ends in one.
  int32_t before = start - 1;
  while (before >= file->value && IsBlank(file->text[before])) --before;
  bool comma = !first && before >= file->value && file->text[before] != ',';

  char number[24];
  int n = hex ? std::snprintf(number, sizeof number, "%s0x%x", comma ? "," : "",
                              static_cast<unsigned>(value))
              : std::snprintf(number, sizeof number, "%s%d", comma ? "," : "",
                              static_cast<int>(value));
  if (!Splice(file, start, end, number, n)) return 0;
  file->item = start + n;
  return 1;
}
