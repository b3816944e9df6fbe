// Little-endian byte building for the writers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

using Bytes = std::vector<uint8_t>;

inline void Put8(Bytes& b, uint32_t v) { b.push_back(static_cast<uint8_t>(v)); }
inline void Put16(Bytes& b, uint32_t v) {
  Put8(b, v);
  Put8(b, v >> 8);
}
inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, v);
  Put16(b, v >> 16);
}
inline void PutBytes(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
inline void PutText(Bytes& b, std::string_view s) { b.insert(b.end(), s.begin(), s.end()); }
inline Bytes FromText(std::string_view s) { return Bytes(s.begin(), s.end()); }
// A line of a text file, ended by CR LF.
inline void PutLine(Bytes& b, std::string_view line) {
  PutText(b, line);
  PutText(b, "\r\n");
}

// Writes bytes to a native path through a temporary file renamed over it; false on failure.
bool WriteFileAtomically(const std::string& nativePath, const Bytes& bytes);
// Reads a whole native file; false when it cannot be read.
bool ReadWholeFile(const std::string& nativePath, Bytes& out);

}  // namespace tools
