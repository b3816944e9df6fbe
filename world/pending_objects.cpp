// Placeholders for the parts of this folder not built yet: the object programs, the map cursor
// and the house and earthquake destructors. Each is replaced by its own file.
#include "world/objects.h"
#include "world/programs.h"


int32_t AnimHseObj_prg(OPPN*) { return 0; }
int32_t Bomb_prg(OPPN*) { return 0; }
int32_t Cage_prg(OPPN*) { return 0; }
int32_t Cursor_prg(OPPN*) { return 0; }
int32_t Flames_prg(OPPN*) { return 0; }
int32_t Gunk_prg(OPPN*) { return 0; }
int32_t Object_prg(OPPN*) { return 0; }
int32_t Shrapnel_prg(OPPN*) { return 0; }
int32_t SimpleIcon_prg(OPPN*) { return 0; }
int32_t Winch_prg(OPPN*) { return 0; }
int32_t Zeppelin_prg(OPPN*) { return 0; }
