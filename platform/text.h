// Texts by number.
#pragma once

#include <cstdint>

// Text `id` of the language's text file or the built-in table; the next call may reuse the storage.
const char* GetText(int32_t id);
