// The twelve built-in balance tables: one row per kind, indexed by the kind's number. The built-in
// part of each row (names, texts, graphics, flags, links) is compiled in (platform/tables/); the
// balance values are filled from the balance file at start-up by row name (balance_file.h).
//
// Conventions: text ids 0 mean none; sprite ids follow the sprite-bank numbering (slot << 13 plus
// frame, composite sprites from 0x400000); stems are file stems ending in a full stop, nullptr for
// none; script and list links are offsets, kNoScript for none. A field whose meaning only its
// reader gives is named for that reader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int32_t kNoScript = -1;

// Map-object codes of the objects the tables name (the map-object table carries the same codes).
// Fences: five consecutive objects each (post, two pieces along x, two along y). Signs: two per
// team (the sign and its back). Waste: four consecutive objects.
constexpr int32_t kFenceCodeFirst = 0x3A80;
constexpr int32_t kSignCodeFirst = 0x3B00;
constexpr int32_t kProductCodeFirst = 0x3B10;
constexpr int32_t kDeliveryMarkerCode = 0x3B47;
constexpr int32_t kWasteCode = 0x3BD4;
constexpr int32_t FenceCode(int32_t fence) { return kFenceCodeFirst + 5 * fence; }
constexpr int32_t SignCode(int32_t team) { return kSignCodeFirst + 2 * team; }
constexpr int32_t ProductCode(int32_t product) { return kProductCodeFirst + product; }
// Corner posts are frames of the object bank (slot 75).
constexpr int32_t FencePostSprite(int32_t fence) { return (75 << 13) + 0x100 + fence; }

// ---------------------------------------------------------------------------------------------
// HOUSES

enum HouseTypeId : int32_t {
  kHouseCement, kHouseBrick, kHouseSteel,
  kHouseDiner1, kHouseDiner2, kHouseDiner3, kHouseBooze1, kHouseBooze2, kHouseBooze3,
  kHouseKnock1, kHouseKnock2, kHouseKnock3, kHouseQuack1, kHouseQuack2, kHouseQuack3,
  kHouseUnder1, kHouseUnder2, kHouseUnder3, kHouseHotel1, kHouseHotel2, kHouseHotel3,
  kHouseFilms1, kHouseFilms2, kHouseFilms3, kHousePaper1, kHousePaper2, kHousePaper3,
  kHouseSpeak1, kHouseSpeak2, kHouseSpeak3, kHouseHorse1, kHouseHorse2, kHouseHorse3,
  kHouseGadget, kHouseHospital, kHouseCemetery, kHousePolice, kHousePrison,
  kHouseHoods, kHousePriest, kHouseGhost, kHouseHooker, kHouseNutter, kHouseSabotr,
  kHouseHomebase1, kHouseHomebase2, kHouseHomebase3, kHouseTownHall, kHouseBuilding,
  kHouseTypeCount
};

// Flag word.
constexpr int32_t kHouseBuyable = 0x1;
constexpr int32_t kHouseResidential = 0x2;
constexpr int32_t kHouseAbode = 0x10;
constexpr int32_t kHouseYard = 0x10000;
constexpr int32_t kHouseHeadquarters = 0x20000;
constexpr int32_t kHousePublic = 0x800000;
constexpr int32_t kHouseLaw = 0x1000000;  // police station or prison
constexpr int32_t kHouseFactory = 0x4000000;
// Second flag word.
constexpr int32_t kHouseLevel2 = 0x1000;
constexpr int32_t kHouseLevel3 = 0x2000;
// House sets (houseSet).
constexpr int32_t kSetYards = 1, kSetFirstBusinesses = 2, kSetOtherBusinesses = 4, kSetPublic = 8,
                  kSetAbodes = 16;

struct HouseType {
  int32_t flags = 0;
  int32_t flags2 = 0;
  int32_t picture = 0;  // composite sprite
  int32_t ruinSprite = 0;  // shown when the house is destroyed
  int32_t icon = 0;  // panel icon
  int32_t markerCode = 0;  // the house's marker among the map objects; read by no code
  int32_t spareNumber = 0;  // read by no code
  int32_t radarIcon = 0;  // 0 for business houses
  int32_t width = 0;  // footprint in map blocks
  int32_t depth = 0;
  int32_t extentX = 0;  // building extents in map units
  int32_t extentY = 0;
  int32_t spareEight = 0;  // 8 in every row; read by no code
  int32_t roofHeight = 0;  // read by the zeppelin and the house-state check
  int32_t doorOffset = 0;  // map units from the front corner; the sign chooses the side
  int32_t doorOffset2 = 0;  // read by no code
  int32_t spareSize = 0;  // 16, 24 or 32 by the longer side of the footprint; read by no code
  int32_t animGfx[2] = {};  // sprites of the two animation objects
  int32_t resource = 0;  // RESOURCES row made by a yard, -1 none
  int32_t requiredFlag = 0;  // game flag that must be set for the type to be offered, 0 none
  int32_t animSeq = 0;  // script of the first animation object, kNoScript none
  const char* name = nullptr;
  int32_t nameText = 0;
  int32_t screenMode = 0;  // game mode of the house's screen
  const char* dataPicture = nullptr;  // background of that screen
  const char* clipStem = nullptr;
  int32_t placeOffsets[8] = {};  // map units; the first and fifth place people entering the house
  int32_t houseSet = 0;
  int32_t defaultFence = 0;  // FENCES row
  int32_t groundBrush = 0;
  int32_t defaultTenant = 0;  // TENANTS row
  int32_t undesirable = 0;  // UNDESIRABLES row of an abode, -1 otherwise
  int32_t upgradeText = 0;  // read by the game-event handler
  int32_t titleText = 0;  // read by the pointer-hover help and the house screens
  int32_t group = 0;  // business group 0 to 4, -1 none
  int32_t tenantLevel = 0;  // 0 to 4, -1 none
  int32_t firstTenant = 0;  // first TENANTS row of that level, -1 none
  // Balance file, section "HOUSES".
  int32_t siteValue = 0;
  int32_t rentValue = 0;
  int32_t plotTilePrice = 0;
  int32_t strengthOwn = 0;  // strength on the owner's own estate
  int32_t strengthElsewhere = 0;  // strength on another team's estate
  int32_t decay = 0;  // strength lost per 360 days of age
  int32_t decayCap = 0;  // most decay per day
  int32_t basePrice = 0;  // work to build (and its price)
  int32_t workPerTile = 0;  // work per plot block
  // Balance file, section "MOREHOUSE".
  int32_t materials[3] = {};  // cement, brick, steel
  int32_t perTeamLimit = 0;
  int32_t plotMarginX = 0;
  int32_t plotMarginY = 0;
  int32_t extraPlotX = 0;
  int32_t extraPlotY = 0;
  int32_t quality = 0;
  int32_t crimeRating = 0;  // read by the house data screen and the monthly rent
  int32_t defenceInterval = 0;  // days between calls for defenders, scaled by the AI profile
  int32_t rentPercent = 0;
  int32_t rentShare = 0;  // per cent of the rent paid out to the tenants
  int32_t upkeepFactor = 0;  // crime bred by the monthly rent
};

// ---------------------------------------------------------------------------------------------
// TENANTS

enum TenantTypeId : int32_t {
  kTenantLevel1A, kTenantLevel1B, kTenantLevel2A, kTenantLevel2B, kTenantLevel3A, kTenantLevel3B,
  kTenantLevel4A, kTenantLevel4B, kTenantLevel5A, kTenantLevel5B,
  kTenantCousinA, kTenantCousinB, kTenantCousinC, kTenantCousinD,
  kTenantEmpty, kTenantCockroach, kTenantResTenant, kTenantHQTenant, kTenantUtilities,
  kTenantUndesGhost, kTenantUndesNutter, kTenantUndesPriest, kTenantUndesSabotr,
  kTenantUndesHoods, kTenantUndesHooker,
  kTenantTypeCount
};

struct TenantType {
  int32_t icon = 0;  // portrait sprite, 0 none
  const char* name = nullptr;
  const char* clipStem = nullptr;  // complaint clip; its "?" becomes a digit 1 to 3
  int32_t occupantKind = 0;  // 0 a named family, 1 no named occupant, 2 vermin
  int32_t nameGroup = 0;  // name group of the family name
  int32_t nameText = 0;
  int32_t charType = 0;  // CHARACTERS row of the tenant's person
  int32_t childKinds[3] = {};  // CADETS rows, kCadetInvalid none
  int32_t requiredFlag = 0;  // game flag that must be set to let to this type, 0 none
  // Balance file, section "TENANTS".
  int32_t childTimes[3] = {};  // production days of the three child kinds
  int32_t rentCap = 0;
  int32_t rentRate = 0;  // per mille of the rentable value
  // Below the first children come; above the second the house is damaged.
  int32_t stressLimits[2] = {};
  int32_t damage = 0;  // daily damage above the second limit
  int32_t spareValue = 0;
  int32_t quality = 0;
  int32_t leaseLength = 0;  // days, 0 no end
  // Balance file, section "MORETENANTS".
  int32_t initialEuphoria = 0;
  int32_t stressGrace = 0;
};

// ---------------------------------------------------------------------------------------------
// TOOLS

enum ToolTypeId : int32_t {
  kToolHands, kToolDrill, kToolJack, kToolHammer, kToolSpray, kToolRivet, kToolGKnife,
  kToolGPistol, kToolGShotgun, kToolGUzi, kToolFixerTool, kToolAutoTool, kToolTenant,
  kToolCousin, kToolChildren, kToolBruto, kToolPriest, kToolSabot, kToolGhost, kToolHood,
  kToolHooker, kToolZombie, kToolPolice, kToolCockroach, kToolDog, kToolDelivery, kToolWaster,
  kToolTypeCount
};

struct ToolType {
  int32_t largeIcon = 0;  // weapons only
  int32_t icon = 0;
  const char* name = nullptr;
  const char* clipStem = nullptr;  // animation stem
  int32_t nameText = 0;
  int32_t zero = 0;
  int32_t spawnRec = 0;  // spawn record of each blow, -1 none
  int32_t script = 0;  // script run for the tool, kNoScript none
  int32_t descText = 0;
  // Balance file, section "TOOLS".
  int32_t attackReach = 0;  // map units
  int32_t reachSpread = 0;  // random extra reach
  int32_t attackInterval = 0; // calls between blows
  int32_t forceFactor = 0;  // force = the character's base force x this
  int32_t price = 0;  // also the rank of the best headquarters worker
  int32_t workRate = 0;  // weighs a worker's experience in building and yards
  int32_t tiredValue = 0;  // read by the tiredness check
};

// ---------------------------------------------------------------------------------------------
// CHARACTERS

enum CharTypeId : int32_t {
  kCharWorker, kCharFixer, kCharGangster, kCharCousin, kCharTenantM, kCharTenantF, kCharChild1,
  kCharChild2, kCharChild3, kCharBruto, kCharPriest, kCharSabot, kCharGhost, kCharHoods,
  kCharHooker, kCharZombie, kCharPolice, kCharCockroach, kCharDog, kCharDelivery, kCharTenantM2,
  kCharTenantF2, kCharBrazier, kCharBomb, kCharWaster, kCharBeacon, kCharBribe, kCharDummy,
  kCharTypeCount
};

struct CharSound {
  int32_t sample = 0;  // row of the sample table, 0 none
  int32_t variants = 0;
};

struct CharType {
  int32_t flags = 0;
  int32_t flags2 = 0;
  int32_t icon = 0;  // workers, fixers, gangsters
  const char* name = nullptr;
  const char* stem = nullptr;
  int32_t nameText = 0;
  int32_t pluralText = 0;
  int32_t nameGroup = 0;
  int32_t carryHeight = 0;
  CharSound sounds[4] = {};
  const char* destructor = nullptr;  // the program table's name of the destructor, nullptr none
  int32_t defaultTool = 0;  // TOOLS row
  // Balance file, section "CHARACTERS".
  int32_t maxHtk = 0;
  int32_t spareValue = 0;  // read by no code
  int32_t baseForce = 0;
  int32_t startCountHigh = 0;  // starting count on levels 10 and above
  int32_t startCountLow = 0;  // starting count on levels below 10
  int32_t teamLimit = 0;
  int32_t tiredThreshold = 0;
  int32_t retreatThreshold = 0;
  int32_t normalSpeed = 0;
  int32_t slowSpeed = 0;
  int32_t fastSpeed = 0;
  int32_t hitInterval = 0;  // sub-steps between two damaging blows
  int32_t baseExperience = 0;
  int32_t lives = 0;  // 99 unlimited
  int32_t experiencePerAction = 0;
  int32_t experiencePerKill = 0;  // gained by whoever beats one of this type
  int32_t attackWeight = 0;
  // Kept at run time: per sound the variant to play next.
  int32_t nextVariant[4] = {};
};

// ---------------------------------------------------------------------------------------------
// FENCES

enum FenceTypeId : int32_t {
  kFenceHedgerow, kFencePicket, kFencePanel, kFenceDryStone, kFenceMonolith, kFenceBrick,
  kFenceBrkHed, kFenceUtility, kFenceRailings, kFencePrivet, kFenceStone, kFenceSite,
  kFenceConstruct, kFenceArched, kFenceGrey, kFenceElectric, kFenceBeamed, kFenceBroken,
  kFencePosts, kFenceKerb, kFenceAbode, kFenceFNC4, kFenceCordon,
  kFenceTypeCount
};

struct FenceType {
  int32_t postSprite = 0;  // corner post
  int32_t sprite = 0;  // composite sprite of the fence
  int32_t pieceCode = 0;  // map-object code of the fence pieces
  const char* name = nullptr;
  int32_t spare95 = 0;  // 95 for rows 1 to 8; read by no code
  int32_t complaintFlag = 0;  // read by the complaints check
  // Balance file, section "FENCES".
  int32_t spareValue = 0;
  int32_t buildWork = 0;  // work to build
  int32_t quakeValue = 0;  // read by the earthquake and a script test
  int32_t gardenStress = 0;
  int32_t stateValue = 0;  // read by the house-state check
  // Map-object rows, found at start-up.
  int32_t pieceIndex = 0;
  int32_t postIndex = 0;
};

// ---------------------------------------------------------------------------------------------
// RESOURCES

enum ResourceId : int32_t { kResourceCement, kResourceBrick, kResourceSteel, kResourceCount };

struct ResourceType {
  const char* name = nullptr;
  int32_t nameText = 0;
  int32_t markerSprite = 0;
  int32_t panelIcon = 0;
  // Balance file, section "RESOURCES".
  int32_t takeAmount = 0;  // what a priest takes from a yard's owner
  int32_t yardStock = 0;  // units a finished yard adds to the stock
};

// ---------------------------------------------------------------------------------------------
// TEAMS

enum TeamId : int32_t { kTeamCouncil, kTeamGreen, kTeamRed, kTeamBlue, kTeamYellow, kTeamCount };

struct TeamInfo {
  int32_t nameText = 0;
  char name[32] = {};  // the text loader puts the translated name here
  int32_t textColour = 0;
  int32_t colour = 0;  // people and flashing marks
  int32_t houseColour = 0;  // houses and estates
  int32_t shades[4] = {};
  int32_t signCode = 0;  // map-object code of the team's site sign
  int32_t paletteIndexes[5] = {};  // where the sprite palette carries the team's colours
  // Balance file, section "TEAMS".
  int32_t Active = 0;
  int32_t Computer = 0;
  int32_t signIndex = 0;  // map-object row of the sign, found at start-up
  int32_t spare[8] = {};
};

// ---------------------------------------------------------------------------------------------
// UNDESIRABLES and UNDESACTIONS

enum UndesTypeId : int32_t {
  kUndesHoods, kUndesPriest, kUndesGhosts, kUndesHooker, kUndesBruto, kUndesSabot,
  kUndesDelivery, kUndesTypeCount
};

struct UndesType {
  const char* name = nullptr;
  const char* backgroundStem = nullptr;
  const char* clipStem = nullptr;
  int32_t hasAbode = 0;
  int32_t charType = 0;
  int32_t actionCount = 0;
  int32_t actions[5] = {};  // UNDESACTIONS rows, -1 none
  int32_t defaultAction = 0;
  // Balance file, section "UNDESIRABLES".
  int32_t sendInterval[2] = {};  // days until it goes out again: least, most
  int32_t deadInterval[2] = {};  // the same after it died
};

enum UndesActionId : int32_t {
  kActHood1Extort, kActHood5Arson, kActHood6Picket, kActHood7Kidnap, kActPriest1Resource,
  kActPriest3Money, kActPriest5Free, kActGhost1Haunt, kActGhost2Possess, kActGhost3Zombie,
  kActGhost4Invis, kActHooker4Strip, kActHooker5Distract, kActHooker6Party, kActBruto1Destroy,
  kActBruto2Rampage, kActBruto3Fence, kActBruto5Dervish, kActSabot2Bomb, kActSabot3Flood,
  kActDeliverGoods, kActRandomAppear,
  kUndesActionCount
};

struct UndesAction {
  const char* name = nullptr;
  const char* stem = nullptr;  // announcement picture
  int32_t undesKind = 0;  // UNDESIRABLES row
  int32_t descText = 0;
  int32_t statusText = 0;  // the button and status-line text
  int32_t announceText = 0;
  int32_t announceValue = 0;
  int32_t moveTask = 0;  // the action's lists are the behaviour's UndesActionLists
  int32_t actionTask = 0;
  int32_t requiredFlag = 0;  // read by the abodes screen
  int32_t enabled = 0;
  // Balance file, section "UNDESACTIONS".
  int32_t spareValue = 0;
  int32_t mostUses = 0;  // per abode
};

// ---------------------------------------------------------------------------------------------
// CADETS

enum CadetTypeId : int32_t {
  kCadetTenant1, kCadetTenant2, kCadetTenant3, kCadetTenant4, kCadetTenant5, kCadetWorkers,
  kCadetFixers, kCadetGangsters, kCadetRent, kCadetInvalid, kCadetTypeCount
};

struct CadetType {
  const char* name = nullptr;
  int32_t nameText = 0;
  int32_t isTenant = 0;
  int32_t hasChar = 0;
  int32_t icon = 0;
  // Balance file, section "CADETS".
  int32_t initialCount = 0;
  int32_t step = 0;  // cadets added per child
  int32_t limit = 0;  // 0 none
};

// ---------------------------------------------------------------------------------------------
// PRODUCTS

enum ProductTypeId : int32_t {
  kProductDefaultDummy, kProductPineTree1, kProductPineTree2, kProductAppleTree1,
  kProductAppleTree2, kProductAppleTree3, kProductAppleTree4, kProductAppleTree5,
  kProductAppleTree6, kProductTubeSite, kProductOven, kProductStill, kProductCurtain,
  kProductLight, kProductGenerator, kProductMedicine, kProductPrintPress, kProductBed,
  kProductTenantDIY, kProductMouseTrap, kProductTrapdoor, kProductGhostGunk, kProductTelephone,
  kProductSteelDoor, kProductSafe, kProductBurglarAlarm, kProductDogKennel,
  kProductUnused27, kProductUnused28, kProductUnused29, kProductUnused30, kProductUnused31,
  kProductUnused32, kProductUnused33, kProductUnused34, kProductUnused35, kProductUnused36,
  kProductUnused37, kProductUnused38, kProductUnused39,
  kProductTypeCount
};

struct ProductType {
  const char* name = nullptr;
  int32_t nameText = 0;
  int32_t picture = 0;
  int32_t flagLevel10 = 0;  // game flag required from level 10, 0 none
  int32_t flagBelow10 = 0;  // game flag required below level 10, 0 none
  int32_t icon = 0;
  int32_t objectSprites[2] = {};  // the placed object seen from two sides
  int32_t spfxCode = 0;  // map-object code of the placed object
  int32_t clearX = 0;  // read by the factory and the removal of placed objects
  int32_t clearY = 0;
  int32_t width = 0;
  int32_t depth = 0;
  int32_t marginX = 0;
  int32_t marginY = 0;
  int32_t tileMask = 0;  // map flags the computer opponents test on the plot ...
  int32_t tileValue = 0;  // ... and the value they must have
  int32_t countsAs = 0;  // the first product of its kind
  int32_t maxPerHouse = 0;
  int32_t placeable = 0;
  int32_t present = 0;  // offered in this game
  int32_t intoHouse = 0;  // delivered into a house rather than set down on the map
  const char* animStem = nullptr;
  // Balance file, section "PRODUCTS".
  int32_t price = 0;  // per batch
  int32_t workPerItem = 0;  // work per batch
  int32_t itemsPerBatch = 0;
  int32_t stockLimit = 0;
  int32_t charges = 0;  // uses per installed item
  int32_t chargesPerUse = 0;
  // Map-object row of spfxCode, found at start-up.
  int32_t spfxRow = 0;
};

// ---------------------------------------------------------------------------------------------
// DIFFICULTY

enum DifficultyId : int32_t { kDifficultyEasy, kDifficultyMedium, kDifficultyDifficult,
                              kDifficultyDemo, kDifficultyCount };

struct AIProfile {
  const char* name = nullptr;
  int32_t startCash = 0;
  int32_t loanLimit = 0;
  int32_t firstTakeoverDay = 0;
  int32_t firstTakeoverRandom = 0;
  int32_t waveGap = 0;
  int32_t waveGapRandom = 0;
  int32_t takeoverGap = 0;
  int32_t takeoverGapRandom = 0;
  int32_t abodeThreshold = 0;
  int32_t recruitGap = 0;
  int32_t value11 = 0;  // read by no code
  int32_t defenceFactor = 0;  // per cent
  int32_t humanStressGrace = 0;
  int32_t computerStressGrace = 0;
  int32_t abodeDecisionGap = 0;
  // Balance file, section "DIFFICULTY"; read by no code.
  int32_t value16 = 0;
};

// ---------------------------------------------------------------------------------------------

extern std::array<HouseType, kHouseTypeCount> HOUSES;
extern std::array<TenantType, kTenantTypeCount> TENANTS;
extern std::array<ToolType, kToolTypeCount> TOOLS;
extern std::array<CharType, kCharTypeCount> CHARACTERS;
extern std::array<FenceType, kFenceTypeCount> FENCES;
extern std::array<ResourceType, kResourceCount> RESOURCES;
extern std::array<TeamInfo, kTeamCount> TEAMS;
extern std::array<UndesType, kUndesTypeCount> UNDESIRABLES;
extern std::array<UndesAction, kUndesActionCount> UNDESACTIONS;
extern std::array<CadetType, kCadetTypeCount> CADETS;
extern std::array<ProductType, kProductTypeCount> PRODUCTS;
extern std::array<AIProfile, kDifficultyCount> DIFFICULTY;

// Puts every table back to its built-in contents (the balance values all 0).
void ResetBalanceTables();

// The row of a team; a number out of range gives the Council's.
inline const TeamInfo& TeamRow(int32_t team) {
  return TEAMS[static_cast<size_t>(team >= 0 && team < kTeamCount ? team : kTeamCouncil)];
}
