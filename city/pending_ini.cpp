// Placeholder map-object table: only the objects that the balance tables name and the tests use
// (four fences, the team signs, three products, the delivery marker and the waste objects). The
// map loader's own table replaces this file and must carry the same codes (platform/balance.h).
#include "city/spfx_types.h"
#include "platform/balance.h"

namespace {

constexpr SpfxType Fence(int32_t fence, int32_t piece) {
  return {.code = FenceCode(fence) + piece, .width = 1, .depth = 1,
          .sprite = piece == 0 ? FencePostSprite(fence) : (75 << 13) + 0x200 + 5 * fence + piece};
}
constexpr SpfxType Object(int32_t code) { return {.code = code, .width = 1, .depth = 1}; }

}  // namespace

const SpfxType SpfxTypes[] = {
    {.code = -1},
    Fence(kFencePicket, 0), Fence(kFencePicket, 1), Fence(kFencePicket, 2),
    Fence(kFencePicket, 3), Fence(kFencePicket, 4),
    Fence(kFenceSite, 0), Fence(kFenceSite, 1), Fence(kFenceSite, 2),
    Fence(kFenceSite, 3), Fence(kFenceSite, 4),
    Fence(kFenceConstruct, 0), Fence(kFenceConstruct, 1), Fence(kFenceConstruct, 2),
    Fence(kFenceConstruct, 3), Fence(kFenceConstruct, 4),
    Fence(kFenceCordon, 0), Fence(kFenceCordon, 1), Fence(kFenceCordon, 2),
    Fence(kFenceCordon, 3), Fence(kFenceCordon, 4),
    Object(SignCode(kTeamCouncil)), Object(SignCode(kTeamCouncil) + 1),
    Object(SignCode(kTeamGreen)), Object(SignCode(kTeamGreen) + 1),
    Object(SignCode(kTeamRed)), Object(SignCode(kTeamRed) + 1),
    Object(SignCode(kTeamBlue)), Object(SignCode(kTeamBlue) + 1),
    Object(SignCode(kTeamYellow)), Object(SignCode(kTeamYellow) + 1),
    Object(ProductCode(kProductPineTree1)), Object(ProductCode(kProductAppleTree1)),
    Object(ProductCode(kProductTubeSite)),
    Object(kDeliveryMarkerCode),
    Object(kWasteCode), Object(kWasteCode + 1), Object(kWasteCode + 2), Object(kWasteCode + 3),
    {.code = 0},
};
