#include "app/hooks.h"

#include "behaviour/action_lists.h"
#include "behaviour/person_program.h"
#include "behaviour/house_places.h"
#include "behaviour/people_commands.h"
#include "city/complaints.h"
#include "city/entering.h"
#include "city/figures.h"
#include "city/house_build.h"
#include "city/house_commands.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "city/markers.h"
#include "city/teams.h"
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
#include "screens/radar.h"
#include "screens/introduction.h"
#include "screens/screen_state.h"
#include "world/action_area.h"
#include "world/house_blocks.h"
#include "world/map_view.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/scripts.h"

void InstallHooks() {
  AllocObjectArea = AllocFreeOppnArea;
  FreeObjectArea = FreeOppnArea;
  DisplaySwitched = [] { ModeChangeRequest = 1; };
  EstateNameSource = HBlkNameText;
  HouseTextSource = HouseForText;
  TalkBufferSource = TalkBufferText;
  SubGoalSource = [](int32_t goal) { return goal >= 0 && goal < kSubGoals && SubGoals[goal] != 0; };
  MapShowsEstateMarkers = [] { return CurrentMode == kModeEstateAgent; };
  LogOppnHouse = NetLogOppnHouse;
  ProgramTable[PRG_Intelligence_prg].program = Intelligence_prg;
  SofAct = BuiltInActionArea().data();
  EofAct = BuiltInActionArea().data() + BuiltInActionArea().size();
  DeathLists = {ListDie, ListKnockOut};
  ProgramTable[PRG_Text_prg].program = Text_prg;
  MapLoadCalls = {.loadSlot = LoadSlot,
                  .resetScreens = ResetScreensForLevel,
                  .setRadarScale = SetRadarScale};
  AccountCalls = {.endGameForPlayer = PostEndGameForPlayer};
  ShowStatusLine = [](const char* text) {
    StatusText = text;
    ShownStatusText = "";
  };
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
