/*
 * Collects the functions and tables that lower folders call in higher ones, and saves or replaces
 * them as one set. GameHooks builds a Hooks value and leaves the hook globals alone; SetHooks
 * copies such a value into the globals and CurrentHooks copies them out. Both copies are generated
 * from KV_HOOKS, so a hook added to that list is carried by both, but GameHooks needs its own line
 * for it.
 */
#include "app/hooks.h"

#include "app/game_words.h"
#include <utility>

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/fighting.h"
#include "behaviour/person_program.h"
#include "behaviour/house_places.h"
#include "behaviour/object_programs.h"
#include "behaviour/start_triggers.h"
#include "city/build_plots.h"
#include "city/computer_opponents.h"
#include "behaviour/people_commands.h"
#include "city/complaints.h"
#include "city/entering.h"
#include "city/house_blocks.h"
#include "city/house_build.h"
#include "city/level_setup.h"
#include "city/maps.h"
#include "city/markers.h"
#include "city/people.h"
#include "city/tenants.h"
#include "game/control_commands.h"
#include "game/network.h"
#include "game/saved_games.h"
#include "platform/screen_buffers.h"
#include "platform/text_sources.h"
#include "platform/window.h"
#include "screens/modes.h"
#include "screens/introduction.h"
#include "world/house_blocks.h"
#include "world/map_view.h"
#include "world/objects.h"
#include "world/programs.h"
#include "world/scripts.h"
#include "world/team_data.h"

Hooks GameHooks() {
  // The braces leave each hook not set below empty. TimerHook is one of these, so InstallHooks
  // clears it and has to run before start-up sets it.
  Hooks h{};
  // The whole table is copied first; later lines replace single programs and destructors in it and
  // would be lost if this came after them.
  h.ProgramTable = BuiltInPrograms();
  h.AllocObjectArea = AllocFreeOppnArea;
  h.FreeObjectArea = FreeOppnArea;
  // Only raises the request; the switch itself is left to the mode loop.
  h.DisplaySwitched = [] { ModeChangeRequest = 1; };
  h.EstateNameSource = HBlkNameText;
  h.HouseTextSource = HouseForText;
  h.MissionTextSource = MissionForText;
  h.TalkBufferSource = TalkBufferText;
  h.MapShowsEstateMarkers = [] { return CurrentMode == kModeEstateAgent; };
  h.LogOppnHouse = NetLogOppnHouse;
  h.ProgramTable[PRG_Intelligence_prg].program = Intelligence_prg;
  h.ProgramTable[PRG_Gunk_prg].program = Gunk_prg;
  h.ProgramTable[PRG_Zeppelin_prg].program = Zeppelin_prg;
  h.ProgramTable[PRG_Bomb_prg].program = Bomb_prg;
  h.SofAct = BuiltInActionArea().data();
  // EofAct points one past the last element, so the lists are the range from SofAct up to but not
  // including EofAct.
  h.EofAct = BuiltInActionArea().data() + BuiltInActionArea().size();
  h.DeathLists = {ListDie, ListKnockOut};
  h.ProgramTable[PRG_Text_prg].program = Text_prg;
  h.MapLoadCalls = {.loadSlot = LoadSlot};
  // The element type is deduced from the first entry, which is why that one alone spells out the
  // pair. Only the destructor of each row is replaced; its program stays as built in.
  for (const auto& [row, fn] : {std::pair<ProgramRow, DestructorFn>{PRG_DESTR_Kill_Council, DESTR_Kill_Council},
                                 {PRG_DESTR_Kill_Character, DESTR_Kill_Character},
                                 {PRG_DESTR_Kill_Police, DESTR_Kill_Police},
                                 {PRG_DESTR_Kill_Tenant, DESTR_Kill_Tenant},
                                 {PRG_DESTR_Kill_Delivery, DESTR_Kill_Delivery},
                                 {PRG_DESTR_Kill_Undes, DESTR_Kill_Undes},
                                 {PRG_DESTR_Kill_Child, DESTR_Kill_Child},
                                 {PRG_DESTR_Kill_Cockroach, DESTR_Kill_Cockroach},
                                 {PRG_DESTR_Kill_Dog, DESTR_Kill_Dog}})
    h.ProgramTable[row].destructor = fn;
  h.FightCalls = {.setMapMarker = SetMapMarker,
                .fleeList = ListReturnHome,
                .addExperience = AddExperience,
                .disassociate = Disassociate,
                .killAccounting = KillAccounting,
                .knockOut = KnockOut};
  h.LifeCalls = {.createOppn = CreateOppn,
               .setTool = SetTool,
               .removeTenant = RemoveTenant,
               .spendAnyway = SpendAnyway,
               .useHouseGadget = UseHouseGadget,
               .removeGadgetObject = RemoveGadgetObject,
               .installDeliveredProduct = InstallDeliveredProduct,
               .spawnTenant = SpawnTenant,
               .updateHouseBlocks = UpdateHouseBlocks};
  h.CityCalls = {.enterHouse = EnterHouse, .setMapMarker = SetMapMarker};
  h.TeamStartCalls = {.claimEstate = ClaimEstate,
                      .findBuildPlot = FindBuildPlot,
                      .initTeamRecord = InitTeamRecord,
                      .buildTeamLists = BuildTeamLists,
                      .newHouse = NewHouse,
                      .setAIMask = SetAIEnableMask};
  h.ProgramTable[PRG_DESTR_Earthquake].destructor = DESTR_Earthquake;
  h.LevelSetupCalls = {.clearGameWords = ClearGameWords, .clearLevelWords = ClearLevelWords};
  h.PeopleOrderCalls = {.sendOutUndesirables = SendOutUndesirables};
  return h;
}

Hooks CurrentHooks() {
  Hooks h;
// Expands to one assignment for each hook, such as h.SofAct = ::SofAct.
#define KV_HOOK_SAVE(name) h.name = ::name;
  KV_HOOKS(KV_HOOK_SAVE)
#undef KV_HOOK_SAVE
  return h;
}

// Overwrites every hook, also with empty ones, so a set taken by CurrentHooks restores the earlier
// state completely, TimerHook included.
void SetHooks(const Hooks& h) {
#define KV_HOOK_PUT(name) ::name = h.name;
  KV_HOOKS(KV_HOOK_PUT)
#undef KV_HOOK_PUT
}

void InstallHooks() { SetHooks(GameHooks()); }
