// Placeholders for the parts of this folder not built yet: the map cursor. Each is replaced by its
// own file.
#include "world/objects.h"
#include "world/programs.h"

int32_t Cursor_prg(OPPN*) { return 0; }
