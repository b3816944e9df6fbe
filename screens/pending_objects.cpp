// Placeholders for the object records: the selection count and the introduction's letters.
#include "screens/pending_objects.h"

#include "world/programs.h"

int32_t NumSelected = 0;

int32_t Text_prg(OPPN*) { return 0; }
