// The pointer-field lists of the team, house, house-block and police records. These records are
// not yet laid out field by field, so their lists are written out; once a record has a field
// table, its list is computed from it as OppnPtrFields is.
#include "world/field_tables.h"

// The headquarters, the three pointers after it and the members list.
constexpr std::array<int32_t, 6> TeamDataPtrFields = {0, 4, 8, 12, 16, -1};
// The house list, the block ring, the protected list, the tenant and the child.
constexpr std::array<int32_t, 8> HousePtrFields = {0, 4, 8, 12, 16, 20, 24, -1};
// The houses, the pointer at 36, the paving worker and the removal worker.
constexpr std::array<int32_t, 5> HBlkPtrFields = {0, 36, 40, 44, -1};
// The posted character and its target.
constexpr std::array<int32_t, 3> PolicePtrFields = {0, 4, -1};
