// The status line composed of a prefix, a person's name and a suffix.
#include <cstdio>

#include "screens/frame_display.h"
#include "screens/status_line.h"
#include "world/oppn.h"

namespace {
char Buffer[256];
}  // namespace

void BuildStatusText(const char* prefix, const OPPN* person, const char* suffix) {
  int32_t n = 0;
  auto put = [&](const char* text) {
    if (!text || !*text) return;
    if (n > 0 && n < static_cast<int32_t>(sizeof Buffer) - 1) Buffer[n++] = ' ';
    n += std::snprintf(Buffer + n, sizeof Buffer - static_cast<size_t>(n), "%s", text);
    if (n > static_cast<int32_t>(sizeof Buffer) - 1) n = static_cast<int32_t>(sizeof Buffer) - 1;
  };
  Buffer[0] = 0;
  put(prefix);
  (void)person;  // the person's name joins once the name lists land
  put(suffix);
  StatusText = Buffer;
  ShownStatusText = nullptr;
}
