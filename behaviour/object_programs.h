// The object programs that reach into the behaviour and the city: the gunk blob thrown at a
// ghost, the helicopter with its prisoner lift and bomb run, and the falling bomb. app/ stands
// them in their rows of the program table.
#pragma once

#include <cstdint>

struct OPPN;

int32_t Gunk_prg(OPPN* rec);
int32_t Zeppelin_prg(OPPN* rec);
int32_t Bomb_prg(OPPN* rec);
