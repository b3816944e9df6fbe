// Built-in rows of UNDESIRABLES and UNDESACTIONS. The action lists of each action are in the
// behaviour's UndesActionLists.
#include <iterator>

#include "platform/balance.h"
#include "platform/tables/balance_tables_internal.h"
#include "platform/text_ids.h"

namespace {

// Supplies two linked tables: the kinds of undesirable, each listing the actions it can take, and
// the actions, each naming its kind in undesKind. Both are kept as constant rows and copied into
// writable tables at start-up and on reset, but the action rows first pass through
// WithAnnouncements, which replaces one of their members. In a kind's row, actionCount gives the
// filled slots of actions and -1 pads the rest: kUndesSabot has 2 actions and three slots of -1.
// kUndesDelivery fills all five, so -1 cannot be relied on to end the list.
constexpr UndesType kUndesRows[] = {
    // kUndesHoods
    {.name = "Hoods", .backgroundStem = "BGAHOODS.", .clipStem = "CTHOODS.", .hasAbode = 1,
     .charType = kCharHoods, .actionCount = 4,
     .actions = {kActHood7Kidnap, kActHood5Arson, kActHood6Picket, kActHood1Extort, -1},
     .defaultAction = kActRandomAppear},
    // kUndesPriest
    {.name = "Priest", .backgroundStem = "BGAPRIES.", .clipStem = "UTPRIEST.", .hasAbode = 1,
     .charType = kCharPriest, .actionCount = 3,
     .actions = {kActPriest1Resource, kActPriest5Free, kActPriest3Money, -1, -1},
     .defaultAction = kActRandomAppear},
    // kUndesGhosts
    {.name = "Ghosts", .backgroundStem = "BGAGHOST.", .clipStem = "UTGHOST.", .hasAbode = 1,
     .charType = kCharGhost, .actionCount = 4,
     .actions = {kActGhost2Possess, kActGhost4Invis, kActGhost1Haunt, kActGhost3Zombie, -1},
     .defaultAction = kActRandomAppear},
    // kUndesHooker
    {.name = "Hooker", .backgroundStem = "BGAHOOKR.", .clipStem = "UTHOOKR.", .hasAbode = 1,
     .charType = kCharHooker, .actionCount = 3,
     .actions = {kActHooker4Strip, kActHooker5Distract, kActHooker6Party, -1, -1},
     .defaultAction = kActRandomAppear},
    // kUndesBruto
    {.name = "Bruto", .backgroundStem = "BGABRUTO.", .clipStem = "CTBRUTO.", .hasAbode = 1,
     .charType = kCharBruto, .actionCount = 4,
     .actions = {kActBruto5Dervish, kActBruto1Destroy, kActBruto2Rampage, kActBruto3Fence, -1},
     .defaultAction = kActRandomAppear},
    // kUndesSabot
    {.name = "Sabot", .backgroundStem = "BGASABOT.", .clipStem = "UTSABOT.", .hasAbode = 1,
     .charType = kCharSabot, .actionCount = 2,
     .actions = {kActSabot2Bomb, kActSabot3Flood, -1, -1, -1}, .defaultAction = kActRandomAppear},
    // kUndesDelivery
    {.name = "Delivery", .backgroundStem = nullptr, .clipStem = nullptr, .hasAbode = 0,
     .charType = kCharDelivery, .actionCount = 5,
     .actions = {kActDeliverGoods, kActDeliverGoods, kActDeliverGoods, kActDeliverGoods,
                 kActDeliverGoods},
     .defaultAction = kActRandomAppear},
};
// Compares row counts only; it does not see an actionCount that disagrees with the filled slots,
// so change both together. The order inside actions is its own and differs from the order of the
// action rows: kUndesHoods lists Kidnap first, while its row comes last of the four. defaultAction
// is kept apart and is not among the counted actions.
static_assert(std::size(kUndesRows) == kUndesTypeCount);

// requiredFlag: the game flag of the first abode of the action's kind.
constexpr UndesAction kActionRows[] = {
    // kActHood1Extort
    {.name = "Hood1Extort", .stem = "UA_HOOD1.", .undesKind = kUndesHoods, .descText = 375,
     .statusText = 395, .announceText = 375, .announceValue = 20, .requiredFlag = 16,
     .enabled = 1},
    // kActHood5Arson
    {.name = "Hood5Arson", .stem = "UA_HOOD5.", .undesKind = kUndesHoods, .descText = 376,
     .statusText = 396, .announceText = 376, .announceValue = 30, .requiredFlag = 16,
     .enabled = 1},
    // kActHood6Picket
    {.name = "Hood6Picket", .stem = "UA_HOOD6.", .undesKind = kUndesHoods, .descText = 377,
     .statusText = 397, .announceText = 377, .announceValue = 40, .requiredFlag = 16,
     .enabled = 1},
    // kActHood7Kidnap
    {.name = "Hood7Kidnap", .stem = "UA_HOOD7.", .undesKind = kUndesHoods, .descText = 378,
     .statusText = 398, .announceText = 378, .announceValue = 50, .requiredFlag = 16,
     .enabled = 1},
    // kActPriest1Resource
    {.name = "Priest1Resource", .stem = "UA_PRIE1.", .undesKind = kUndesPriest, .descText = 379,
     .statusText = 399, .announceText = 379, .announceValue = 20, .requiredFlag = 13,
     .enabled = 1},
    // kActPriest3Money
    {.name = "Priest3Money", .stem = "UA_PRIE3.", .undesKind = kUndesPriest, .descText = 380,
     .statusText = 400, .announceText = 380, .announceValue = 30, .requiredFlag = 13,
     .enabled = 1},
    // kActPriest5Free
    {.name = "Priest5Free", .stem = "UA_PRIE5.", .undesKind = kUndesPriest, .descText = 381,
     .statusText = 401, .announceText = 381, .announceValue = 40, .requiredFlag = 13,
     .enabled = 1},
    // kActGhost1Haunt
    {.name = "Ghost1Haunt", .stem = "UA_GHOS1.", .undesKind = kUndesGhosts, .descText = 382,
     .statusText = 402, .announceText = 382, .announceValue = 50, .requiredFlag = 11,
     .enabled = 1},
    // kActGhost2Possess
    {.name = "Ghost2Possess", .stem = "UA_GHOS2.", .undesKind = kUndesGhosts, .descText = 383,
     .statusText = 403, .announceText = 383, .announceValue = 20, .requiredFlag = 11,
     .enabled = 1},
    // kActGhost3Zombie
    {.name = "Ghost3Zombie", .stem = "UA_GHOS3.", .undesKind = kUndesGhosts, .descText = 384,
     .statusText = 404, .announceText = 384, .announceValue = 30, .requiredFlag = 11,
     .enabled = 1},
    // kActGhost4Invis
    {.name = "Ghost4Invis", .stem = "UA_GHOS4.", .undesKind = kUndesGhosts, .descText = 385,
     .statusText = 405, .announceText = 385, .announceValue = 40, .requiredFlag = 11,
     .enabled = 1},
    // kActHooker4Strip
    {.name = "Hooker4Strip", .stem = "UA_HOOK4.", .undesKind = kUndesHooker, .descText = 386,
     .statusText = 406, .announceText = 386, .announceValue = 50, .requiredFlag = 14,
     .enabled = 1},
    // kActHooker5Distract
    {.name = "Hooker5Distract", .stem = "UA_HOOK5.", .undesKind = kUndesHooker, .descText = 387,
     .statusText = 407, .announceText = 387, .announceValue = 20, .requiredFlag = 14,
     .enabled = 1},
    // kActHooker6Party
    {.name = "Hooker6Party", .stem = "UA_HOOK6.", .undesKind = kUndesHooker, .descText = 388,
     .statusText = 408, .announceText = 388, .announceValue = 30, .requiredFlag = 14,
     .enabled = 1},
    // kActBruto1Destroy
    {.name = "Bruto1Destroy", .stem = "UA_BRUT1.", .undesKind = kUndesBruto, .descText = 389,
     .statusText = 409, .announceText = 389, .announceValue = 40, .requiredFlag = 12,
     .enabled = 1},
    // kActBruto2Rampage
    {.name = "Bruto2Rampage", .stem = "UA_BRUT2.", .undesKind = kUndesBruto, .descText = 390,
     .statusText = 410, .announceText = 390, .announceValue = 50, .requiredFlag = 12,
     .enabled = 1},
    // kActBruto3Fence
    {.name = "Bruto3Fence", .stem = "UA_BRUT3.", .undesKind = kUndesBruto, .descText = 391,
     .statusText = 411, .announceText = 391, .announceValue = 20, .requiredFlag = 12,
     .enabled = 1},
    // kActBruto5Dervish
    {.name = "Bruto5Dervish", .stem = "UA_BRUT5.", .undesKind = kUndesBruto, .descText = 392,
     .statusText = 412, .announceText = 392, .announceValue = 30, .requiredFlag = 12,
     .enabled = 1},
    // kActSabot2Bomb
    {.name = "Sabot2Bomb", .stem = "UA_SABO2.", .undesKind = kUndesSabot, .descText = 393,
     .statusText = 413, .announceText = 393, .announceValue = 40, .requiredFlag = 15,
     .enabled = 1},
    // kActSabot3Flood
    {.name = "Sabot3Flood", .stem = "UA_SABO3.", .undesKind = kUndesSabot, .descText = 394,
     .statusText = 414, .announceText = 394, .announceValue = 50, .requiredFlag = 15,
     .enabled = 1},
    // kActDeliverGoods
    {.name = "DeliverGoods", .stem = "UA_DELIV.", .undesKind = kUndesDelivery, .descText = 0,
     .statusText = 415, .announceText = 0, .announceValue = 20, .requiredFlag = 0,
     .enabled = 1},
    // kActRandomAppear
    {.name = "RandomAppear", .stem = "UA_RANDO.", .undesKind = kUndesDelivery, .descText = 0,
     .statusText = 416, .announceText = 0, .announceValue = 30, .requiredFlag = 0,
     .enabled = 1},
};
// A missing or extra action row fails here, but a misplaced one does not. Several members follow
// the row's position r, counted from 0, so an inserted row breaks the run: statusText is 395 + r,
// descText is 375 + r up to kActSabot3Flood, and announceValue goes round 20, 30, 40, 50. For
// kActGhost1Haunt r is 7, which gives 402, 382 and 50. The last two rows, which belong to
// kUndesDelivery, have 0 for descText and requiredFlag.
static_assert(std::size(kActionRows) == kUndesActionCount);

// The announcements are the texts the text files give each action.
constexpr std::array<UndesAction, kUndesActionCount> WithAnnouncements() {
  // Works on a local copy because kActionRows is constant; members other than announceText pass
  // through unchanged.
  std::array<UndesAction, kUndesActionCount> rows = std::to_array(kActionRows);
  // The loop index serves both as the row's position and as the action handed to
  // UndesActionAnnounceText, so the rows must stand in the order of the action values or an action
  // would get another's announcement. Each row is overwritten, including the two whose literal is
  // 0, so editing announceText in kActionRows has no effect on the finished table.
  for (int32_t action = 0; action < kUndesActionCount; ++action)
    rows[static_cast<size_t>(action)].announceText = UndesActionAnnounceText(action);
  return rows;
}

}  // namespace

// Needs no further step, unlike the action table: the kinds are used just as their rows give them.
// The -1 padding and the null stems of kUndesDelivery are copied too.
std::array<UndesType, kUndesTypeCount> UNDESIRABLES = std::to_array(kUndesRows);
// Built by the same function the reset uses, so the table starts in the state a reset returns it
// to.
std::array<UndesAction, kUndesActionCount> UNDESACTIONS = WithAnnouncements();

// Restores the kinds alone; changes to UNDESACTIONS survive until ResetUndesActionTable is called
// as well.
void ResetUndesTable() { UNDESIRABLES = std::to_array(kUndesRows); }
// Goes through WithAnnouncements again instead of copying kActionRows directly, since a plain copy
// would bring back the literal announceText values, such as 375 for kActHood1Extort.
void ResetUndesActionTable() { UNDESACTIONS = WithAnnouncements(); }
