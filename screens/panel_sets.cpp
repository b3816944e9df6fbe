/*
 * Turns a panel id into a static button list and a routine that fits that list to the game state.
 * FindPanelSet finds the row; its chooser picks the list from globals such as CurrOppn and
 * CurrHouse, and its adjuster then shows, hides and selects buttons by id, so it has to run after
 * the list is installed. Some adjusters also change shared state: the view panel, the radar
 * display, or the current person and function. The two integers passed along mean something
 * different for each panel.
 */
#include "screens/panel_sets.h"

#include <algorithm>
#include <iterator>

#include "city/house_blocks.h"
#include "city/house_economy.h"
#include "world/houses.h"
#include "world/team_data.h"
#include "platform/game_globals.h"
#include "game/command_streams.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "screens/buttons.h"
#include "platform/directories.h"
#include "platform/frame_map.h"
#include "platform/settings.h"
#include "screens/control_panel.h"
#include "screens/estate_agent.h"
#include "screens/panel_lists.h"
#include "world/scripts.h"
#include "screens/products.h"
#include "screens/radar.h"
#include "screens/screen_state.h"
#include "world/selection.h"
#include "screens/view_panel.h"
#include "world/objects.h"

namespace {

namespace L = panel_lists;

constexpr int32_t kHospitalType = 34;
constexpr int32_t kActionAborting = 0x200;
// The same bit value as kActionAborting, but tested in a house's flags2 rather than a person's
// actioncode; kHouseLet is tested in flags.
constexpr int32_t kHouseCordoned = 0x200;
constexpr int32_t kHouseLet = 0x80;
constexpr int32_t kUpgradeWorks = 5;
constexpr int32_t kRepairingAlone = 11;
constexpr int32_t kEmptyTenant = 14;
constexpr int32_t kPageRows = 5;

// Null while there is no team data, so callers test it before reading a field.
TeamRecord* Mine() { return TeamData ? &TeamData[MyTeam] : nullptr; }
bool HaveHospital() { return Mine() && Mine()->completedByType[kHospitalType] != 0; }
void Show(int32_t id, bool on) { ShowButton(id, on ? 1 : 0); }
void Select(int32_t id, bool on = true) { SelectButtonById(id, on ? 1 : 0); }
void ViewMode(int32_t mode) { SetViewPanelMode(mode, 0, nullptr, nullptr, nullptr); }

OPPN* TenantOut() { return CurrHouse ? CurrHouse->tenantOppn.get() : nullptr; }
// False for no person as well, so a button that depends on it is hidden when nobody is out.
bool NotAborting(const OPPN* p) { return p && !(p->actioncode & kActionAborting); }

// Lists without a choice.
template <Button* list>
Button* Fixed(int32_t, int32_t) { return list; }

// The one-person panel of an own, living, standing person, by character type; the others get
// PersonOther.
Button* const kPersonLists[] = {
    L::PersonWorker,      L::PersonFixer,       L::PersonGangster,    L::PersonTenant,
    L::PersonTenant,      L::PersonTenant,      L::PersonOther,       L::PersonOther,
    L::PersonOther,       L::PersonUndesirable, L::PersonUndesirable, L::PersonUndesirable,
    L::PersonUndesirable, L::PersonUndesirable, L::PersonUndesirable, L::PersonOther,
    L::PersonOther,       L::PersonOther,       L::PersonOther,       L::PersonUndesirable,
};
static_assert(std::size(kPersonLists) == 20);

// The range test on oppntype guards the table index; a type outside 0 to 19 falls back to
// PersonOther like a dead person or another team's.
Button* PersonList(int32_t, int32_t) {
  const OPPN* p = CurrOppn;
  if (!p || p->teamno != MyTeam || p->action == actDie || p->htk == 0 || p->oppntype < 0 ||
      p->oppntype >= static_cast<int32_t>(std::size(kPersonLists)))
    return L::PersonOther;
  return kPersonLists[p->oppntype];
}

void NothingSelected(int32_t, int32_t) {
  SetViewPanelMode('O', 0x10, nullptr, GfxDir, "DEFLT_KV.");
  CurrOppn = nullptr;
  CurrFunction = 0;
}

void OnePerson(int32_t, int32_t) {
  Show(560, HaveHospital());
  Select(535);
  const OPPN* p = CurrOppn;
  if (!p) return;
  Select(554, p->oppntype == 1 && p->tool == kRepairingAlone);
  // Asks the chooser again instead of keeping its answer, so CurrOppn must not change between
  // choosing and adjusting.
  if (PersonList(0, 0) == L::PersonUndesirable) Show(583, NotAborting(p));
}

void SeveralPeople(int32_t, int32_t) {
  SetViewPanelMode('J', 0x10, nullptr, GfxDir, "CTMULTI.");
  Show(560, HaveHospital());
}

void WorldRadarPanel(int32_t block, int32_t) {
  ViewMode('M');
  // The block number is checked against NumHBlks before it indexes the list; the button shows for
  // a block whose owner is negative.
  Show(705, HBlkList && block >= 0 && block < NumHBlks && HBlkList[block].owner < 0);
  Select(542);
}

void CityHallPanel(int32_t, int32_t) {
  // Shown from the moment GameTime reaches taxDueDay, equality included.
  Show(689, Mine() && Mine()->taxDueDay <= GameTime);
  Select(543);
}

void MissionsPanel(int32_t index, int32_t) {
  bool running = false;
  if (Mine() && index >= 0 && index <= 3) {
    const int32_t* m = Mine()->missions[index];
    // Counts as running when word 1 is set together with word 4 or word 5; an index outside 0 to 3
    // leaves the button hidden.
    running = m[1] != 0 && (m[4] != 0 || m[5] != 0);
  }
  Show(532, running);
  ViewMode('B');
}

void PersonDied(int32_t, int32_t) {
  CurrOppn = nullptr;
  CurrFunction = 0;
}

// The sign of the result picks one of the two buttons; zero hides both.
void Fittings() {
  int32_t fittings = HouseHasFittings(CurrHouse);
  Show(574, fittings > 0);
  Show(575, fittings < 0);
}

Button* HouseList(int32_t, int32_t) {
  if (!CurrHouse || (CurrHouse->flags2 & kHouseCordoned) || CurrHouse->owner != MyTeam) return L::HouseClosed;
  return L::HouseOwn;
}

void HouseDataPanel(int32_t, int32_t) {
  // Repeats the chooser's test, which also guarantees a non-null CurrHouse for the lines below.
  if (HouseList(0, 0) != L::HouseOwn) return;
  Fittings();
  const int32_t tenant = CurrHouse->tenantType;
  const bool family = tenant >= 0 && tenant < kTenantTypeCount && TENANTS[tenant].occupantKind == 0;
  Show(590, !TenantOut() && family);
  Show(591, (CurrHouse->flags & kHouseLet) && CurrHouse->state != kUpgradeWorks);
}

Button* SiteList(int32_t, int32_t) {
  return CurrHouse && CurrHouse->owner == MyTeam ? L::SiteOwn : L::SiteOther;
}

void SitePanel(int32_t, int32_t) { ViewMode('B'); }

Button* FactoryList(int32_t, int32_t full) { return full ? L::FactoryFull : L::FactoryShort; }

// Looks first at the current house's own work, then at the team's manufacture entries. The count
// is clamped to 4 so that a larger value cannot run past the entries read here.
bool ProductOnOrder(int32_t product) {
  if (CurrHouse && CurrHouse->workShown == product && CurrHouse->childrenBorn != 0) return true;
  const TeamRecord* t = Mine();
  if (!t) return false;
  for (int32_t i = 0; i < std::clamp(t->manufactureCount, 0, 4); ++i)
    if (t->manufactureProduct[i] == product && t->manufactureQuantity[i] != 0) return true;
  return false;
}

void FactoryPanel(int32_t product, int32_t full) {
  Select(545);
  if (!full) return;
  OPPN* out = TenantOut();
  Show(571, out != nullptr);
  Show(583, NotAborting(out));
  int32_t available = 0;
  for (int32_t p = 0; p < kProductTypeCount; ++p) available += ProductAvailable(p);
  // The page buttons appear once there are more products than the five rows of one page.
  for (int32_t id = 673; id <= 676; ++id) Show(id, available >= 6);
  // Offsets are turned into pages of five: GadgetOffset 10 gives 10 / 5 = 2 and selects button
  // 675, and a negative offset counts as 0.
  if (available >= 6) Select(673 + std::max(GadgetOffset, 0) / kPageRows);
  Show(570, product >= 0 && ProductOnOrder(product));
  Show(672, product >= 0);
}

void UtilityPanel(int32_t type, int32_t) {
  const char* stem = type >= 0 && type < kHouseTypeCount ? HOUSES[type].clipStem : nullptr;
  SetViewPanelMode('P', 0, nullptr, FlicsDir, stem);
}

void AbodesPanel(int32_t first, int32_t) {
  OPPN* out = TenantOut();
  Show(581, first >= 0 && !out && CurrHouse && !(CurrHouse->flags2 & 0x1));
  Show(582, out != nullptr);
  Show(583, NotAborting(out));
}

void ToolDataPanel(int32_t tool, int32_t shown) { Show(603, tool != shown); }

void AssignTenantPanel(int32_t chosen, int32_t) {
  bool can = false;
  // The choice must lie below kEmptyTenant while the house's own tenant type is at or above it, so
  // an occupied house never offers the button.
  if (CurrHouse && Mine() && chosen >= 0 && chosen < kEmptyTenant && CurrHouse->tenantType >= kEmptyTenant) {
    int32_t kind = TENANTS[chosen].childKinds[0];
    // The kind is checked before it indexes cadets, and at least one cadet of that kind must be
    // left.
    can = kind >= 0 && kind < kCadetTypeCount && Mine()->cadets[kind] > 0;
  }
  Show(630, can);
  ViewMode('B');
}

void EditGadgetsPanel(int32_t first, int32_t count) {
  Show(640, first > 0);
  // Pages hold six: with first 6 and count 12, the test 12 < 12 fails and the forward button is
  // hidden.
  Show(641, first + 6 < count);
}

Button* PoliceList(int32_t which, int32_t) { return which ? L::Police2 : L::Police; }
void PolicePanel(int32_t, int32_t) { Select(642); }

void PrisonPanel(int32_t inmate, int32_t) { Show(646, inmate != 0); }

void MessagesPanel(int32_t, int32_t) {
  Select(647);
  const struct {
    int32_t id;
    int32_t set;
    int32_t sprite;
  } switches[] = {{649, fIgnoreHelpMess, kIconHelpMessages},
                  {650, fIgnoreHints, kIconHints},
                  {651, fIgnoreHelpBox, kIconHelpBoxes}};
  for (const auto& s : switches)
    if (Button* b = FindButton(s.id)) {
      // Computed from the base icon each time, not stepped from the present sprite, so repeated
      // calls give the same picture.
      b->sprite = s.sprite + (s.set ? 1 : 0);
      SelectButton(b, s.set != 0);
    }
  Show(652, NumNodes > 1);
  ViewMode('B');
}

Button* EstateList(int32_t, int32_t) { return EstateAgentWide ? L::EstateWide : L::EstateNarrow; }

void EstatePanel(int32_t, int32_t) {
  Select(656);
  ViewMode('E');
  // Button 657 + i stands for the house set bit 1 << i: i = 3 tests bit 8 and drives button 660.
  // The inner loop stops at the first allowed type.
  for (int32_t i = 0; i < 5; ++i) {
    bool offered = false;
    for (int32_t type = 0; type < kHouseTypeCount && !offered; ++type)
      offered = HouseTypeAllowed(type, 1 << i, 0) != 0;
    Show(657 + i, offered);
    // An exact comparison, so a CurrHouseSet with two bits set selects none of the five.
    if (CurrHouseSet == 1 << i) Select(657 + i);
  }
}

void AllMenPanel(int32_t count, int32_t first) {
  int32_t n = 0;
  // Starts after the list head and stops at the record without a successor, which is not counted.
  // Two selected persons end the walk, since the buttons distinguish just none, one and several.
  if (OppnList)
    for (OPPN* rec = OppnList->next.get(); rec && rec->next && n < 2; rec = rec->next.get())
      n += rec->sqf_selected ? 1 : 0;
  Show(695, n >= 1 && CurrHouse);
  Show(696, n == 1);
  Show(694, n >= 1);
  Show(559, n >= 1);
  Show(560, n >= 1 && HaveHospital());
  Show(692, first > 0);
  // Nine rows to a page: first 9 of 18 leaves nothing further to show.
  Show(693, first + 9 < count);
  Select(690);
  SetRadarDisplay(2);
}

void HomebasePanel(int32_t, int32_t) {
  Select(541);
  Show(703, Mine() && Mine()->cadets[kCadetTenant1] < 2 && Mine()->charCount[0] < 2);
  Fittings();
  Show(680, true);
  // Starts the panel with 680 as the one visible button of the range 679 to 688.
  for (int32_t id : {679, 681, 682, 683, 684, 685, 686, 687, 688}) Show(id, false);
}

void TenantsPanel(int32_t first, int32_t count) {
  Select(724);
  SetRadarDisplay(6);
  // A first value of 0 or above 999 hides this button, whatever the count.
  Show(726, first >= 1 && first <= 999);
  Show(725, first + 8 < count);
  Show(727, count != 0);
}

// Rows are found by id, so their order is free, but ids must stay unique because the first match
// wins. Argument order differs by row: AllMenPanel takes the count first, TenantsPanel the first
// row.
const PanelSet kPanelSets[] = {
    {kPanelNone, "nothing selected", Fixed<L::Nothing>, NothingSelected},
    {kPanelOnePerson, "one person", PersonList, OnePerson},
    {kPanelSeveral, "several people", Fixed<L::Several>, SeveralPeople},
    {kPanelWorldRadar, "WorldRadar", Fixed<L::WorldRadar>, WorldRadarPanel},
    {kPanelCityHall, "CityHall", Fixed<L::CityHall>, CityHallPanel},
    {kPanelMissions, "ViewMissions", Fixed<L::Missions>, MissionsPanel},
    {kPanelPersonDied, "person died", Fixed<L::Nothing>, PersonDied},
    {kPanelHouseData, "HouseData", HouseList, HouseDataPanel},
    {kPanelSiteData, "SiteData", SiteList, SitePanel},
    {kPanelResource, "Resource", Fixed<L::Resource>, nullptr},
    {kPanelFactory, "Factory", FactoryList, FactoryPanel},
    {kPanelUtility, "Utility", Fixed<L::Utility>, UtilityPanel},
    {kPanelAbodes, "UndesAbodes", Fixed<L::Abodes>, AbodesPanel},
    {kPanelToolData, "ToolData", Fixed<L::ToolData>, ToolDataPanel},
    {kPanelAssignTenant, "AssignTenant", Fixed<L::AssignTenant>, AssignTenantPanel},
    {kPanelEditGadgets, "EditGadgets", Fixed<L::EditGadgets>, EditGadgetsPanel},
    {kPanelPolice, "Police", PoliceList, PolicePanel},
    {kPanelPrison, "Prison", Fixed<L::Prison>, PrisonPanel},
    {kPanelMessages, "Messages", Fixed<L::Messages>, MessagesPanel},
    {kPanelEstateAgent, "EstateAgent", EstateList, EstatePanel},
    {kPanelAllMen, "AllMen", Fixed<L::AllMen>, AllMenPanel},
    {kPanelHomebase, "Homebase", Fixed<L::Homebase>, HomebasePanel},
    {kPanelTenants, "ViewTenants", Fixed<L::Tenants>, TenantsPanel},
};
static_assert(std::size(kPanelSets) == 23);

}  // namespace

const PanelSet* FindPanelSet(int32_t panelId) {
  for (const PanelSet& set : kPanelSets)
    if (set.id == panelId) return &set;
  return nullptr;
}
