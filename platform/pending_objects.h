// Placeholder declarations for the object records, until the map-view renderer is built.
#pragma once

#include <cstdint>

#include "platform/screen_buffers.h"

// Nonzero when the map view must be rendered again before the next frame.
extern int32_t MapDirty;
