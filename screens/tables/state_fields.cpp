// Every mutable global of screens/, one row each, in reset order (platform/state_table.h):
//   KV_STATE(Name, mark, start)    reset to a start value (kZero: all zero)
//   KV_STATE_BY(Name, mark, call)  reset by a call
//   KV_STATE_KEEP(Name, mark)      left alone: loaded, allocated, made once, or reset by a step
//   KV_STATE_STEP(mark, call)      a routine run at that place of the reset
// mark: kShared (lock-step world: hashed and saved), kPerMachine (this machine's alone), kStartUp
// (read or installed by start-up) or kProcess (made once). Saved(n, row): place n of the Var table.
// A new global gets its row here; StateTablesTest names any global that has none.
#include "screens/state_fields.h"

#include "platform/clips.h"
#include "screens/buttons.h"
#include "screens/city_hall.h"
#include "screens/control_panel.h"
#include "screens/estate_agent.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/help_boxes.h"
#include "screens/hotkeys.h"
#include "screens/house_buttons.h"
#include "screens/map_click.h"
#include "screens/menus.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/popups.h"
#include "screens/popups_internal.h"
#include "screens/radar.h"
#include "screens/scenes.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "screens/view_panel.h"
#include "screens/world_radar.h"

namespace screens_state {
namespace {

// Lists the globals of the screens with the rule that resets each one, so that a single walk from
// top to bottom puts them back. Order counts where a row makes a call: RadarType is already 0 when
// SetRadarDisplay(0) runs, and the mode stack is cleared before CurrentMode gets its start value.
// Start values are not all zero: ShownPointerSprite goes to -1 and TextReveal to 1. The numbers in
// Saved rows do not follow row order (31 comes before 27), so moving a row must not renumber it.
// Every row is marked per machine or process, none shared.
constexpr StateField kRows[] = {
    KV_STATE(LeftPressedButton, kPerMachine, nullptr),
    KV_STATE(LeftDown, kPerMachine, 0),
    KV_STATE(RightDown, kPerMachine, 0),
    KV_STATE(DragDelay, kPerMachine, 0),
    KV_STATE(LastActivityTime, kPerMachine, 0),
    KV_STATE(QueuedEvent, kPerMachine, 0),
    KV_STATE(SavedModeChangeRequest, kPerMachine, 0),
    KV_STATE(HelpSlots, kPerMachine, kZero),
    KV_STATE_BY(ModeDepth, kPerMachine, ClearModeStack()),
    KV_STATE(CurrentMode, kPerMachine, kModeExit2Dos),
    KV_STATE(ModeChangeRequest, kPerMachine, 0),
    KV_STATE(MapRuns, kPerMachine, 0),
    KV_STATE(StatusText, kPerMachine, nullptr),
    KV_STATE(HoverButton, kPerMachine, nullptr),
    KV_STATE(ShownPointerSprite, kPerMachine, -1),
    KV_STATE(PendingViewCentre, kPerMachine, nullptr),
    KV_STATE(NextComplaintHouse, kPerMachine, nullptr),
    KV_STATE(ScrollDeltaX, kPerMachine, 0),
    KV_STATE(ScrollDeltaY, kPerMachine, 0),
    Saved(18, KV_STATE(VPmode, kPerMachine, 0)),
    KV_STATE(ViewPanelOppn, kPerMachine, nullptr),
    KV_STATE(ViewPanelOppnID, kPerMachine, 0),
    KV_STATE_BY(ViewClipStem, kPerMachine, ViewClipStem[0] = 0),
    Saved(19, KV_STATE(RadarType, kPerMachine, 0)),
    KV_STATE_BY(RadarDisplay, kPerMachine, SetRadarDisplay(0)),
    KV_STATE(RadarZoom, kPerMachine, kRadarZoomOut),
    KV_STATE(RadarDrag, kPerMachine, 0),
    KV_STATE(WorldRadarRedraw, kPerMachine, 0),
    Saved(21, KV_STATE(CurrOppnID, kPerMachine, 0)),
    Saved(22, KV_STATE(CurrHouse, kPerMachine, nullptr)),
    Saved(23, KV_STATE(CurrHouseID, kPerMachine, 0)),
    Saved(24, KV_STATE(ViewedHouse, kPerMachine, nullptr)),
    Saved(25, KV_STATE(ViewedHouseID, kPerMachine, 0)),
    Saved(31, KV_STATE(CurrHBlk, kPerMachine, 0)),
    Saved(27, KV_STATE(CurrHouseNo, kPerMachine, 0)),
    Saved(29, KV_STATE(BoxPosn, kPerMachine, 0)),
    Saved(30, KV_STATE(CurrHouseSet, kPerMachine, 0)),
    Saved(34, KV_STATE(GadgetOffset, kPerMachine, 0)),
    // The front end.
    KV_STATE(AttractCounter, kPerMachine, 0),
    KV_STATE(DemoCount, kPerMachine, 0),
    KV_STATE(InputNotBefore, kPerMachine, 0),
    KV_STATE(MenuScreenStart, kPerMachine, 0),
    KV_STATE(TextReveal, kPerMachine, 1),
    KV_STATE_BY(EndSpeech, kPerMachine, EndSpeech = "?"),
    KV_STATE_BY(SceneTextShown, kPerMachine, SceneTextShown[0] = '\0'),
    // Kept: no reset here touches them (loaded, allocated, installed, or left as they were).
    KV_STATE_KEEP(menu_lists::MainMenu, kProcess),
    KV_STATE_KEEP(menu_lists::MainMenuTutorial, kProcess),
    KV_STATE_KEEP(menu_lists::Options, kProcess),
    KV_STATE_KEEP(menu_lists::InGameOptions, kProcess),
    KV_STATE_KEEP(menu_lists::Continue, kProcess),
    KV_STATE_KEEP(menu_lists::ContinueEndGame, kProcess),
    KV_STATE_KEEP(AltMapColours, kPerMachine),
    KV_STATE_KEEP(BackgroundPic, kProcess),
    KV_STATE_KEEP(CashChanged, kPerMachine),
    KV_STATE_KEEP(DragAnchor, kPerMachine),
    KV_STATE_KEEP(DragMode, kPerMachine),
    KV_STATE_KEEP(DragOrigin, kPerMachine),
    KV_STATE_KEEP(EdgeList, kProcess),
    KV_STATE_KEEP(EstateAgentWide, kPerMachine),
    KV_STATE_KEEP(GamePanelList, kProcess),
    KV_STATE_KEEP(HelpButton, kPerMachine),
    KV_STATE_KEEP(HelpDelay, kPerMachine),
    KV_STATE_KEEP(HoverItem, kPerMachine),
    KV_STATE_KEEP(HoverItemKey, kPerMachine),
    KV_STATE_KEEP(HoverItemY, kPerMachine),
    KV_STATE_KEEP(MapLeftClick, kPerMachine),
    KV_STATE_KEEP(MapRightClick, kPerMachine),
    KV_STATE_KEEP(MissionButtonsOn, kPerMachine),
    KV_STATE_KEEP(ModeBeforeMap, kPerMachine),
    KV_STATE_KEEP(ModeStack, kPerMachine),
    KV_STATE_KEEP(PaletteTweakIndex, kPerMachine),
    KV_STATE_KEEP(panel_lists::Abodes, kProcess),
    KV_STATE_KEEP(panel_lists::AllMen, kProcess),
    KV_STATE_KEEP(panel_lists::AssignTenant, kProcess),
    KV_STATE_KEEP(panel_lists::CityHall, kProcess),
    KV_STATE_KEEP(panel_lists::EditGadgets, kProcess),
    KV_STATE_KEEP(panel_lists::EstateNarrow, kProcess),
    KV_STATE_KEEP(panel_lists::EstateWide, kProcess),
    KV_STATE_KEEP(panel_lists::FactoryFull, kProcess),
    KV_STATE_KEEP(panel_lists::FactoryShort, kProcess),
    KV_STATE_KEEP(panel_lists::Homebase, kProcess),
    KV_STATE_KEEP(panel_lists::HouseClosed, kProcess),
    KV_STATE_KEEP(panel_lists::HouseOwn, kProcess),
    KV_STATE_KEEP(panel_lists::Messages, kProcess),
    KV_STATE_KEEP(panel_lists::Missions, kProcess),
    KV_STATE_KEEP(panel_lists::Nothing, kProcess),
    KV_STATE_KEEP(panel_lists::PersonFixer, kProcess),
    KV_STATE_KEEP(panel_lists::PersonGangster, kProcess),
    KV_STATE_KEEP(panel_lists::PersonOther, kProcess),
    KV_STATE_KEEP(panel_lists::PersonTenant, kProcess),
    KV_STATE_KEEP(panel_lists::PersonUndesirable, kProcess),
    KV_STATE_KEEP(panel_lists::PersonWorker, kProcess),
    KV_STATE_KEEP(panel_lists::Police, kProcess),
    KV_STATE_KEEP(panel_lists::Police2, kProcess),
    KV_STATE_KEEP(panel_lists::Prison, kProcess),
    KV_STATE_KEEP(panel_lists::Resource, kProcess),
    KV_STATE_KEEP(panel_lists::Several, kProcess),
    KV_STATE_KEEP(panel_lists::SiteOther, kProcess),
    KV_STATE_KEEP(panel_lists::SiteOwn, kProcess),
    KV_STATE_KEEP(panel_lists::Tenants, kProcess),
    KV_STATE_KEEP(panel_lists::ToolData, kProcess),
    KV_STATE_KEEP(panel_lists::Utility, kProcess),
    KV_STATE_KEEP(panel_lists::WorldRadar, kProcess),
    KV_STATE_KEEP(PopupLists, kProcess),
    KV_STATE_KEEP(PressHouse, kPerMachine),
    KV_STATE_KEEP(PressNoOrders, kPerMachine),
    KV_STATE_KEEP(RadarScale, kPerMachine),
    KV_STATE_KEEP(RadarScroll, kPerMachine),
    KV_STATE_KEEP(RadarScrollMax, kPerMachine),
    KV_STATE_KEEP(RadarScrollMin, kPerMachine),
    KV_STATE_KEEP(RadarTileScale, kPerMachine),
    KV_STATE_KEEP(ScreenStartTime, kPerMachine),
    KV_STATE_KEEP(ShownCash, kPerMachine),
    KV_STATE_KEEP(UndesVoiceDay, kPerMachine),
    KV_STATE_KEEP(ViewedMission, kPerMachine),
    KV_STATE(Composer, kPerMachine, kZero),
    KV_STATE(MissionsPassDay, kPerMachine, 0),
    KV_STATE(PanelBackgroundStem, kPerMachine, nullptr),
    KV_STATE_KEEP(WorldRadarOffset, kPerMachine),
    KV_STATE_KEEP(WorldRadarScaleX, kPerMachine),
    KV_STATE_KEEP(WorldRadarScaleY, kPerMachine),
    KV_STATE_KEEP(WorldRadarSpan, kPerMachine),
};

}  // namespace

// Views kRows without copying it, which holds because the array lives as long as the program; the
// length comes from the array type, so a new row is counted by itself. The extern declaration in
// the header gives this const object external linkage, which a const at namespace scope would not
// have by default. Both the rows and the span are built from constants, so the table is ready
// before any start-up code runs.
const std::span<const StateField> kFields{kRows};

// Hands the whole table to the common row walker, so what a reset does is changed in the rows and
// not here. Kept rows come through untouched: the button lists are among them, so a visible or
// enabled value changed during play is not put back by this call, and ModeStack keeps its own row
// while ClearModeStack runs for ModeDepth. For the text buffers ViewClipStem and SceneTextShown
// only the first character is cleared, which makes them empty strings but leaves the old
// characters behind it. Composer, MissionsPassDay and PanelBackgroundStem are reset too, although
// they stand among the kept rows.
void Reset() { ResetStateRows(kFields); }

}  // namespace screens_state
