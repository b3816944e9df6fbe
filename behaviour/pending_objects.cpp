// Placeholder for the object records: the person program (installed in the program table).
#include "behaviour/person_program.h"

#include "world/programs.h"

int32_t Intelligence_prg(OPPN*) { return 0; }
