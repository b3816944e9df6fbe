// Built-in rows of FENCES: each fence names its post sprite and its five map objects.
#include <iterator>

#include "platform/balance.h"
#include "platform/tables/balance_tables_internal.h"

namespace {

// Each row writes its fence constant twice, once for the post sprite and once for the piece code,
// and both must name the fence whose place the row fills. A copied row with one constant left
// unchanged would still compile and would pair one fence's posts with another's pieces. As the
// rows are constexpr, both helper calls are worked out at compile time. spare95 is 95 in the eight
// rows from Picket to Railings and 0 in all the others.
constexpr FenceType kRows[] = {
    // kFenceHedgerow
    {.postSprite = FencePostSprite(kFenceHedgerow), .pieceCode = FenceCode(kFenceHedgerow),
     .name = "Hedgerow", .spare95 = 0},
    // kFencePicket
    {.postSprite = FencePostSprite(kFencePicket), .pieceCode = FenceCode(kFencePicket),
     .name = "Picket", .spare95 = 95},
    // kFencePanel
    {.postSprite = FencePostSprite(kFencePanel), .pieceCode = FenceCode(kFencePanel),
     .name = "Panel", .spare95 = 95},
    // kFenceDryStone
    {.postSprite = FencePostSprite(kFenceDryStone), .pieceCode = FenceCode(kFenceDryStone),
     .name = "DryStone", .spare95 = 95},
    // kFenceMonolith
    {.postSprite = FencePostSprite(kFenceMonolith), .pieceCode = FenceCode(kFenceMonolith),
     .name = "Monolith", .spare95 = 95},
    // kFenceBrick
    {.postSprite = FencePostSprite(kFenceBrick), .pieceCode = FenceCode(kFenceBrick),
     .name = "Brick", .spare95 = 95},
    // kFenceBrkHed
    {.postSprite = FencePostSprite(kFenceBrkHed), .pieceCode = FenceCode(kFenceBrkHed),
     .name = "BrkHed", .spare95 = 95},
    // kFenceUtility
    {.postSprite = FencePostSprite(kFenceUtility), .pieceCode = FenceCode(kFenceUtility),
     .name = "Utility", .spare95 = 95},
    // kFenceRailings
    {.postSprite = FencePostSprite(kFenceRailings), .pieceCode = FenceCode(kFenceRailings),
     .name = "Railings", .spare95 = 95},
    // kFencePrivet
    {.postSprite = FencePostSprite(kFencePrivet), .pieceCode = FenceCode(kFencePrivet),
     .name = "Privet", .spare95 = 0},
    // kFenceStone
    {.postSprite = FencePostSprite(kFenceStone), .pieceCode = FenceCode(kFenceStone),
     .name = "Stone", .spare95 = 0},
    // kFenceSite
    {.postSprite = FencePostSprite(kFenceSite), .pieceCode = FenceCode(kFenceSite), .name = "Site",
     .spare95 = 0},
    // kFenceConstruct
    {.postSprite = FencePostSprite(kFenceConstruct), .pieceCode = FenceCode(kFenceConstruct),
     .name = "Construct", .spare95 = 0},
    // kFenceArched
    {.postSprite = FencePostSprite(kFenceArched), .pieceCode = FenceCode(kFenceArched),
     .name = "Arched", .spare95 = 0},
    // kFenceGrey
    {.postSprite = FencePostSprite(kFenceGrey), .pieceCode = FenceCode(kFenceGrey), .name = "Grey",
     .spare95 = 0},
    // kFenceElectric
    {.postSprite = FencePostSprite(kFenceElectric), .pieceCode = FenceCode(kFenceElectric),
     .name = "Electric", .spare95 = 0},
    // kFenceBeamed
    {.postSprite = FencePostSprite(kFenceBeamed), .pieceCode = FenceCode(kFenceBeamed),
     .name = "Beamed", .spare95 = 0},
    // kFenceBroken
    {.postSprite = FencePostSprite(kFenceBroken), .pieceCode = FenceCode(kFenceBroken),
     .name = "Broken", .spare95 = 0},
    // kFencePosts
    {.postSprite = FencePostSprite(kFencePosts), .pieceCode = FenceCode(kFencePosts),
     .name = "Posts", .spare95 = 0},
    // kFenceKerb
    {.postSprite = FencePostSprite(kFenceKerb), .pieceCode = FenceCode(kFenceKerb), .name = "Kerb",
     .spare95 = 0},
    // kFenceAbode
    {.postSprite = FencePostSprite(kFenceAbode), .pieceCode = FenceCode(kFenceAbode),
     .name = "Abode", .spare95 = 0},
    // kFenceFNC4
    {.postSprite = FencePostSprite(kFenceFNC4), .pieceCode = FenceCode(kFenceFNC4), .name = "FNC4",
     .spare95 = 0},
    // kFenceCordon
    {.postSprite = FencePostSprite(kFenceCordon), .pieceCode = FenceCode(kFenceCordon),
     .name = "Cordon", .spare95 = 0},
};
// Compares the number of rows with the number of fence constants. It cannot see a row out of place
// or one built from the wrong constant, so check both by hand when adding a fence.
static_assert(std::size(kRows) == kFenceTypeCount);

}  // namespace

// The table that may change at run time. The defaultFence of each row in HOUSES is one of the same
// constants, so moving a fence means moving its constant and its row together; otherwise houses
// would get a different fence.
std::array<FenceType, kFenceTypeCount> FENCES = std::to_array(kRows);

// Copies the built-in rows over the table in place: references to its entries stay valid, and any
// changed field returns to its value above.
void ResetFenceTable() { FENCES = std::to_array(kRows); }
