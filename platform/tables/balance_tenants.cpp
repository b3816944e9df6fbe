// Built-in rows of TENANTS: the ten paying kinds (two per tenant level), the team's cousins and
// the pseudo-tenants of houses that take no paying tenant.
#include <iterator>

#include "platform/balance.h"
#include "platform/tables/balance_tables_internal.h"

namespace {

// Keeps the tenant figures twice: a constant array and a writable table, which is copied from the
// array at start-up and again at each reset. The enumerators above the rows say which row is
// which, so the order matters as much as the values. The paying rows follow their level L:
// requiredFlag is 16 + L, and childKinds goes from tenant cadet L to L + 1 with another kind
// between them. The top level wraps round, so level 5 ends with kCadetTenant1. Members a row
// leaves out, such as a cousin's nameText, are zero or null unless the struct gives them a
// default.
constexpr TenantType kRows[] = {
    // kTenantLevel1A
    {.name = "Level1A", .clipStem = "CP1A?.", .occupantKind = 0, .nameGroup = 1, .nameText = 355,
     .charType = kCharTenantM, .childKinds = {kCadetTenant1, kCadetWorkers, kCadetTenant2},
     .requiredFlag = 17},
    // kTenantLevel1B
    {.name = "Level1B", .clipStem = "CP1B?.", .occupantKind = 0, .nameGroup = 1, .nameText = 356,
     .charType = kCharTenantM, .childKinds = {kCadetTenant1, kCadetWorkers, kCadetTenant2},
     .requiredFlag = 17},
    // kTenantLevel2A
    {.name = "Level2A", .clipStem = "CP2A?.", .occupantKind = 0, .nameGroup = 1, .nameText = 353,
     .charType = kCharTenantM, .childKinds = {kCadetTenant2, kCadetWorkers, kCadetTenant3},
     .requiredFlag = 18},
    // kTenantLevel2B
    {.name = "Level2B", .clipStem = "CP2B?.", .occupantKind = 0, .nameGroup = 1, .nameText = 354,
     .charType = kCharTenantM, .childKinds = {kCadetTenant2, kCadetWorkers, kCadetTenant3},
     .requiredFlag = 18},
    // kTenantLevel3A
    {.name = "Level3A", .clipStem = "CP3A?.", .occupantKind = 0, .nameGroup = 4, .nameText = 351,
     .charType = kCharTenantF, .childKinds = {kCadetTenant3, kCadetFixers, kCadetTenant4},
     .requiredFlag = 19},
    // kTenantLevel3B
    {.name = "Level3B", .clipStem = "CP3B?.", .occupantKind = 0, .nameGroup = 1, .nameText = 352,
     .charType = kCharTenantM, .childKinds = {kCadetTenant3, kCadetFixers, kCadetTenant4},
     .requiredFlag = 19},
    // kTenantLevel4A
    {.name = "Level4A", .clipStem = "CP4A?.", .occupantKind = 0, .nameGroup = 1, .nameText = 349,
     .charType = kCharTenantM, .childKinds = {kCadetTenant4, kCadetGangsters, kCadetTenant5},
     .requiredFlag = 20},
    // kTenantLevel4B
    {.name = "Level4B", .clipStem = "CP4B?.", .occupantKind = 0, .nameGroup = 1, .nameText = 350,
     .charType = kCharTenantM, .childKinds = {kCadetTenant4, kCadetGangsters, kCadetTenant5},
     .requiredFlag = 20},
    // kTenantLevel5A
    {.name = "Level5A", .clipStem = "CP5A?.", .occupantKind = 0, .nameGroup = 4, .nameText = 347,
     .charType = kCharTenantF, .childKinds = {kCadetTenant5, kCadetGangsters, kCadetTenant1},
     .requiredFlag = 21},
    // kTenantLevel5B
    {.name = "Level5B", .clipStem = "CP5B?.", .occupantKind = 0, .nameGroup = 1, .nameText = 348,
     .charType = kCharTenantM, .childKinds = {kCadetTenant5, kCadetGangsters, kCadetTenant1},
     .requiredFlag = 21},
    // kTenantCousinA
    {.name = "CousinA", .clipStem = "CPCOUA?.", .occupantKind = 0, .nameGroup = 3,
     .charType = kCharCousin, .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantCousinB
    {.name = "CousinB", .clipStem = "CPCOUB?.", .occupantKind = 0, .nameGroup = 3,
     .charType = kCharCousin, .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantCousinC
    {.name = "CousinC", .clipStem = "CPCOUC?.", .occupantKind = 0, .nameGroup = 3,
     .charType = kCharCousin, .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantCousinD
    {.name = "CousinD", .clipStem = "CPCOUD?.", .occupantKind = 0, .nameGroup = 3,
     .charType = kCharCousin, .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantEmpty
    {.name = "Empty", .occupantKind = 1, .nameGroup = 1, .charType = kCharDummy,
     .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantCockroach
    {.name = "Cockroach", .clipStem = "CPROACH?.", .occupantKind = 2, .nameGroup = 1,
     .charType = kCharCockroach, .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantResTenant
    {.name = "ResTenant", .occupantKind = 1, .nameGroup = 1, .charType = kCharDummy,
     .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantHQTenant
    {.name = "HQTenant", .occupantKind = 1, .nameGroup = 1, .charType = kCharDummy,
     .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantUtilities
    {.name = "Utilities", .occupantKind = 1, .nameGroup = 1, .charType = kCharDummy,
     .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantUndesGhost
    {.name = "Undesirable", .occupantKind = 1, .nameGroup = 1, .charType = kCharGhost,
     .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantUndesNutter
    {.name = "Undesirable", .occupantKind = 1, .nameGroup = 1, .charType = kCharBruto,
     .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantUndesPriest
    {.name = "Undesirable", .occupantKind = 1, .nameGroup = 1, .charType = kCharPriest,
     .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantUndesSabotr
    {.name = "Undesirable", .occupantKind = 1, .nameGroup = 1, .charType = kCharSabot,
     .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantUndesHoods
    {.name = "Undesirable", .occupantKind = 1, .nameGroup = 1, .charType = kCharHoods,
     .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
    // kTenantUndesHooker
    {.name = "Undesirable", .occupantKind = 1, .nameGroup = 1, .charType = kCharHooker,
     .childKinds = {kCadetInvalid, kCadetInvalid, kCadetInvalid}},
};
// Stops the build when a row is added or dropped without its enumerator. It compares only the
// number of rows, so two rows in the wrong order still compile and each kind would then get the
// other's data. When editing paying rows, note that nameText runs down by level: 357 - 2L for kind
// A and 358 - 2L for kind B, which gives 355 and 356 at level 1 and 347 and 348 at level 5. In
// these rows nameGroup goes with charType: 4 with kCharTenantF, 1 with kCharTenantM.
static_assert(std::size(kRows) == kTenantTypeCount);

}  // namespace

// The element type loses its const here: std::to_array copies the constant rows into an array of
// plain TenantType, so entries of TENANTS can be changed while kRows stays as written. The length
// is part of the std::array type, so a row count other than kTenantTypeCount would not convert.
std::array<TenantType, kTenantTypeCount> TENANTS = std::to_array(kRows);

// Assigns over the whole array, so a change made to any entry since start-up is lost, not just
// changes to chosen members. The elements stay where they are in memory, so a pointer or reference
// to an entry remains valid and sees the built-in values afterwards.
void ResetTenantTable() { TENANTS = std::to_array(kRows); }
