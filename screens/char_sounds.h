// The voices of the characters: the next sample of a type's four sound sets (1 the answer on
// selection, 2 an order taken, 3 an attack or act order, 4 an attack on a house).
#pragma once

struct OPPN;

// None plays the generic set (the Dummy row).
void PlayCharSound1(OPPN* person);
void PlayCharSound2(OPPN* person);
void PlayCharSound3(OPPN* person);
void PlayCharSound4(OPPN* person);
