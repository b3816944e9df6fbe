// A bounded writer for composing texts into a fixed buffer: it stops at the buffer's last byte,
// which always stays free for the NUL.
#pragma once

#include <cstddef>
#include <cstdint>

struct TextWriter {
  char* buffer;
  size_t size;  // bytes of the buffer, NUL included
  size_t length = 0;

  void Put(char c) {
    if (length + 1 < size) buffer[length++] = c;
  }
  void Put(const char* s) {
    if (!s) return;
    while (*s && length + 1 < size) buffer[length++] = *s++;
  }
  // At most `n` characters of `s`, stopping at its NUL.
  void PutLimited(const char* s, size_t n) {
    for (size_t i = 0; i < n && s[i] && length + 1 < size; ++i) buffer[length++] = s[i];
  }
  void PutDecimal(int32_t n);
  const char* Finish() {
    buffer[length] = '\0';
    return buffer;
  }
};
