// Placeholder until the world drawing is built.
#include "world/drawing.h"

void PrintNME() {}
