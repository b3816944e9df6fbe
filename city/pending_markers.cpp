// Placeholder for the map marker, until the house markers are built.
#include "behaviour/observer.h"
#include "city/markers.h"

void SetMapMarker(int32_t, int32_t, int32_t) { NotePending("SetMapMarker", nullptr); }
