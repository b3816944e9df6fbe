// The kinds of complaint, in kind order: 0 is none.
#include "city/complaints.h"

namespace {
constexpr int32_t kAny = -1;
constexpr int32_t kFollowText = 335;
constexpr int32_t kYear = 360;
constexpr ComplaintRow Kind(int32_t text, int32_t flags) {
  return {kAny, text, kFollowText, 0, 0, kYear, 1, 0, flags};
}
}  // namespace

const std::array<ComplaintRow, kComplaintKinds> ComplaintTable = {{
    {kAny, 0, 0, 0, 0, 0, 1, 0, 0},          // 0 none
    Kind(337, kHouseNoRent),                 // 1 no tube station near
    Kind(338, kHouseNoRent | kHouseNoChildren),  // 2 in poor repair
    Kind(339, 0),                            // 3 a neighbour in poor repair
    Kind(340, kHouseNoRent),                 // 4 a yard's noise next door
    Kind(341, 0),                            // 5 never made
    Kind(342, 0),                            // 6 no curtains
    Kind(343, 0),                            // 7 pestered
    Kind(344, 0),                            // 8 an abode next door
    Kind(345, 0),                            // 9 vermin next door
    Kind(346, kHouseNoRent | kHouseNoChildren),  // 10 works too slow
    Kind(1012, 0),                           // 11 damaged by the flood
    Kind(1013, 0),                           // 12 a flooded neighbour
}};
