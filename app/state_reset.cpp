#include "app/state_reset.h"

#include "behaviour/kills.h"
#include "behaviour/police.h"
#include "behaviour/start_triggers.h"
#include "city/complaints.h"
#include "city/computer_opponents.h"
#include "city/estates.h"
#include "city/game_state.h"
#include "city/house_ownership.h"
#include "city/level_setup.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "game/command_streams.h"
#include "game/conditions.h"
#include "game/control_commands.h"
#include "game/current_game.h"
#include "game/engine_hooks_internal.h"
#include "game/missions.h"
#include "game/saved_games.h"
#include "game/screen_requests.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/game_globals.h"
#include "platform/present.h"
#include "platform/printers.h"
#include "platform/random.h"
#include "platform/screen_buffers.h"
#include "platform/screenshot.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/game_flow.h"
#include "screens/help_boxes.h"
#include "screens/menus.h"
#include "screens/modes.h"
#include "screens/popups.h"
#include "screens/radar.h"
#include "screens/view_panel.h"
#include "screens/world_radar.h"
#include "screens/scenes.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "world/cursor.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/selection.h"
#include "world/team_data.h"

namespace {

// What start-up reads afresh from the installation, settings and balance files.
void ResetReadState() {
  for (char* path : {MainPath, CDPath, GFXPath}) path[0] = '\0';
  for (char* dir : {SettingsDir, SaveDir, DataDir, PaletteDir, SfxDir, LangSfxDir, GfxDir, FlicsDir})
    dir[0] = '\0';
  Language = 0;
  fAutoScroll = fUndesFlics = fPauseWait = fCDFlics = 0;
  fIgnoreHelpMess = fIgnoreHints = fIgnoreHelpBox = 0;
  ScrollSpeed = MusicVolume = DisplayAnims = 0;
  PlayerName[0] = GameName[0] = '\0';
  for (const BalanceGlobal& global : kBalanceGlobals) *global.value = 0;
  BankManager[0] = '\0';
  DeliveryMarkerRow = WasteSpfxBase = 0;
  ResetBalanceTables();
}

void ResetPlatformState() {
  ClearError();
  FileLoadDepth = 0;
  RndSeed = kRndSeedStart;
  RndSeed2 = kRndSeed2Start;
  SeqStep = 3;
  GTU = 60;
  PointerAnim = nullptr;
  PointerAnimSprite = 0;
  ScreenshotCounter = 0;

  MapScroll = kMapScrollStart;
  ++MapBufferWrites;  // no view the map buffer held can be moved on from
  EmptyRegnList(RestoreList);
  EmptyRegnList(UpdateList);
  RestoreOverflow = 0;
  RestoreRecording = 0;
  FullUpdate = 0;
  RedrawRequest = 0;
  MapDirty = 0;
  ScreenOriginX = ScreenOriginY = 0;
  AltBuildingView = 0;

  DrawDepth = 0;
  WritePriority = 0;
  NoDepthTest = 0;
  SpriteRemap = 1;
  SpritePaletteShift = 0;
  SpriteIdOffset = 0;
  BankPalette = 1;
  BankShadow = 0;
  BankCoding = FrameCoding::kRuns;

  TextX = TextY = 0;
  TextLeft = 0;
  TextRight = kScreenWidth;
  TextColour = 0;
  TextBackground = kTextNoBackground;
  TextShadow = 1;
  ThousandsChar = ',';
  CurrencyChar = '$';

  ClipInterrupted = 0;
  LastKey = 0;
  ShiftHeld = CtrlHeld = AltHeld = 0;
  LeftPressedButton = nullptr;
  LeftDown = RightDown = 0;
  DragDelay = 0;
  LastActivityTime = 0;
  QueuedEvent = 0;

  MessageWrite = MessageOldest = MessageShow = 0;
  PopupDelay = -1;
  SavedModeChangeRequest = 0;
  for (HelpSlot& slot : HelpSlots) slot = {};
  for (HelpBoxView& box : HelpBoxes) box = {};
  SpoolEnded = 0;
  SpoolLooped = 0;
  bSpoolReady = 0;
  ClipFinished = 0;
  ClipStarting = 0;
  fSfxOn = 1;
  fMusicOn = 1;
}

void ResetWorldState() {
  BufferID = 0;
  BufferIDLocal = 0x8000;
  CurrOppn = nullptr;
  CursorOppn = nullptr;
  CurrentActivity = nullptr;
  PoliceResponse = 0;
  StartTriggers = 0;
  for (int32_t& kills : MissionCharKills) kills = 0;
  Level22Kills = 0;
  Level27Attacks = 0;
  for (int32_t t = 0; t < kTeamCount; ++t) TeamOrder[t] = t;
  GameData = {};
}

void ResetCityState() {
  Difficulty = 0;
  LevelNo = 0;
  DemoGame = 0;
  MissionStartSaved = 0;
  fBuildingLevel = 0;
  NumTubeSites = 0;
  CurrComplaint = 0;
  ComplaintCycle = 0;
  OutsideWorkTime = 0;
  PoliceHQ = nullptr;
  for (int32_t& block : HQBlocks) block = -1;
  ClearMarkers();
  ClearRadarEvents();
  ResetGameState(1);
}

void ResetGameRunState() {
  ResetStepClock();
  GameTime = 0;
  GameSpeed = 1;
  LastSubStep = 0;
  AllReady = 1;
  NewServerTeam = NewServerTime = NewServerStage = 0;
  StepObservers = {};
  CondCheckCount = kFirstCondition;
  for (auto& seed : SeedHistory) seed = 0;
  GamePaused = 0;
  CheatFlags = 0;
  fIgnoreComplaints = 0;
  TalkPos = 0;
  fNetworkBusy = 0;
  MyTeam = 1;
  ServerTeam = 1;
  LocalNode = 0;
  ServerNode = 0;
  NumNodes = 1;
  MissionNum = 0;
  MissionStartTime = 0;
  TimeOfCompletion = 0;
  for (int32_t& count : MissCount) count = 0;
  for (int32_t& met : SubGoals) met = 0;
  CurrGame = {};
  NumStatsSoFar = 0;
  RestorePending = 0;
  ClearLocalEvents();
  SelectionUpdate = 0;
}

void ResetScreenState() {
  ClearModeStack();
  CurrentMode = kModeExit2Dos;
  ModeChangeRequest = 0;
  GameWindowMode = 1;
  MapRuns = 0;
  fGameActive = 0;
  EndReason = 0;
  MenuPause = 0;
  ScreenLeave = 0;
  RedrawPanelFigures = 0;
  StatusText = nullptr;
  ShownStatusText = "";
  HoverButton = nullptr;
  PointerSprite = 0;
  ShownPointerSprite = -1;
  Xorigin = Yorigin = 0;
  PendingViewCentre = nullptr;
  ScrollDeltaX = ScrollDeltaY = 0;
  VPmode = 0;
  ViewPanelOppn = nullptr;
  ViewPanelOppnID = 0;
  ViewClipStem[0] = 0;
  RadarType = 0;
  SetRadarDisplay(0);
  RadarZoom = kRadarZoomOut;
  RadarDrag = 0;
  WorldRadarRedraw = 0;
  CurrOppnID = 0;
  CurrHouse = nullptr;
  CurrHouseID = 0;
  ViewedHouse = nullptr;
  ViewedHouseID = 0;
  CurrFunction = 0;
  CurrHBlk = 0;
  CurrHouseNo = 0;
  CurrDirn = 0;
  BoxPosn = 0;
  CurrHouseSet = 0;
  CurrObject = 0;
  GadgetOffset = 0;
  NumSelected = 0;
  // The front end.
  AttractCounter = 0;
  DemoCount = 0;
  InputNotBefore = 0;
  MenuScreenStart = 0;
  TextReveal = 1;
  EndSpeech = "?";
  SceneTextShown[0] = '\0';
}

}  // namespace

void ResetAllState() {
  ResetReadState();
  ResetPlatformState();
  ResetWorldState();
  ResetCityState();
  ResetGameRunState();
  ResetScreenState();
}
