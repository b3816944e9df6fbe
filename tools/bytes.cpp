/*
 * Writes and reads whole native files through C streams; a write fills a ".tmp" file beside the
 * target, which keeps its old bytes until the rename.
 */
#include "tools/bytes.h"

#include <cstdio>

namespace tools {

bool WriteFileAtomically(const std::string& nativePath, const Bytes& bytes) {
  std::string temp = nativePath + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  // The call stands before `&& ok` so that the file is closed even after a failed write.
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), nativePath.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

bool ReadWholeFile(const std::string& nativePath, Bytes& out) {
  out.clear();
  std::FILE* f = std::fopen(nativePath.c_str(), "rb");
  if (!f) return false;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  // A read error ends the loop just as the end of the file does; `out` then keeps what came before
  // it.
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

}  // namespace tools
