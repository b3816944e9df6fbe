/*
 * Brings the game up, runs its modes and ends the program. GameMain prepares the host, window,
 * sound and file thread, InitGame resets the state and makes the buffers, and RunModeLoop calls
 * one mode handler after another until the mode is kModeExit2Dos; ShutDown then stops the devices
 * and asks for the end. FreeAll is not called directly but registered by InitGame as an exit
 * handler. It relies on the block pointers and size constants kept here, so allocation and release
 * have to change together.
 */
#include "app/startup.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "city/estates.h"
#include "city/game_state.h"
#include "city/names.h"
#include "city/maps.h"
#include "world/team_data.h"
#include "game/command_streams.h"
#include "game/conditions.h"
#include "game/control_commands.h"
#include "city/deliveries.h"
#include "world/flags.h"
#include "game/network.h"
#include "game/screen_requests.h"
#include "game/step_clock.h"
#include "host/exit.h"
#include "host/host.h"
#include "host/window.h"
#include "screens/buttons.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/ffs.h"
#include "platform/file_thread.h"
#include "platform/memory.h"
#include "platform/mode_trace.h"
#include "platform/mouse.h"
#include "platform/clips.h"
#include "screens/popups.h"
#include "platform/random.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "app/state_reset.h"
#include "platform/text.h"
#include "platform/text_ids.h"
#include "platform/text_print.h"
#include "app/hooks.h"
#include "app/startup_internal.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/modes.h"
#include "world/selection.h"
#include "screens/radar.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "world/objects.h"


namespace {

// OPPN is compared with this size when the program starts, through CheckOppnSize; the sizes below
// are checked at compile time.
constexpr size_t kOppnRecordSize = 456;
constexpr size_t kTeamDataSize = 22008;
static_assert(kTeamDataSize == kTeamRecords * sizeof(TeamRecord));
// The block holds one record more than kMessageRingSize.
constexpr size_t kMessageRingBytes = 3380;
static_assert(kMessageRingBytes == (kMessageRingSize + 1) * sizeof(MessageRecord));
// 1280 bytes are 640 entries of two bytes, more than one turn; FillSineTable fills the rest by
// repeating the start.
constexpr size_t kSineTableBytes = kSineEntries * sizeof(int16_t);
static_assert(kSineTableBytes == 1280);
// The turn of the table as the game has always computed it; the truncated product then peaks at
// +32767 and -32767 and never overflows 16 bits.
constexpr double kTurn = 6.2831852;

// What InitGame allocated, so that FreeAll returns only that.
TeamRecord* teamDataBlock = nullptr;
MessageRecord* messageRingBlock = nullptr;
MouseObject* createdMouse = nullptr;

void OpenContainers() {
  // All five are cleared first, so while they are opened one by one, those still to come read as
  // null.
  SfxFfs = LfxFfs = GfxFfs = FlicsFfs = DataFfs = nullptr;
  SfxFfs = OpenGameContainer(SfxDir, kFfsStreamAccess, "Problem opening SFX FFS using ");
  OpenLfxFfs();
  GfxFfs = OpenGameContainer(GfxDir, kFfsDirectAccess, "Problem opening GFX FFS using ");
  FlicsFfs = OpenGameContainer(FlicsDir, kFfsDirectAccess, "Problem opening FLICS FFS using ");
  DataFfs = OpenGameContainer(DataDir, kFfsStreamAccess, "Problem opening DATA FFS using ");
}

void AllocFixedBuffers() {
  // The block is kept under two names: the global that the game uses and the pointer here by which
  // FreeAll knows its own allocation.
  teamDataBlock = MemAllocOrFail<TeamRecord>(kTeamDataSize, "TeamData buffer",
                                             "No memory for TeamData[] buffer");
  TeamData = teamDataBlock;
  // The loop variable is a reference to the pointer, so the new block lands in DeliveryBuffers
  // itself.
  for (DeliveryOrder*& ring : DeliveryBuffers)
    ring = MemAllocOrFail<DeliveryOrder>(kDeliveryBufferSize, "Team delivery buffer",
                                   "No memory for delivery buffer");
  messageRingBlock = MemAllocOrFail<MessageRecord>(kMessageRingBytes, "message buffers",
                                                   "Unable to allocate message lookup table");
  MessageRing = messageRingBlock;
}

void CreateMouse() {
  createdMouse = MouseCreate();
  if (!createdMouse) NewFailed();
  Mouse = createdMouse;
  // A value of -1 in `present` means that the mouse is there; any other is fatal.
  if (createdMouse->present != -1) FatalError("Mouse could not be initialised", 0);
}

// The pointer, the sound and the threads stop, the display goes, and the window is asked to
// close; the message pump then ends the program with code 0 and the exit handlers run.
[[noreturn]] void ShutDown() {
  StopSfx();
  // The pointer may be missing, so it is tested before use.
  if (Mouse) HideMouse(Mouse);
  ShutdownSoundIfRunning();
  std::printf("Exiting OK.\n");
  std::fflush(stdout);
  StopTimer();
  StopFileThread();
  gcShutdown();
  host::ShowSystemCursor();
  host::PostQuit();
  for (;;) PumpMessages();
}

}  // namespace

void FillSineTable(int16_t* table) {
  for (int32_t i = 0; i < kSineTurn; ++i)
    table[i] = static_cast<int16_t>(std::trunc(32768.0 * std::sin(i * kTurn / kSineTurn)));
  // Computed afresh, a few of the repeated entries would come out one lower.
  std::memcpy(table + kSineTurn, table, (kSineEntries - kSineTurn) * sizeof(int16_t));
}

void CheckOppnSize(size_t size) {
  if (size == kOppnRecordSize) return;
  std::snprintf(ErrorBuffer, kErrorBufferSize, "OPPN structure size differs: %u bytes, not %u",
                static_cast<unsigned>(size), static_cast<unsigned>(kOppnRecordSize));
  FatalError(ErrorBuffer, 0);
}

// The order of the steps matters. The reset comes first, as it would undo whatever was set up
// before it, and buffers are made before the calls that fill them.
int32_t InitGame() {
  ResetAllState();
  MemTotal = 0;  // the count of the game's blocks starts afresh
  ReadInstallation();
  OpenContainers();
  ReadSettings();
  // Registered after ReadSettings, so a program that ends earlier does not write out settings it
  // has not read.
  host::AddExitHandler(WriteSettings);
  AllocFixedBuffers();
  ResetGameState(1);
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  AllocScreenBuffers();
  // From here on an exit releases the buffers; the later allocations are covered too, because
  // FreeAll looks at the pointers when it runs.
  host::AddExitHandler(FreeAll);
  // The template record and the sprite slots' palettes live in the areas just made.
  std::memset(&ProtoOppn, 0, sizeof ProtoOppn);
  InitOppn(&ProtoOppn, 0, 0);
  EmptySpriteSlots();
  NetStartup();
  // The hook is in place before the timer starts, so the first tick already finds it.
  TimerHook.netTick = NetTick;
  StartTimer();
  CreateMouse();
  LoadSfx();
  AllocNetBuffers();
  MouseInit(Mouse);
  SetMousePos(Mouse, kScreenWidth / 2, kScreenHeight / 2);
  // Ends the stop that GameMain set before the start-up began.
  fStopClock = 0;
  SineTable = MemAllocOrFail<int16_t>(kSineTableBytes, "Sine table", "Insuff. mem for sine table");
  FillSineTable(SineTable);
  AllocTalkBuffer();
  MessageBuffer = MemAllocOrFail<char>(kMessageBufferSize, "message pre-format buffer",
                                       "Unable to allocate formating buffer");
  BuildNameGroups(ForenameTable, kForenameGroups, NameGroupStart[0], kNameGroupEntries);
  BuildNameGroups(SurnameTable, kSurnameGroups, NameGroupStart[1], kNameGroupEntries);
  // The result is 1 on every path that returns, and GameMain does not look at it.
  return 1;
}

void RunModeLoop(const GameMode* modes) {
  for (;;) {
    // Looked up afresh in each round, as the handler may have changed CurrentMode. The value is
    // used as an index without a check, so `modes` needs an entry for each mode that can be set.
    const GameMode& mode = modes[CurrentMode];
    // Whatever the mode before left in these is cleared before the new handler can see it.
    ScreenLeave = 0;
    QueuedEvent = 0;
    PointerSprite = 0;
    ModeChangeRequest = 0;
    CurrFunction = mode.function;
    GameWindowMode = mode.fullScreen;
    CursorMapView = mode.cursorView;
    MapRuns = mode.mapRuns;
    LastActivityTime = InternalClock;
    SetViewLayout(mode.panelWidth);
    // A request for one time: it is carried out after the layout is set, then cleared so that the
    // next mode does not repeat it.
    if (PendingViewCentre) {
      // The view scrolls there from where it is.
      CentreViewOnObject(PendingViewCentre);
      PendingViewCentre = nullptr;
    }
    TraceModeStart(mode.name);
    if (mode.handler) mode.handler();
    FreeMouse();
    ModeChangeRequest = 0;
    // The next mode must not start with the text or button of the screen just left.
    StatusText = nullptr;
    HoverButton = nullptr;
    // Tested after the handler, so a handler that sets kModeExit2Dos ends the loop without that
    // mode's own entry being run.
    if (CurrentMode == kModeExit2Dos) return;
  }
}

void RunModeLoop() { RunModeLoop(GameModes); }

// The blocks tracked here have their pointers cleared once freed, so a second call passes over
// them. A global is cleared only if it still refers to the block being freed; one that was pointed
// elsewhere is left alone. The sizes given must be those used for the allocation.
void FreeAll() {
  if (createdMouse) {
    HideMouse(createdMouse);
    DeleteMouse(createdMouse);
    if (Mouse == createdMouse) Mouse = nullptr;
    createdMouse = nullptr;
  }
  FreeMapBuffers();
  FreeSpriteSlots();
  FreeFonts();
  FreeText();
  FreeScreenBuffers();
  if (messageRingBlock) {
    MemFree(messageRingBlock, kMessageRingBytes);
    if (MessageRing == messageRingBlock) MessageRing = nullptr;
    messageRingBlock = nullptr;
  }
  MemRelease(MessageBuffer, kMessageBufferSize);
  FreeNetBuffers();
  MemRelease(SineTable, kSineTableBytes);
  FreeTalkBuffer();
  if (teamDataBlock) {
    MemFree(teamDataBlock, kTeamDataSize);
    if (TeamData == teamDataBlock) TeamData = nullptr;
    teamDataBlock = nullptr;
  }
  for (DeliveryOrder*& ring : DeliveryBuffers) MemRelease(ring, kDeliveryBufferSize);
  StopSpool();
  CloseGameContainer(SfxFfs);
  CloseGameContainer(LfxFfs);
  CloseGameContainer(GfxFfs);
  CloseGameContainer(FlicsFfs);
  CloseGameContainer(DataFfs);
}

// Returns only when no window could be made, with 1. Otherwise ShutDown takes over and the program
// ends from the message pump.
int GameMain(int argc, char** argv) {
  InstallHooks();
  fStopClock = 1;
  host::ConfigureHost(host::DesktopOptions());
  std::string line = CommandLineFromArguments(argc, argv);
  ParseCommandLine(line.c_str());
  if (!CreateMainWindow()) return 1;
  InitSound();
  StartFileThread();
  MemPeak = 0;
  // Checked before InitGame, which is the first to fill an OPPN record.
  CheckOppnSize(sizeof(OPPN));
  InitGame();
  LoadSprites();
  LoadText();
  ClearModeStack();
  // The mode stack is emptied first, then the three modes are set in turn: kModeExit2Dos directly,
  // the main menu and the title through SetMode.
  CurrentMode = kModeExit2Dos;
  SetMode(kModeMainMenu);
  SetMode(kModeShowTitle);
  RunModeLoop();
  ShutDown();
}
