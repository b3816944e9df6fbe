// Placeholder declarations for the object records, until the screen buffers' rectangle lists and
// the map-view renderer are built.
#pragma once

#include <cstdint>

// A rectangle of the restore and update lists, screen pixels.
struct REGN {
  int32_t x;
  int32_t y;
  int32_t w;
  int32_t h;
};

// Records a rectangle to be copied to the screen at the next present.
void AddUpdateRegn(int32_t x, int32_t y, int32_t w, int32_t h);
// The restore-list entry that an object's pRegion names (0 none).
const REGN* RestoreRegnEntry(uint32_t region);
// Empties the restore list: count 0, write position at its start.
void EmptyRestoreList();
// Nonzero when the map view must be rendered again before the next frame.
extern int32_t MapDirty;
