// Built-in rows of HOUSES: every house type with its graphics, footprint, screens and links.
#include <iterator>

#include "platform/balance.h"
#include "platform/frame_map.h"
#include "platform/tables/balance_tables_internal.h"
#include "platform/text_ids.h"

namespace {

// The footprint fields depend on each other, so change them together. In every row an extent is 14
// * side + 4: Brick, 5 by 6, has extentX 14 * 5 + 4 = 74 and extentY 14 * 6 + 4 = 88. roofHeight
// is width + depth - 2, here 9, except for the 2 by 2 cemetery, which has 4 and not 2. doorOffset
// is 16 times half the longer side, rounded down, and negative where width exceeds depth: Brick
// has 16 * 3 = 48, Steel, 6 by 5, has -48, and Booze1, 5 by 3, has -32.
constexpr HouseType kRows[] = {
    // kHouseCement
    {.flags = kHouseBuyable | kHouseYard, .markerCode = 0x39D3, .width = 5, .depth = 5,
     .extentX = 74, .extentY = 74, .spareEight = 8, .roofHeight = 8, .doorOffset = 32,
     .resource = kResourceCement, .requiredFlag = 0, .animSeq = kNoScript, .name = "Cement",
     .nameText = 705, .screenMode = 21, .clipStem = "H_CEMENT.", .houseSet = kSetYards,
     .defaultFence = kFenceUtility, .groundBrush = 4, .defaultTenant = kTenantResTenant,
     .undesirable = -1, .titleText = 705, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseBrick
    {.flags = kHouseBuyable | kHouseYard, .markerCode = 0x39D4, .width = 5, .depth = 6,
     .extentX = 74, .extentY = 88, .spareEight = 8, .roofHeight = 9, .doorOffset = 48,
     .resource = kResourceBrick, .requiredFlag = 0, .animSeq = kNoScript, .name = "Brick",
     .nameText = 706, .screenMode = 21, .clipStem = "H_BRICK.", .houseSet = kSetYards,
     .defaultFence = kFenceUtility, .groundBrush = 4, .defaultTenant = kTenantResTenant,
     .undesirable = -1, .titleText = 706, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseSteel
    {.flags = kHouseBuyable | kHouseYard, .markerCode = 0x39D5, .width = 6, .depth = 5,
     .extentX = 88, .extentY = 74, .spareEight = 8, .roofHeight = 9, .doorOffset = -48,
     .resource = kResourceSteel, .requiredFlag = 0, .animSeq = kNoScript, .name = "Steel",
     .nameText = 707, .screenMode = 21, .clipStem = "H_STEEL.", .houseSet = kSetYards,
     .defaultFence = kFenceUtility, .groundBrush = 4, .defaultTenant = kTenantResTenant,
     .undesirable = -1, .titleText = 707, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseDiner1
    {.flags = kHouseResidential | kHouseBuyable, .markerCode = 0x39B8, .width = 3, .depth = 4,
     .extentX = 46, .extentY = 60, .spareEight = 8, .roofHeight = 5, .doorOffset = 32,
     .resource = -1, .requiredFlag = 95, .animSeq = kNoScript, .name = "Diner1", .nameText = 708,
     .screenMode = 19, .clipStem = "H_DINER1.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFencePicket, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 708, .group = 0, .tenantLevel = 0, .firstTenant = 0},
    // kHouseDiner2
    {.flags = kHouseResidential, .flags2 = kHouseLevel2, .markerCode = 0x39B9, .width = 3,
     .depth = 4, .extentX = 46, .extentY = 60, .spareEight = 8, .roofHeight = 5, .doorOffset = 32,
     .resource = -1, .requiredFlag = 95, .animSeq = kNoScript, .name = "Diner2", .nameText = 709,
     .screenMode = 19, .clipStem = "H_DINER2.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFencePanel, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 709, .group = 0, .tenantLevel = 0, .firstTenant = 0},
    // kHouseDiner3
    {.flags = kHouseResidential, .flags2 = kHouseLevel3, .markerCode = 0x39BA, .width = 3,
     .depth = 4, .extentX = 46, .extentY = 60, .spareEight = 8, .roofHeight = 5, .doorOffset = 32,
     .resource = -1, .requiredFlag = 95, .animSeq = kNoScript, .name = "Diner3", .nameText = 710,
     .screenMode = 19, .clipStem = "H_DINER3.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 710, .group = 0, .tenantLevel = 0, .firstTenant = 0},
    // kHouseBooze1
    {.flags = kHouseResidential | kHouseBuyable, .markerCode = 0x39B5, .width = 5, .depth = 3,
     .extentX = 74, .extentY = 46, .spareEight = 8, .roofHeight = 6, .doorOffset = -32,
     .resource = -1, .requiredFlag = 95, .animSeq = kNoScript, .name = "Booze1", .nameText = 711,
     .screenMode = 19, .clipStem = "H_BOOZE1.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFencePicket, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 711, .group = 0, .tenantLevel = 0, .firstTenant = 0},
    // kHouseBooze2
    {.flags = kHouseResidential, .flags2 = kHouseLevel2, .markerCode = 0x39B6, .width = 5,
     .depth = 3, .extentX = 74, .extentY = 46, .spareEight = 8, .roofHeight = 6, .doorOffset = -32,
     .resource = -1, .requiredFlag = 95, .animSeq = kNoScript, .name = "Booze2", .nameText = 712,
     .screenMode = 19, .clipStem = "H_BOOZE2.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFencePanel, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 712, .group = 0, .tenantLevel = 0, .firstTenant = 0},
    // kHouseBooze3
    {.flags = kHouseResidential, .flags2 = kHouseLevel3, .markerCode = 0x39B7, .width = 5,
     .depth = 3, .extentX = 74, .extentY = 46, .spareEight = 8, .roofHeight = 6, .doorOffset = -32,
     .resource = -1, .requiredFlag = 95, .animSeq = kNoScript, .name = "Booze3", .nameText = 713,
     .screenMode = 19, .clipStem = "H_BOOZE3.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 713, .group = 0, .tenantLevel = 0, .firstTenant = 0},
    // kHouseKnock1
    {.flags = kHouseResidential | kHouseBuyable, .markerCode = 0x39BB, .width = 3, .depth = 4,
     .extentX = 46, .extentY = 60, .spareEight = 8, .roofHeight = 5, .doorOffset = 32,
     .resource = -1, .requiredFlag = 82, .animSeq = kNoScript, .name = "Knock1", .nameText = 714,
     .screenMode = 19, .clipStem = "H_KNOCK1.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFencePicket, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 714, .group = 1, .tenantLevel = 1, .firstTenant = 2},
    // kHouseKnock2
    {.flags = kHouseResidential, .flags2 = kHouseLevel2, .markerCode = 0x39BC, .width = 3,
     .depth = 4, .extentX = 46, .extentY = 60, .spareEight = 8, .roofHeight = 5, .doorOffset = 32,
     .resource = -1, .requiredFlag = 82, .animSeq = kNoScript, .name = "Knock2", .nameText = 715,
     .screenMode = 19, .clipStem = "H_KNOCK2.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFencePanel, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 715, .group = 1, .tenantLevel = 1, .firstTenant = 2},
    // kHouseKnock3
    {.flags = kHouseResidential, .flags2 = kHouseLevel3, .markerCode = 0x39BD, .width = 3,
     .depth = 4, .extentX = 46, .extentY = 60, .spareEight = 8, .roofHeight = 5, .doorOffset = 32,
     .resource = -1, .requiredFlag = 82, .animSeq = kNoScript, .name = "Knock3", .nameText = 716,
     .screenMode = 19, .clipStem = "H_KNOCK3.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 716, .group = 1, .tenantLevel = 1, .firstTenant = 2},
    // kHouseQuack1
    {.flags = kHouseResidential | kHouseBuyable, .markerCode = 0x39BE, .width = 4, .depth = 3,
     .extentX = 60, .extentY = 46, .spareEight = 8, .roofHeight = 5, .doorOffset = -32,
     .resource = -1, .requiredFlag = 82, .animSeq = kNoScript, .name = "Quack1", .nameText = 717,
     .screenMode = 19, .clipStem = "H_QUACK1.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFencePicket, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 717, .group = 1, .tenantLevel = 1, .firstTenant = 2},
    // kHouseQuack2
    {.flags = kHouseResidential, .flags2 = kHouseLevel2, .markerCode = 0x39BF, .width = 4,
     .depth = 3, .extentX = 60, .extentY = 46, .spareEight = 8, .roofHeight = 5, .doorOffset = -32,
     .resource = -1, .requiredFlag = 82, .animSeq = kNoScript, .name = "Quack2", .nameText = 718,
     .screenMode = 19, .clipStem = "H_QUACK2.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFencePanel, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 718, .group = 1, .tenantLevel = 1, .firstTenant = 2},
    // kHouseQuack3
    {.flags = kHouseResidential, .flags2 = kHouseLevel3, .markerCode = 0x39C0, .width = 4,
     .depth = 3, .extentX = 60, .extentY = 46, .spareEight = 8, .roofHeight = 5, .doorOffset = -32,
     .resource = -1, .requiredFlag = 82, .animSeq = kNoScript, .name = "Quack3", .nameText = 719,
     .screenMode = 19, .clipStem = "H_QUACK3.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 719, .group = 1, .tenantLevel = 1, .firstTenant = 2},
    // kHouseUnder1
    {.flags = kHouseResidential | kHouseBuyable, .markerCode = 0x39C1, .width = 4, .depth = 3,
     .extentX = 60, .extentY = 46, .spareEight = 8, .roofHeight = 5, .doorOffset = -32,
     .resource = -1, .requiredFlag = 83, .animSeq = kNoScript, .name = "Under1", .nameText = 720,
     .screenMode = 19, .clipStem = "H_UNDER1.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFencePicket, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 720, .group = 2, .tenantLevel = 2, .firstTenant = 4},
    // kHouseUnder2
    {.flags = kHouseResidential, .flags2 = kHouseLevel2, .markerCode = 0x39C2, .width = 4,
     .depth = 3, .extentX = 60, .extentY = 46, .spareEight = 8, .roofHeight = 5, .doorOffset = -32,
     .resource = -1, .requiredFlag = 83, .animSeq = kNoScript, .name = "Under2", .nameText = 721,
     .screenMode = 19, .clipStem = "H_UNDER2.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFencePanel, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 721, .group = 2, .tenantLevel = 2, .firstTenant = 4},
    // kHouseUnder3
    {.flags = kHouseResidential, .flags2 = kHouseLevel3, .markerCode = 0x39C3, .width = 4,
     .depth = 3, .extentX = 60, .extentY = 46, .spareEight = 8, .roofHeight = 5, .doorOffset = -32,
     .resource = -1, .requiredFlag = 83, .animSeq = kNoScript, .name = "Under3", .nameText = 722,
     .screenMode = 19, .clipStem = "H_UNDER3.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 722, .group = 2, .tenantLevel = 2, .firstTenant = 4},
    // kHouseHotel1
    {.flags = kHouseResidential | kHouseBuyable, .markerCode = 0x39CD, .width = 4, .depth = 4,
     .extentX = 60, .extentY = 60, .spareEight = 8, .roofHeight = 6, .doorOffset = 32,
     .resource = -1, .requiredFlag = 83, .animSeq = kNoScript, .name = "Hotel1", .nameText = 723,
     .screenMode = 19, .clipStem = "H_HOTEL1.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFencePicket, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 723, .group = 2, .tenantLevel = 2, .firstTenant = 4},
    // kHouseHotel2
    {.flags = kHouseResidential, .flags2 = kHouseLevel2, .markerCode = 0x39CE, .width = 4,
     .depth = 4, .extentX = 60, .extentY = 60, .spareEight = 8, .roofHeight = 6, .doorOffset = 32,
     .resource = -1, .requiredFlag = 83, .animSeq = kNoScript, .name = "Hotel2", .nameText = 724,
     .screenMode = 19, .clipStem = "H_HOTEL2.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFencePanel, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 724, .group = 2, .tenantLevel = 2, .firstTenant = 4},
    // kHouseHotel3
    {.flags = kHouseResidential, .flags2 = kHouseLevel3, .markerCode = 0x39CF, .width = 4,
     .depth = 4, .extentX = 60, .extentY = 60, .spareEight = 8, .roofHeight = 6, .doorOffset = 32,
     .resource = -1, .requiredFlag = 83, .animSeq = kNoScript, .name = "Hotel3", .nameText = 725,
     .screenMode = 19, .clipStem = "H_HOTEL3.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 725, .group = 2, .tenantLevel = 2, .firstTenant = 4},
    // kHouseFilms1
    {.flags = kHouseResidential | kHouseBuyable, .markerCode = 0x39C4, .width = 6, .depth = 4,
     .extentX = 88, .extentY = 60, .spareEight = 8, .roofHeight = 8, .doorOffset = -48,
     .resource = -1, .requiredFlag = 84, .animSeq = kNoScript, .name = "Films1", .nameText = 726,
     .screenMode = 19, .clipStem = "H_FILMS1.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFencePicket, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 726, .group = 3, .tenantLevel = 3, .firstTenant = 6},
    // kHouseFilms2
    {.flags = kHouseResidential, .flags2 = kHouseLevel2, .markerCode = 0x39C5, .width = 6,
     .depth = 4, .extentX = 88, .extentY = 60, .spareEight = 8, .roofHeight = 8, .doorOffset = -48,
     .resource = -1, .requiredFlag = 84, .animSeq = kNoScript, .name = "Films2", .nameText = 727,
     .screenMode = 19, .clipStem = "H_FILMS2.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFencePanel, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 727, .group = 3, .tenantLevel = 3, .firstTenant = 6},
    // kHouseFilms3
    {.flags = kHouseResidential, .flags2 = kHouseLevel3, .markerCode = 0x39C6, .width = 6,
     .depth = 4, .extentX = 88, .extentY = 60, .spareEight = 8, .roofHeight = 8, .doorOffset = -48,
     .resource = -1, .requiredFlag = 84, .animSeq = kNoScript, .name = "Films3", .nameText = 728,
     .screenMode = 19, .clipStem = "H_FILMS3.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 728, .group = 3, .tenantLevel = 3, .firstTenant = 6},
    // kHousePaper1
    {.flags = kHouseResidential | kHouseBuyable, .markerCode = 0x39C7, .width = 5, .depth = 4,
     .extentX = 74, .extentY = 60, .spareEight = 8, .roofHeight = 7, .doorOffset = -32,
     .resource = -1, .requiredFlag = 84, .animSeq = kNoScript, .name = "Paper1", .nameText = 729,
     .screenMode = 19, .clipStem = "H_PAPER1.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFencePicket, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 729, .group = 3, .tenantLevel = 3, .firstTenant = 6},
    // kHousePaper2
    {.flags = kHouseResidential, .flags2 = kHouseLevel2, .markerCode = 0x39C8, .width = 5,
     .depth = 4, .extentX = 74, .extentY = 60, .spareEight = 8, .roofHeight = 7, .doorOffset = -32,
     .resource = -1, .requiredFlag = 84, .animSeq = kNoScript, .name = "Paper2", .nameText = 730,
     .screenMode = 19, .clipStem = "H_PAPER2.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFencePanel, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 730, .group = 3, .tenantLevel = 3, .firstTenant = 6},
    // kHousePaper3
    {.flags = kHouseResidential, .flags2 = kHouseLevel3, .markerCode = 0x39C9, .width = 5,
     .depth = 4, .extentX = 74, .extentY = 60, .spareEight = 8, .roofHeight = 7, .doorOffset = -32,
     .resource = -1, .requiredFlag = 84, .animSeq = kNoScript, .name = "Paper3", .nameText = 731,
     .screenMode = 19, .clipStem = "H_PAPER3.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 731, .group = 3, .tenantLevel = 3, .firstTenant = 6},
    // kHouseSpeak1
    {.flags = kHouseResidential | kHouseBuyable, .markerCode = 0x39CA, .width = 6, .depth = 4,
     .extentX = 88, .extentY = 60, .spareEight = 8, .roofHeight = 8, .doorOffset = -48,
     .resource = -1, .requiredFlag = 85, .animSeq = kNoScript, .name = "Speak1", .nameText = 732,
     .screenMode = 19, .clipStem = "H_SPEAK1.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFencePicket, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 732, .group = 4, .tenantLevel = 4, .firstTenant = 8},
    // kHouseSpeak2
    {.flags = kHouseResidential, .flags2 = kHouseLevel2, .markerCode = 0x39CB, .width = 6,
     .depth = 4, .extentX = 88, .extentY = 60, .spareEight = 8, .roofHeight = 8, .doorOffset = -48,
     .resource = -1, .requiredFlag = 85, .animSeq = kNoScript, .name = "Speak2", .nameText = 733,
     .screenMode = 19, .clipStem = "H_SPEAK2.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFencePanel, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 733, .group = 4, .tenantLevel = 4, .firstTenant = 8},
    // kHouseSpeak3
    {.flags = kHouseResidential, .flags2 = kHouseLevel3, .markerCode = 0x39CC, .width = 6,
     .depth = 4, .extentX = 88, .extentY = 60, .spareEight = 8, .roofHeight = 8, .doorOffset = -48,
     .resource = -1, .requiredFlag = 85, .animSeq = kNoScript, .name = "Speak3", .nameText = 734,
     .screenMode = 19, .clipStem = "H_SPEAK3.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 734, .group = 4, .tenantLevel = 4, .firstTenant = 8},
    // kHouseHorse1
    {.flags = kHouseResidential | kHouseBuyable, .markerCode = 0x39D0, .width = 4, .depth = 4,
     .extentX = 60, .extentY = 60, .spareEight = 8, .roofHeight = 6, .doorOffset = 32,
     .resource = -1, .requiredFlag = 85, .animSeq = kNoScript, .name = "Horse1", .nameText = 735,
     .screenMode = 19, .clipStem = "H_HORSE1.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFencePicket, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 735, .group = 4, .tenantLevel = 4, .firstTenant = 8},
    // kHouseHorse2
    {.flags = kHouseResidential, .flags2 = kHouseLevel2, .markerCode = 0x39D1, .width = 4,
     .depth = 4, .extentX = 60, .extentY = 60, .spareEight = 8, .roofHeight = 6, .doorOffset = 32,
     .resource = -1, .requiredFlag = 85, .animSeq = kNoScript, .name = "Horse2", .nameText = 736,
     .screenMode = 19, .clipStem = "H_HORSE2.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFencePanel, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 736, .group = 4, .tenantLevel = 4, .firstTenant = 8},
    // kHouseHorse3
    {.flags = kHouseResidential, .flags2 = kHouseLevel3, .markerCode = 0x39D2, .width = 4,
     .depth = 4, .extentX = 60, .extentY = 60, .spareEight = 8, .roofHeight = 6, .doorOffset = 32,
     .resource = -1, .requiredFlag = 85, .animSeq = kNoScript, .name = "Horse3", .nameText = 737,
     .screenMode = 19, .clipStem = "H_HORSE3.", .houseSet = kSetOtherBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 2, .defaultTenant = kTenantEmpty,
     .undesirable = -1, .titleText = 737, .group = 4, .tenantLevel = 4, .firstTenant = 8},
    // kHouseGadget
    {.flags = kHousePublic | kHouseBuyable | kHouseFactory, .markerCode = 0x39E0, .width = 3,
     .depth = 5, .extentX = 46, .extentY = 74, .spareEight = 8, .roofHeight = 6, .doorOffset = 32,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Gadget", .nameText = 739,
     .screenMode = 22, .clipStem = "H_GADGET.", .houseSet = kSetPublic,
     .defaultFence = kFenceUtility, .groundBrush = 5, .defaultTenant = kTenantUtilities,
     .undesirable = -1, .titleText = 739, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseHospital
    {.flags = kHousePublic | kHouseBuyable, .markerCode = 0x39DE, .width = 5, .depth = 3,
     .extentX = 74, .extentY = 46, .spareEight = 8, .roofHeight = 6, .doorOffset = -32,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Hospital", .nameText = 742,
     .screenMode = 27, .clipStem = "H_HOSPIT.", .houseSet = kSetPublic,
     .defaultFence = kFenceRailings, .groundBrush = 5, .defaultTenant = kTenantUtilities,
     .undesirable = -1, .titleText = 742, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseCemetery
    {.flags = kHousePublic | kHouseBuyable, .flags2 = 0x4, .markerCode = 0x39DC, .width = 2,
     .depth = 2, .extentX = 32, .extentY = 32, .spareEight = 8, .roofHeight = 4, .doorOffset = 16,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Cemetery", .nameText = 741,
     .screenMode = 27, .clipStem = "H_CEMETE.", .houseSet = kSetPublic, .defaultFence = kFenceStone,
     .groundBrush = 5, .defaultTenant = kTenantUtilities, .undesirable = -1, .titleText = 741,
     .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHousePolice
    {.flags = kHousePublic | kHouseLaw, .flags2 = 0x20004000, .markerCode = 0x39DD, .width = 4,
     .depth = 3, .extentX = 60, .extentY = 46, .spareEight = 8, .roofHeight = 5, .doorOffset = -32,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Police", .nameText = 738,
     .screenMode = 16, .clipStem = "H_POLICE.", .houseSet = kSetPublic,
     .defaultFence = kFenceRailings, .groundBrush = 5, .defaultTenant = kTenantUtilities,
     .undesirable = -1, .titleText = 738, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHousePrison
    {.flags = kHousePublic | kHouseLaw, .markerCode = 0x39DF, .width = 4, .depth = 4, .extentX = 60,
     .extentY = 60, .spareEight = 8, .roofHeight = 6, .doorOffset = 32, .resource = -1,
     .requiredFlag = 0, .animSeq = kNoScript, .name = "Prison", .nameText = 740, .screenMode = 17,
     .clipStem = "H_PRISON.", .houseSet = kSetPublic, .defaultFence = kFenceElectric,
     .groundBrush = 5, .defaultTenant = kTenantUtilities, .undesirable = -1, .titleText = 740,
     .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseHoods
    {.flags = kHouseBuyable | kHouseAbode, .markerCode = 0x39DA, .width = 6, .depth = 4,
     .extentX = 88, .extentY = 60, .spareEight = 8, .roofHeight = 8, .doorOffset = -48,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Hoods", .nameText = 743,
     .screenMode = 26, .clipStem = "H_HOODS.", .houseSet = kSetAbodes, .defaultFence = kFenceAbode,
     .groundBrush = 10, .defaultTenant = kTenantUndesHoods, .undesirable = kUndesHoods,
     .titleText = 743, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHousePriest
    {.flags = kHouseBuyable | kHouseAbode, .markerCode = 0x39D7, .width = 3, .depth = 3,
     .extentX = 46, .extentY = 46, .spareEight = 8, .roofHeight = 4, .doorOffset = 16,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Priest", .nameText = 744,
     .screenMode = 26, .clipStem = "H_PRIEST.", .houseSet = kSetAbodes, .defaultFence = kFenceAbode,
     .groundBrush = 10, .defaultTenant = kTenantUndesPriest, .undesirable = kUndesPriest,
     .titleText = 744, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseGhost
    {.flags = kHouseBuyable | kHouseAbode, .markerCode = 0x39D9, .width = 4, .depth = 3,
     .extentX = 60, .extentY = 46, .spareEight = 8, .roofHeight = 5, .doorOffset = -32,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Ghost", .nameText = 745,
     .screenMode = 26, .clipStem = "H_GHOST.", .houseSet = kSetAbodes, .defaultFence = kFenceAbode,
     .groundBrush = 10, .defaultTenant = kTenantUndesGhost, .undesirable = kUndesGhosts,
     .titleText = 745, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseHooker
    {.flags = kHouseBuyable | kHouseAbode, .markerCode = 0x39D6, .width = 4, .depth = 5,
     .extentX = 60, .extentY = 74, .spareEight = 8, .roofHeight = 7, .doorOffset = 32,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Hooker", .nameText = 746,
     .screenMode = 26, .clipStem = "H_HOOKER.", .houseSet = kSetAbodes, .defaultFence = kFenceAbode,
     .groundBrush = 10, .defaultTenant = kTenantUndesHooker, .undesirable = kUndesHooker,
     .titleText = 746, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseNutter
    {.flags = kHouseBuyable | kHouseAbode, .markerCode = 0x39D8, .width = 3, .depth = 6,
     .extentX = 46, .extentY = 88, .spareEight = 8, .roofHeight = 7, .doorOffset = 48,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Nutter", .nameText = 747,
     .screenMode = 26, .clipStem = "H_NUTTER.", .houseSet = kSetAbodes, .defaultFence = kFenceAbode,
     .groundBrush = 10, .defaultTenant = kTenantUndesNutter, .undesirable = kUndesBruto,
     .titleText = 747, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseSabotr
    {.flags = kHouseBuyable | kHouseAbode, .markerCode = 0x39DB, .width = 6, .depth = 4,
     .extentX = 88, .extentY = 60, .spareEight = 8, .roofHeight = 8, .doorOffset = -48,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Sabotr", .nameText = 748,
     .screenMode = 26, .clipStem = "H_SABOTR.", .houseSet = kSetAbodes, .defaultFence = kFenceAbode,
     .groundBrush = 10, .defaultTenant = kTenantUndesSabotr, .undesirable = kUndesSabot,
     .titleText = 748, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseHomebase1
    {.flags = kHouseHeadquarters, .markerCode = 0x39B1, .width = 5, .depth = 5, .extentX = 74,
     .extentY = 74, .spareEight = 8, .roofHeight = 8, .doorOffset = 32, .resource = -1,
     .requiredFlag = 0, .animSeq = kNoScript, .name = "Homebase1", .nameText = 0, .screenMode = 18,
     .clipStem = "H_HOMEBA.", .houseSet = kSetFirstBusinesses, .defaultFence = kFenceBrkHed,
     .groundBrush = 8, .defaultTenant = kTenantHQTenant, .undesirable = -1, .titleText = 749,
     .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseHomebase2
    {.flags = kHouseHeadquarters, .flags2 = kHouseLevel2, .markerCode = 0x39B2, .width = 5,
     .depth = 5, .extentX = 74, .extentY = 74, .spareEight = 8, .roofHeight = 8, .doorOffset = 32,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Homebase2", .nameText = 0,
     .screenMode = 18, .clipStem = "H_HOMEBA.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFenceBrick, .groundBrush = 8, .defaultTenant = kTenantHQTenant,
     .undesirable = -1, .titleText = 749, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseHomebase3
    {.flags = kHouseHeadquarters, .flags2 = kHouseLevel3, .markerCode = 0x39B3, .width = 5,
     .depth = 5, .extentX = 74, .extentY = 74, .spareEight = 8, .roofHeight = 8, .doorOffset = 32,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "Homebase3", .nameText = 0,
     .screenMode = 18, .clipStem = "H_HOMEBA.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFenceMonolith, .groundBrush = 8, .defaultTenant = kTenantHQTenant,
     .undesirable = -1, .titleText = 749, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseTownHall
    {.flags = kHouseHeadquarters, .flags2 = 0x20004000, .markerCode = 0x39B4, .width = 6,
     .depth = 5, .extentX = 88, .extentY = 74, .spareEight = 8, .roofHeight = 9, .doorOffset = -48,
     .resource = -1, .requiredFlag = 0, .animSeq = kNoScript, .name = "TownHall", .nameText = 0,
     .screenMode = 11, .clipStem = "H_TOWNHA.", .houseSet = kSetFirstBusinesses,
     .defaultFence = kFenceRailings, .groundBrush = 11, .defaultTenant = kTenantHQTenant,
     .undesirable = -1, .titleText = 750, .group = -1, .tenantLevel = -1, .firstTenant = -1},
    // kHouseBuilding
    {.flags = 0, .markerCode = 0, .width = 4, .depth = 3, .extentX = 60, .extentY = 46,
     .spareEight = 8, .roofHeight = 5, .doorOffset = -32, .resource = -1, .requiredFlag = 0,
     .animSeq = kNoScript, .name = "Building", .nameText = 0, .screenMode = 20,
     .clipStem = "H_BUILDI.", .houseSet = kSetFirstBusinesses, .defaultFence = kFenceKerb,
     .groundBrush = 1, .defaultTenant = kTenantUtilities, .undesirable = -1, .titleText = 843,
     .group = -1, .tenantLevel = -1, .firstTenant = -1},
};
// Checks the row count only. The ten business families also keep a pattern the compiler cannot
// check: three rows each, of which only the first is kHouseBuyable, while the second and third
// carry kHouseLevel2 and kHouseLevel3 in flags2. Their fences go from picket to panel to brick.
// Two families share each group from 0 to 4, with tenantLevel equal to group and firstTenant twice
// that: Films1 has group 3, tenantLevel 3 and firstTenant 6. The headquarters also come in three
// levels, but none of them is buyable and all three use one clip stem and one title text.
static_assert(std::size(kRows) == kHouseTypeCount);

// Every type but the building site shows its picture with its shadow; the upgrade texts are those
// the text files give each type.
constexpr std::array<HouseType, kHouseTypeCount> WithPictures() {
  // Works on a copy because kRows is constant. No row above sets picture or upgradeText; both are
  // filled in by the loops below, so a value written for them in a row would be overwritten
  // wherever a loop reaches that row.
  std::array<HouseType, kHouseTypeCount> rows = std::to_array(kRows);
  // Stops at kHouseTypesPictured rather than at the full count, so the types without a picture
  // must stand at the end of the table. The building site is the last row for that reason: a new
  // house type placed after it would break the rule, and one placed before it has to be counted in
  // kHouseTypesPictured to get its picture. Rows past the bound keep the picture value they had in
  // kRows.
  for (int32_t type = 0; type < kHouseTypesPictured; ++type)
    rows[static_cast<size_t>(type)].picture = HousePicture(type);
  // This loop covers every type, the building site included, so kHouseTypeUpgradeText needs an
  // entry for each house type in the same order as the rows. Adding or moving a house therefore
  // means changing that list too; otherwise the houses after it would get their neighbour's
  // upgrade text.
  for (int32_t type = 0; type < kHouseTypeCount; ++type)
    rows[static_cast<size_t>(type)].upgradeText = kHouseTypeUpgradeText[type];
  // The finished rows exist only in this returned copy. Code that reads kRows directly sees houses
  // without the pictures and upgrade texts set here.
  return rows;
}

}  // namespace

// For readers of the table: -1 stands in fields that do not apply, so test for it before using one
// as an index. Only the three yards have a resource, only the six abodes an undesirable, and only
// the businesses a group, tenantLevel and firstTenant. nameText equals titleText except for the
// headquarters, the town hall and the building site, whose nameText is 0. Marker codes 0x39B1 to
// 0x39E0 are each used once, but not in row order, so a code cannot be worked out from the type;
// the building site has 0.
std::array<HouseType, kHouseTypeCount> HOUSES = WithPictures();

// Goes through WithPictures again instead of copying kRows as the other tables do, since a plain
// copy would lose the pictures and upgrade texts. The whole table is built first and then assigned
// over HOUSES in place, so pointers to its entries stay valid, while every value changed at run
// time, in whatever field, is replaced. Calling it twice gives the same table as calling it once.
void ResetHouseTable() { HOUSES = WithPictures(); }
