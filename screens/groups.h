// The numbered groups of this machine's team.
#pragma once

#include <cstdint>

// Makes the selection group n (1 to 12); with nothing selected it ends the group.
void AssignGroup(int32_t n);
// Selects group n (1 to 12), or adds it with n + 0x80; with a house screen open, sends the group
// to the house.
void SelectGroup(int32_t n);
