// Placeholders for the object records: the rectangle lists and the map view's redraw request.
#include "platform/pending_objects.h"

int32_t MapDirty = 0;

namespace {
REGN pendingEntry{};
}  // namespace

void AddUpdateRegn(int32_t, int32_t, int32_t, int32_t) {}

const REGN* RestoreRegnEntry(uint32_t region) { return region ? &pendingEntry : nullptr; }

void EmptyRestoreList() {}
