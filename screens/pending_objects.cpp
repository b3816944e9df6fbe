// Placeholder for the object records: the introduction's letters.
#include "screens/introduction.h"

int32_t Text_prg(OPPN*) { return 0; }
