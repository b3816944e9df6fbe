// The check of an action-list area: every list parses into subactions with the operands their
// table rows name, ends in the end word or a subaction that always leaves the list, and every
// label lies earlier in the same list on a subaction; list and table entries point at list starts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "world/refs.h"

struct ListFault {
  uint32_t word;  // word index in the area
  const char* what;
};

// `starts`: the byte offset of every list, in area order; a list runs to the next one's start.
// `seqBytes`: the size of the script image that script operands point into.
std::optional<ListFault> CheckListArea(std::span<const uint32_t> area,
                                       std::span<const uint32_t> starts, uint32_t seqBytes);

// True when `ref` is the start of one of the lists.
bool IsListStart(ActRef ref, std::span<const uint32_t> starts);
