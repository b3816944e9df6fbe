/*
 * Lists the upgrade conditions as constant data, one row per house type, with no logic of its own.
 * The conditions that a row leaves unused hold -1 or 0.
 */
#include "city/tables/upgrade_needs.h"

namespace {
// Short for -1, which has two uses in a row: it ends the list of charged products, and it says
// that no product is needed in quantity.
constexpr int32_t N = -1;
}  // namespace

// The -1 is absent when all four places are filled, as for kHouseSpeak2, so a reader must also
// stop after the fourth. The quantity is a strict "more than": kHouseHotel2 with 4 needs at least
// five beds, besides a charged telephone.
const std::array<UpgradeNeed, kUpgradeNeeds> UpgradeNeeds = {{
    {kHouseDiner1, {kProductOven, N}, N, 0, 0, 0},
    {kHouseDiner2, {kProductLight, N}, N, 0, 0, 0},
    {kHouseBooze1, {kProductStill, N}, N, 0, 0, 0},
    {kHouseBooze2, {kProductGenerator, N}, N, 0, 0, 0},
    {kHouseKnock1, {N}, kProductBed, 1, 0, 0},
    {kHouseKnock2, {kProductLight, kProductCurtain, N}, N, 0, 0, 0},
    {kHouseQuack1, {kProductMedicine, N}, N, 0, 0, 0},
    {kHouseQuack2, {kProductTelephone, kProductBed, N}, N, 0, 0, 0},
    {kHouseUnder1, {kProductCurtain, kProductOven, N}, N, 0, 1, 0},
    {kHouseUnder2, {kProductTelephone, kProductLight, kProductMouseTrap, N}, N, 0, 0, 0},
    {kHouseHotel1, {kProductCurtain, N}, kProductBed, 1, 0, 0},
    {kHouseHotel2, {kProductTelephone, N}, kProductBed, 4, 0, 0},
    {kHouseFilms1, {kProductLight, kProductTelephone, kProductGenerator, N}, N, 0, 0, 0},
    {kHouseFilms2, {kProductCurtain, N}, kProductGenerator, 1, 0, 0},
    {kHousePaper1, {kProductPrintPress, kProductTelephone, N}, N, 0, 0, 0},
    {kHousePaper2, {kProductSafe, kProductSteelDoor, kProductStill, N}, N, 0, 0, 0},
    {kHouseSpeak1, {kProductStill, kProductBurglarAlarm, N}, N, 0, 0, 0},
    {kHouseSpeak2, {kProductSafe, kProductTelephone, kProductLight, kProductGenerator}, N, 0, 0, 0},
    {kHouseHorse1, {kProductTelephone, kProductSteelDoor, kProductBurglarAlarm, N}, N, 0, 0, 0},
    {kHouseHorse2, {kProductStill, kProductPrintPress, kProductSafe, N}, N, 0, 0, 0},
    {kHouseHomebase1, {N}, N, 0, 0, 200000},
    {kHouseHomebase2, {N}, N, 0, 0, 300000},
}};
