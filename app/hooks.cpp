#include "app/hooks.h"

#include "app/game_words.h"
#include <utility>

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/fighting.h"
#include "city/game_state.h"
#include "city/people.h"
#include "city/tenants.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "screens/person_panel.h"
#include "behaviour/person_program.h"
#include "behaviour/house_places.h"
#include "behaviour/object_programs.h"
#include "behaviour/people_commands.h"
#include "city/complaints.h"
#include "city/entering.h"
#include "city/estates.h"
#include "city/figures.h"
#include "city/house_blocks.h"
#include "city/house_build.h"
#include "city/house_commands.h"
#include "city/house_ownership.h"
#include "city/level_setup.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "city/markers.h"
#include "city/teams.h"
#include "game/command_streams.h"
#include "game/control_commands.h"
#include "game/missions.h"
#include "game/network.h"
#include "game/screen_requests.h"
#include "game/saved_games.h"
#include "platform/screen_buffers.h"
#include "platform/text_sources.h"
#include "platform/window.h"
#include "screens/frame_display.h"
#include "screens/modes.h"
#include "screens/popups.h"
#include "screens/scrolling.h"
#include "screens/view_panel.h"
#include "screens/radar.h"
#include "screens/introduction.h"
#include "screens/screen_state.h"
#include "world/action_area.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/scripts.h"
#include "world/team_data.h"

void InstallHooks() {
  AllocObjectArea = AllocFreeOppnArea;
  FreeObjectArea = FreeOppnArea;
  DisplaySwitched = [] { ModeChangeRequest = 1; };
  EstateNameSource = HBlkNameText;
  HouseTextSource = HouseForText;
  MissionTextSource = MissionForText;
  TalkBufferSource = TalkBufferText;
  SubGoalSource = [](int32_t goal) { return goal >= 0 && goal < kSubGoals && SubGoals[goal] != 0; };
  MapShowsEstateMarkers = [] { return CurrentMode == kModeEstateAgent; };
  LogOppnHouse = NetLogOppnHouse;
  ProgramTable[PRG_Intelligence_prg].program = Intelligence_prg;
  ProgramTable[PRG_Gunk_prg].program = Gunk_prg;
  ProgramTable[PRG_Zeppelin_prg].program = Zeppelin_prg;
  ProgramTable[PRG_Bomb_prg].program = Bomb_prg;
  SofAct = BuiltInActionArea().data();
  EofAct = BuiltInActionArea().data() + BuiltInActionArea().size();
  DeathLists = {ListDie, ListKnockOut};
  ProgramTable[PRG_Text_prg].program = Text_prg;
  MapLoadCalls = {.loadSlot = LoadSlot,
                  .resetScreens = ResetScreensForLevel,
                  .setRadarScale = [](int32_t) { SetRadarScale(RadarZoom); }};
  AccountCalls = {.endGameForPlayer = PostEndGameForPlayer};
  ShowStatusLine = [](const char* text) {
    StatusText = text;
    ShownStatusText = "";
  };
  for (const auto& [row, fn] : {std::pair<ProgramRow, DestructorFn>{PRG_DESTR_Kill_Council, DESTR_Kill_Council},
                                 {PRG_DESTR_Kill_Character, DESTR_Kill_Character},
                                 {PRG_DESTR_Kill_Police, DESTR_Kill_Police},
                                 {PRG_DESTR_Kill_Tenant, DESTR_Kill_Tenant},
                                 {PRG_DESTR_Kill_Delivery, DESTR_Kill_Delivery},
                                 {PRG_DESTR_Kill_Undes, DESTR_Kill_Undes},
                                 {PRG_DESTR_Kill_Child, DESTR_Kill_Child},
                                 {PRG_DESTR_Kill_Cockroach, DESTR_Kill_Cockroach},
                                 {PRG_DESTR_Kill_Dog, DESTR_Kill_Dog}})
    ProgramTable[row].destructor = fn;
  FightCalls = {.setMapMarker = SetMapMarker,
                .fleeList = ListReturnHome,
                .addExperience = AddExperience,
                .disassociate = Disassociate,
                .killAccounting = KillAccounting,
                .knockOut = KnockOut};
  LifeCalls = {.createOppn = CreateOppn,
               .setTool = SetTool,
               .removeTenant = RemoveTenant,
               .spendAnyway = SpendAnyway,
               .useHouseGadget = UseHouseGadget,
               .removeGadgetObject = RemoveGadgetObject,
               .installDeliveredProduct = InstallDeliveredProduct,
               .spawnTenant = SpawnTenant,
               .updateHouseBlocks = UpdateHouseBlocks,
               .updatePoliceRecord = UpdatePoliceRecord,
               .endGameForPlayer =
                   [](int32_t team, int32_t reason) {
                     PutCommandWord(Cmd::EndGameForPlayer);
                     PutCommandWord(static_cast<uint16_t>(team));
                     PutCommandWord(static_cast<uint16_t>(reason));
                     SendCommands();
                   },
               .panelShowsPerson = PanelShowsPerson,
               .panelPersonEnded = PanelPersonEnded,
               .levelNo = [] { return LevelNo; },
               .difficulty = [] { return Difficulty; },
               .defenceFactor = [] { return CurrAIProfile ? CurrAIProfile->defenceFactor : 100; }};
  HouseCommandCalls = {
      .screenLeave = [] { ScreenLeave = 1; },
      .houseChanged = [](const HOUSE* house) {
        if (house == CurrHouse) ScreenLeave = 1;
      },
      .buttonFeedback =
          [](int32_t text) { PostLocalEvent({LocalEventKind::kButtonFeedback, text}); },
      .upgradeStarted = [](const HOUSE* house) {
        HouseRef ref;
        ref.set(house);
        PostLocalEvent({LocalEventKind::kUpgradeStarted, static_cast<int32_t>(ref.slot())});
      },
      .tenantWoken = [](OPPN* tenant) {
        PostLocalEvent(
            {LocalEventKind::kTenantWoken, static_cast<int32_t>(OppnSlot(tenant)), tenant->id});
      },
  };
  CityCalls = {.enterHouse = EnterHouse,
               .setMapMarker = SetMapMarker,
               .demoGame = [] { return DemoGame; }};
  EstateCalls = {.setViewOrigin = SetViewOrigin};
  HouseEndCalls = {.showText = [](int32_t text) {
                     ShowPopupNow(0, 0, MyTeam, 0, 0, text, 0, 0, nullptr);
                   },
                   .networkGame = [] { return NumNodes.load() > 1 ? 1 : 0; },
                   .quakeMissionMet = [] {
                     ++MissCount[0];
                     TimeOfCompletion = GameTime;
                   }};
  ProgramTable[PRG_DESTR_Earthquake].destructor = DESTR_Earthquake;
  LevelSetupCalls = {.clearGameWords = ClearGameWords, .clearLevelWords = ClearLevelWords};
  HouseRecordEnding = [](const HOUSE* house) {
    if (VPmode == 0x48 && CurrHouse == house) SetViewPanelMode(0, 0, nullptr, nullptr, nullptr);
  };
  // What an order shows this machine's player waits for the screens as a local event.
  PeopleOrderCalls = {
      .sendOutUndesirables = SendOutUndesirables,
      .undesirableSent =
          [](OPPN* p) {
            PostLocalEvent({LocalEventKind::kSelectSent, p ? static_cast<int32_t>(OppnSlot(p)) : 0,
                            p ? p->id : 0});
          },
      .toolChanged =
          [](OPPN* p) {
            PostLocalEvent(
                {LocalEventKind::kPersonViewAgain, static_cast<int32_t>(OppnSlot(p)), p->id});
          },
      .groupFormed = [] { ScreenLeave = 1; }};
}
