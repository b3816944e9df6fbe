// Drawing the world: once a frame every object of the main list is printed into the work buffer
// in list order (the passes keep it in depth order), the ground layer first, with its overlay
// (a count, a figure or a letter). Each object remembers the rectangle it covered, so that the
// rectangles that changed since the last frame reach the screen. Main thread only; only the
// per-machine fields pRegion and specialaction are written.
#pragma once

#include <cstdint>

#include "world/oppn.h"

struct REGN;

// The two layers: flags & kLayerMask equal to the layer value. Records with OF_NOTDRAWN are in
// neither.
constexpr uint32_t kLayerMask = OF_GROUNDLAYER | OF_NOTDRAWN;
constexpr uint32_t kGroundLayer = OF_GROUNDLAYER;
constexpr uint32_t kNormalLayer = 0;

// specialaction: the overlay drawn with an object.
enum SpecialAction : int32_t {
  SA_NONE = 0,
  SA_COUNT = 1,       // count of its type inside its house; becomes SA_COUNT_LAST when drawn
  SA_COUNT_LAST = 2,  // the same; cleared when drawn unless the game is paused
  SA_TASKCOUNT = 3,   // its taskcount, centred above it
  SA_AGGRESSORS = 4,  // its numaggressors; cleared while Ctrl is held
  SA_LETTER = 5,      // the character (id & 0xFF) of font `tool` in colour `teamno`
};

// The small font of the figures and their colour.
constexpr int32_t kOverlayFont = 2;
constexpr int32_t kOverlayColour = 144;

// Draws every object in depth order into the work buffer, clipped to the clip window, and queues
// the changed rectangles; leaves the clip window on the whole screen.
void PrintNME();
// Draws the records of one layer in list order.
void DrawOppnLayer(uint32_t layer);
// Draws the record's overlay at its drawing point; returns the region to keep: `region` (what the
// sprite covered, or nullptr), or for a letter without a sprite the letter's box.
const REGN* DrawSpecialAction(OPPN* rec, int32_t x, int32_t y, const REGN* region);
// The rectangle the record covered when last drawn, or nullptr when it was not drawn (pRegion 0).
// It stays valid after the restore list has been emptied and refilled.
const REGN* DrawnRegion(const OPPN* rec);
