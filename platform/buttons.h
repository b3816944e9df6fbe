// On-screen buttons.
#pragma once

#include <cstdint>

// Sets the selected state of the attached button with that id.
void SelectButtonById(int32_t id, int32_t on);
