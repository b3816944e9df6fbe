// Placeholder for the held characters.
#include "city/pending_objects.h"

// Nothing can hold a character yet.
void ReleaseHeld(OPPN*) {}
