// The beginner hints in help box 0: the first row of the current mode whose condition holds
// gives the text and its place. An entry of Flags records that the player has done what a hint
// asks.
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "city/complaints.h"
#include "city/house_economy.h"
#include "world/houses.h"
#include "city/level_tables.h"
#include "city/teams.h"
#include "world/team_data.h"
#include "platform/game_globals.h"
#include "world/flags.h"
#include "platform/balance.h"
#include "screens/buttons.h"
#include "platform/directories.h"
#include "screens/help_boxes.h"
#include "platform/mouse.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "screens/frame_display.h"
#include "screens/frame_display_internal.h"
#include "screens/game_flow.h"
#include "screens/hint_table.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/products.h"
#include "screens/screen_state.h"
#include "world/selection.h"
#include "world/cursor.h"
#include "world/objects.h"

namespace {

// Each call of UpdateHint asks ChooseHint for a text and a place and puts them in help box 0.
// ChooseHint walks HintTable in order and takes the first row of CurrentMode whose condition
// holds, so the order of the rows is their priority. The conditions read the map cursor, the
// selection, the current house and Flags, where a non-zero entry usually silences the hint tied to
// it. Some conditions also write Flags, so running one can change what a later one answers.
constexpr int32_t kPopupWindowMode = 2;
constexpr int32_t kDemoHint = 1019;
constexpr int32_t kPlacementButton = 655;
constexpr int32_t kDefaultX = 128;
constexpr int32_t kEdgeX = 128;
constexpr int32_t kBrazier = 22;
constexpr int32_t kCockroaches = 15;
constexpr uint32_t kOppnControllable = 0x80;
constexpr uint32_t kOppnCarrying = 0x100;  // flags2: holds an object
constexpr uint32_t kOppnCarried = 0x80;    // flags2: can be picked up
constexpr int32_t kNearDepth = 32;

int32_t& F(int32_t n) { return Flags[n]; }
bool Mine(const HOUSE* h) { return h && h->owner == MyTeam; }
bool Let(const HOUSE* h) { return h && (h->flags & 0x80); }

// ScrollMap.
bool CursorShown() {
  if (F(112) != 0 || !CursorOppn || CursorOppn->gfx == 0) return false;
  // Flag 110 is set here, in PeopleSelected and in CursorOnFinishedHouse. Once it is non-zero,
  // NothingDoneYet fails and its general hint gives way.
  F(110) = -1;
  return true;
}
bool PeopleSelected() {
  if (NumSelected <= 0 || F(113) != 0) return false;
  F(110) = -1;
  // Without a CurrOppn the selection alone is enough; with one, it must be a controllable one of
  // MyTeam. Flag 110 is already set by then, even if this test refuses the hint.
  return !CurrOppn || (CurrOppn->teamno == MyTeam && (CurrOppn->flags & kOppnControllable));
}
bool CursorOnNewSite() { return Mine(PointerSite) && PointerSite->state < 2 && F(106) == 0; }
bool CursorOnFinishedHouse() {
  if (!Mine(PointerSite) || CursorOnNewSite() || !(PointerSite->flags & 0x4000) || F(107) != 0) return false;
  F(110) = -1;
  return true;
}
bool NothingDoneYet() { return F(110) == 0; }
bool NoEstateBought(int32_t language) { return F(101) == 0 && Language == language; }
bool NoEstateLanguage1() { return NoEstateBought(1); }
bool NoEstateLanguage2() { return NoEstateBought(2); }
bool NoEstate() { return F(101) == 0; }
bool Complaints() { return ComplaintCount > 0 && F(104) == 0; }
bool BrazierChosen() {
  if (Language != 0 || !CurrOppn) return false;
  const bool brazier = CurrOppn->oppntype == kBrazier && CurrOppn->teamno == MyTeam;
  // Flag 123 goes from 0 to 1 while the hint shows, then to 2 once a different kind of character
  // is current, after which the hint is refused. With no current character the function has
  // already returned, so a 1 stays and the hint can come back.
  if (brazier && F(123) < 2) {
    F(123) = 1;
    return true;
  }
  if (!brazier && F(123) == 1) F(123) = 2;
  return false;
}
// A Brazier lies near the carrier in the depth-ordered list.
bool NearBrazier(const OPPN* carrier) {
  auto near = [&](const OPPN* o) {
    // For a carrier at scrny 200 this accepts 169 to 231. The list is ordered by depth, so a walk
    // may stop at the first entry outside that band.
    return o && std::abs(o->scrny - carrier->scrny) < kNearDepth;
  };
  // An entry without a next ends the walk untested; the backward walk does the same with an entry
  // that has no prev.
  for (const OPPN* o = carrier->next.get(); near(o) && o->next; o = o->next.get())
    if ((o->flags2 & kOppnCarried) && o->oppntype == kBrazier) return true;
  for (const OPPN* o = carrier->prev.get(); near(o) && o->prev; o = o->prev.get())
    if ((o->flags2 & kOppnCarried) && o->oppntype == kBrazier) return true;
  return false;
}
bool BrazierCarried() {
  if (Language != 0 || !CurrOppn || F(124) >= 2) return false;
  if ((CurrOppn->flags2 & kOppnCarrying) && NearBrazier(CurrOppn)) {
    F(124) = 1;
    return true;
  }
  // Flag 124 follows the same steps as 123: after the hint has shown, the first call with a
  // current character that fails the test moves it to 2.
  if (F(124) == 1) F(124) = 2;
  return false;
}

// EstateAgent.
bool TypeNotOffered() { return F(109) == 0 && HouseTypeAllowed(CurrHouseNo, -1, 0) == 0; }
bool PlotNotOk() { return F(101) == 0 && CursorPlot.onSite == 0; }
bool PlotStep(int32_t step) { return F(101) == 0 && CursorPlot.onSite != 0 && CursorPlot.stage == step; }
bool PlotStep1() { return PlotStep(1); }
bool PlotStep2() { return PlotStep(2); }
// This also holds for steps 1 and 2, so its row must stay below theirs in HintTable to catch just
// the other steps.
bool PlotOtherStep() { return F(101) == 0 && CursorPlot.onSite != 0; }
bool LimitReached() { return F(119) != 0; }

// WorldRadar and Homebase.
bool FewEstates() { return TeamData && TeamData[MyTeam].estates <= 1; }
bool HomebaseNew() { return F(103) == 0; }
bool ProductsNew() { return F(115) == 0; }

// HouseData.
bool Infested() { return F(105) == 0 && CurrHouse && CurrHouse->tenantType == kCockroaches; }
bool NotLet() { return F(102) == 0 && CurrHouse && !Let(CurrHouse); }
bool NewlyLet() { return F(111) == 0 && Let(CurrHouse); }
bool CanUpgrade() { return F(116) == 0 && CurrHouse && HouseHasFittings(CurrHouse) > 0; }
bool Upgrading() { return F(117) == 0 && CurrHouse && CurrHouse->state == 5; }

// SiteData, Resource, Factory.
bool SiteNew() { return F(108) == 0; }
bool YardNew() { return F(118) == 0; }
bool FactoryNew() { return CurrHouse && F(120) == 0 && ProductAvailable(1); }
bool ProductInStock(bool intoHouse) {
  // CurrObject is used as an index into PRODUCTS below, so the range check has to come first.
  if (!CurrHouse || CurrObject < 0 || CurrObject >= kProductTypeCount) return false;
  if (TeamFigureWithBonus(CurrObject, MyTeam) == 0) return false;
  const bool into = PRODUCTS[CurrObject].intoHouse != 0;
  // The product's own kind must match the kind asked for, so one product can satisfy
  // DeliveredProduct or PlacedProduct but not both. Each kind has its own flag, 121 or 122.
  return into == intoHouse && F(intoHouse ? 121 : 122) == 0;
}
bool DeliveredProduct() { return ProductInStock(true); }
bool PlacedProduct() { return ProductInStock(false); }

}  // namespace

// Within a mode the earlier row wins. The two language rows for text 548 stand before NoEstate,
// which holds in every language and would otherwise hide their x positions.
const HintRow HintTable[] = {
    {kModeScrollMap, CursorShown, 546, kHintKeep, kHintKeep, 0},
    {kModeScrollMap, PeopleSelected, 547, kHintKeep, 320, 0},
    {kModeScrollMap, CursorOnNewSite, 544, kHintKeep, kHintKeep, 0},
    {kModeScrollMap, CursorOnFinishedHouse, 543, kHintKeep, kHintKeep, 0},
    {kModeScrollMap, NothingDoneYet, 1023, 380, kHintKeep, 0},
    {kModeScrollMap, NoEstateLanguage1, 548, 377, 390, 656},
    {kModeScrollMap, NoEstateLanguage2, 548, 364, 390, 656},
    {kModeScrollMap, NoEstate, 548, 438, 390, 656},
    {kModeScrollMap, Complaints, 541, 700, kHintViewTop, 0},
    {kModeScrollMap, BrazierChosen, 1052, kHintKeep, 320, 0},
    {kModeScrollMap, BrazierCarried, 1053, kHintKeep, 320, 0},
    {kModeEstateAgent, TypeNotOffered, 531, 530, 180, 0},
    {kModeEstateAgent, PlotNotOk, 532, kHintKeep, kHintKeep, 0},
    {kModeEstateAgent, PlotStep1, 534, kHintKeep, kHintKeep, 0},
    {kModeEstateAgent, PlotStep2, 535, kHintKeep, kHintKeep, 0},
    {kModeEstateAgent, PlotOtherStep, 533, kHintKeep, kHintKeep, 0},
    {kModeEstateAgent, LimitReached, 553, 530, 180, 0},
    {kModeWorldRadar, FewEstates, 536, 290, kHintKeep, 705},
    {kModeHomebase, HomebaseNew, 540, 290, kHintKeep, 0},
    {kModeHomebase, ProductsNew, 549, kHintKeep, kHintKeep, 0},
    {kModeHouseData, Infested, 542, 290, 240, 557},
    {kModeHouseData, NotLet, 537, 290, 120, 604},
    {kModeHouseData, NewlyLet, 539, 670, 170, 0},
    {kModeHouseData, CanUpgrade, 550, 670, 80, 574},
    {kModeHouseData, Upgrading, 551, 600, 300, 566},
    {kModeHouseData, ProductsNew, 549, kHintKeep, kHintKeep, 0},
    {kModeHouseData, Complaints, 541, 700, kHintViewTop, 0},
    {kModeSiteData, SiteNew, 545, kHintKeep, kHintKeep, 566},
    {kModeSiteData, ProductsNew, 549, kHintKeep, kHintKeep, 0},
    {kModeResource, YardNew, 552, 600, 300, 567},
    {kModeFactory, FactoryNew, 554, 100, 420, 0},
    {kModeFactory, DeliveredProduct, 555, 330, 420, 0},
    {kModeFactory, PlacedProduct, 556, 330, 420, 0},
    {kModeAssignTenant, NotLet, 538, 290, 300, 0},
};
const int32_t HintRowCount = static_cast<int32_t>(std::size(HintTable));

// Calling this has effects beyond the result: conditions may write Flags and the chosen row may
// set a button blinking.
HintChoice ChooseHint() {
  HintChoice none{0, 0, 0};
  int32_t x = kDefaultX, y = ViewRect.y + 16;
  if (Mouse && Mouse->overButton &&
      (Mouse->overButton->id == kMapViewButton || Mouse->overButton->id == kPlacementButton) &&
      Mouse->overX < ViewRect.width / 2)
    x = ViewRect.width - kEdgeX;
  if (DemoGame && fGameActive) return {kDemoHint, 402, 20};
  // The demo text comes before this test, so it shows even with hints ignored. Returning ahead of
  // the loop also means that no condition runs and none records anything in Flags.
  if (fIgnoreHints) return none;
  for (const HintRow& row : HintTable) {
    // The mode is compared first, so conditions of other modes do not run and cannot write their
    // flags.
    if (row.mode != CurrentMode || !row.when()) continue;
    if (row.blink)
      if (Button* b = FindButton(row.blink)) b->flags |= kButtonBlink;
    return {row.text, row.x == kHintKeep ? x : row.x,
            row.y == kHintKeep ? y : row.y == kHintViewTop ? ViewRect.y : row.y};
  }
  return none;
}

void UpdateHint() {
  // A pop-up window's help stays as it is.
  if (GameWindowMode == kPopupWindowMode) return;
  HintChoice hint = ChooseHint();
  const char* text = hint.text ? GetText(hint.text) : nullptr;
  HelpSlot& box = HelpSlots[0];
  if (!text) {
    CloseHelpBox(0);
    return;
  }
  // The texts are compared, not the places: while the same text is wanted, the box stays where it
  // was laid out, even if the default x has changed sides.
  if (box.source && std::strcmp(box.source, text) == 0) return;
  const HelpBoxView& view = HelpBoxes[0];
  // The old rectangle must be used before LayoutHelp, which places the new box and so replaces the
  // values in this view.
  if (view.open) {
    if (Mouse) HideMouse(Mouse);
    ShowWorkRect(view.x, view.y, view.width, view.height);
    if (Mouse) ShowMouse(Mouse);
  }
  LayoutHelp(0, text, hint.x, hint.y, kHelpBelowPlain);
}
