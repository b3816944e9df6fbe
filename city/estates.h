// Estates and their tube sites.
#pragma once

#include <cstdint>

// Entries of the tube-site list.
extern int32_t NumTubeSites;
