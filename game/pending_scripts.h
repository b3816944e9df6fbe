// Placeholder declaration for the script interpreter, until the network log is built.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

// A diagnostic note to the network log, which is never open.
void LogOppnHouse(int32_t code, const OPPN* rec, const HOUSE* house, const char* text);
