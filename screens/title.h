// The title sequence's picture step, which the title mode (screens/mode_handlers.h) runs three times.
#pragma once

#include <cstdint>

// Shows the picture loaded last (BackgroundPic) and loads the next (none: no directory or stem)
// while it is shown; then waits at least `minSeconds`, and after that until a key or click or
// until `maxSeconds` have passed since it showed.
void ShowTitlePicture(const char* dir, const char* stem, int32_t minSeconds, int32_t maxSeconds);
