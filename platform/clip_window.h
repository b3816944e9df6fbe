// The clip window and target of the sprite and tile printers.
#pragma once

#include <cstdint>

// Printing is clipped to columns x to x + width - 1 and rows y to y + height - 1 (kept inside the
// target buffer). With `toMap` the printers draw into the map buffer and address the priority map
// with the same coordinates; otherwise into the work buffer, the priority map lying under the
// game view less a margin of 16 columns and 8 rows.
void SetClipWindow(int32_t x, int32_t y, int32_t width, int32_t height, int32_t toMap);
