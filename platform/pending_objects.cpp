// Placeholder for the map-view renderer's redraw request.
#include "platform/pending_objects.h"

int32_t MapDirty = 0;
