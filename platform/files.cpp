/*
 * Loads whole files into memory, from an open container or from a plain file, and frees them. The
 * first 4 bytes of a block hold the size and the caller gets the address just after them, so
 * LoadedSize and FreeFile work from that pointer alone. LoadFile first waits for the file thread,
 * and a file it cannot find, open or fit ends the program. HexDumpToFile stands apart and writes a
 * stretch of memory as text.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/paths.h"
#include "platform/counted_scope.h"
#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/file_thread.h"
#include "platform/flc.h"
#include "platform/memory.h"

std::atomic<int32_t> FileLoadDepth{0};
char FilePath[kFilePathSize];
uint8_t* LoadBuffer = nullptr;

namespace {

constexpr uint32_t kPiece = 32768;
// Names handed to LoadFile are short: at most 15 characters with an added extension.
constexpr size_t kMaxName = 15;

[[noreturn]] void FailWithPath(const char* prefix, const char* dir, const char* name,
                               const char* suffix = "") {
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "%s%s%s%s", prefix, dir, name, suffix);
  FatalError(ErrorBuffer, 0);
  FatalReport();
}

void StoreSize(uint8_t* block, uint32_t size) { std::memcpy(block, &size, 4); }

}  // namespace

uint32_t LoadedSize(const void* data) {
  uint32_t size;
  std::memcpy(&size, static_cast<const uint8_t*>(data) - 4, 4);
  return size;
}

// With dest given, the block goes there and needs room for the size plus 4; otherwise MemAlloc
// supplies it and FreeFile releases it. A nonzero maxSize cuts a longer file short.
void* LoadFile(const char* dir, const char* name, void* dest, uint32_t maxSize) {
  CountedScope loading(FileLoadDepth);
  WaitFileThreadIdle();

  char fileName[kMaxName + 1];
  size_t len = std::strlen(name);
  // A name ending in a dot asks for an FLC clip: "INTRO." opens "INTRO.FLC".
  bool flc = len > 0 && name[len - 1] == '.';
  // A name of 12 characters including its final dot grows to 15 and just fits; one of 13 is fatal.
  if (len + (flc ? 3 : 0) > kMaxName) FailWithPath("Unable to open file ", dir, name);
  std::snprintf(fileName, sizeof fileName, "%s%s", name, flc ? "FLC" : "");

  FFS* ffs = ContainerFor(dir);
  FfsMember* member = nullptr;
  std::FILE* file = nullptr;
  uint32_t size;
  if (ffs) {
    member = FfsOpenMember(ffs, fileName);
    if (!member) FailWithPath("Unable to open file ", dir, fileName);
    size = static_cast<uint32_t>(FfsSize(member));
  } else {
    std::snprintf(FilePath, sizeof FilePath, "%s%s", dir, fileName);
    file = host::OpenFile(FilePath, "rb");
    if (!file || std::ferror(file)) {
      // Taken before fclose, which may change errno.
      int err = errno;
      if (file) std::fclose(file);
      std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "Error opening file '%s' = %s (%s)", FilePath,
                    std::strerror(err), fileName);
      FatalError(ErrorBuffer, 0);
      FatalReport();
    }
    std::fseek(file, 0, SEEK_END);
    long length = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    size = length > 0 ? static_cast<uint32_t>(length) : 0;
  }

  // Tested before the maxSize cut, so a file too big for LoadBuffer fails even when only its start
  // is wanted.
  if (dest && dest == LoadBuffer && size > kLoadBufferSize - 4)
    FailWithPath("File ", dir, fileName, " is too large to load.");
  if (maxSize != 0 && size > maxSize) size = maxSize;

  uint8_t* block = static_cast<uint8_t*>(dest);
  bool allocated = false;
  if (!block) {
    block = static_cast<uint8_t*>(MemAlloc(static_cast<size_t>(size) + 4, "file"));
    if (!block) FailWithPath("Not enough memory to load ", dir, fileName);
    allocated = true;
  }
  // The stored size stays the same even if a plain read ends early, and FreeFile needs it to give
  // MemFree the allocated length.
  StoreSize(block, size);

  uint8_t* out = block + 4;
  uint32_t left = size;
  while (left > 0) {
    // A file of 70000 bytes is read as 32768, 32768 and 4464.
    uint32_t piece = left < kPiece ? left : kPiece;
    if (member) {
      // A short read from a container means its directory no longer matches the file.
      int32_t got = FfsRead(out, 1, piece, member);
      if (got < 0 || static_cast<uint32_t>(got) != piece) {
        FfsCloseMember(member);
        if (allocated) MemFree(block, static_cast<size_t>(size) + 4);
        FailWithPath("Error reading from ", dir, fileName);
      }
    } else {
      size_t got = std::fread(out, 1, piece, file);
      if (got != piece) break;  // a short plain read keeps what was read
    }
    out += piece;
    left -= piece;
  }

  if (member) FfsCloseMember(member);
  if (file) std::fclose(file);
  if (flc) NameFlc(block + 4, fileName);
  return block + 4;
}

void FreeFile(void* data) {
  if (!data) return;
  ForgetFlc(static_cast<uint8_t*>(data));
  uint8_t* block = static_cast<uint8_t*>(data) - 4;
  MemFree(block, static_cast<size_t>(LoadedSize(data)) + 4);
}

void HexDumpToFile(const void* buffer, const char* fileName, uint32_t length) {
  std::FILE* f = host::OpenFile(fileName, "wb");
  if (!f) return;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  for (uint32_t line = 0; line < length; line += 16) {
    // The last line may be short: 20 bytes give lines of 16 and 4.
    uint32_t n = length - line < 16 ? length - line : 16;
    std::fprintf(f, "%08X:%04X ",
                 static_cast<unsigned>(reinterpret_cast<uintptr_t>(bytes + line) & 0xFFFFFFFFu),
                 static_cast<unsigned>(line));
    for (uint32_t i = 0; i < n; ++i) {
      std::fprintf(f, " %02X", bytes[line + i]);
      if ((i + 1) % 4 == 0) std::fputc(' ', f);
    }
    std::fputs("  '", f);
    for (uint32_t i = 0; i < n; ++i) {
      uint8_t b = bytes[line + i];
      // Zero bytes show as @, and others outside 0x20 to 0x7F as a question mark.
      std::fputc(b == 0 ? '@' : (b >= 0x20 && b <= 0x7F) ? b : '?', f);
    }
    std::fputs("'\r\n", f);
  }
  std::fclose(f);
}
