// Built-in rows of TOOLS: the ten real tools and weapons, then the pseudo-tools that give each kind
// of non-working character its behaviour. Spawn records are numbered in row order: Spray 0,
// Rivet 1, GKnife 2, GShotgun 3, GUzi 4.
#include <iterator>

#include "platform/balance.h"
#include "platform/tables/balance_tables_internal.h"

namespace {

// Keeps the tool rows as constants and copies them into a writable table, once at start-up and
// again whenever the table is reset. A spawnRec of -1 marks a tool without a spawn record, as on
// kToolGPistol, although its neighbours have one. Giving the pistol a record in row order would
// make it 3 and move GShotgun to 4 and GUzi to 5. The rows from kToolFixerTool on share one clip
// stem and have no spawn record, and every row starts with kNoScript.
constexpr ToolType kRows[] = {
    // kToolHands
    {.name = "Hands", .clipStem = "TLHAND.", .spawnRec = -1, .script = kNoScript},
    // kToolDrill
    {.name = "Drill", .clipStem = "TLDRILL.", .spawnRec = -1, .script = kNoScript},
    // kToolJack
    {.name = "Jack", .clipStem = "TLJACK.", .spawnRec = -1, .script = kNoScript},
    // kToolHammer
    {.name = "Hammer", .clipStem = "TLHAMMER.", .spawnRec = -1, .script = kNoScript},
    // kToolSpray
    {.name = "Spray", .clipStem = "TLSPRAY.", .spawnRec = 0, .script = kNoScript},
    // kToolRivet
    {.name = "Rivet", .clipStem = "TLRIVET.", .spawnRec = 1, .script = kNoScript},
    // kToolGKnife
    {.name = "GKnife", .clipStem = "TLKNIFE.", .nameText = 756, .spawnRec = 2, .script = kNoScript,
     .descText = 557},
    // kToolGPistol
    {.name = "GPistol", .clipStem = "TLPISTOL.", .nameText = 757, .spawnRec = -1,
     .script = kNoScript, .descText = 558},
    // kToolGShotgun
    {.name = "GShotgun", .clipStem = "TLSHOTGN.", .nameText = 758, .spawnRec = 3,
     .script = kNoScript, .descText = 559},
    // kToolGUzi
    {.name = "GUzi", .clipStem = "TLMACHGN.", .nameText = 759, .spawnRec = 4, .script = kNoScript,
     .descText = 560},
    // kToolFixerTool
    {.name = "FixerTool", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolAutoTool
    {.name = "AutoTool", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolTenant
    {.name = "Tenant", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolCousin
    {.name = "Cousin", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolChildren
    {.name = "Children", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolBruto
    {.name = "Bruto", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolPriest
    {.name = "Priest", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolSabot
    {.name = "Sabot", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolGhost
    {.name = "Ghost", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolHood
    {.name = "Hood", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolHooker
    {.name = "Hooker", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolZombie
    {.name = "Zombie", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolPolice
    {.name = "Police", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolCockroach
    {.name = "Cockroach", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolDog
    {.name = "Dog", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolDelivery
    {.name = "Delivery", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
    // kToolWaster
    {.name = "Waster", .clipStem = "DUMMYANM.", .spawnRec = -1, .script = kNoScript},
};
// Checks the number of rows but not their order or their spawn numbers, so those must be kept
// right by hand. The four rows with texts step together: nameText is 199 above descText, from 756
// and 557 for GKnife to 759 and 560 for GUzi.
static_assert(std::size(kRows) == kToolTypeCount);

}  // namespace

// A separate copy, so writing to an entry of TOOLS leaves kRows untouched for the next reset.
std::array<ToolType, kToolTypeCount> TOOLS = std::to_array(kRows);

// Replaces every entry at once, including any script or spawnRec set since start-up.
void ResetToolTable() { TOOLS = std::to_array(kRows); }
