// Every mutable global of platform/, one row each, in reset order (platform/state_table.h):
//   KV_STATE(Name, mark, start)    reset to a start value (kZero: all zero)
//   KV_STATE_BY(Name, mark, call)  reset by a call
//   KV_STATE_KEEP(Name, mark)      left alone: loaded, allocated, made once, or reset by a step
//   KV_STATE_STEP(mark, call)      a routine run at that place of the reset
// mark: kShared (lock-step world: hashed and saved), kPerMachine (this machine's alone), kStartUp
// (read or installed by start-up) or kProcess (made once). Saved(n, row): place n of the Var table.
// A new global gets its row here; StateTablesTest names any global that has none.
#include "platform/state_fields.h"

#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/file_thread.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/fonts.h"
#include "platform/frame_map.h"
#include "platform/game_globals.h"
#include "platform/memory.h"
#include "platform/mouse.h"
#include "platform/palettes.h"
#include "platform/pixel_effects.h"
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
#include "platform/session.h"
#include "platform/text_sources.h"
#include "platform/timer.h"
#include "platform/transitions_internal.h"
#include "platform/window.h"

namespace platform_state {
namespace {

// Holds the module's global state as one constant table and resets it by handing that table to
// ResetStateRows. Start-up and balance values come first, then the run state, the session, and
// last the kept globals. What the reset does and what the mark says are separate choices:
// InternalClock is kept, yet has a place in the saved table. Order counts around the steps:
// ResetBalanceTables follows the single balance values, and the twelve keep rows after it stand
// for tables it has already reset. MapBufferWrites is kept and then counted up, so a count
// remembered from before no longer matches.
constexpr StateField kRows[] = {
    // What start-up reads from the installation, settings and balance files.
    KV_STATE_BY(MainPath, kStartUp, MainPath[0] = '\0'),
    KV_STATE_BY(CDPath, kStartUp, CDPath[0] = '\0'),
    KV_STATE_BY(GFXPath, kStartUp, GFXPath[0] = '\0'),
    KV_STATE_BY(SettingsDir, kStartUp, SettingsDir[0] = '\0'),
    KV_STATE_BY(SaveDir, kStartUp, SaveDir[0] = '\0'),
    KV_STATE_BY(DataDir, kStartUp, DataDir[0] = '\0'),
    KV_STATE_BY(PaletteDir, kStartUp, PaletteDir[0] = '\0'),
    KV_STATE_BY(SfxDir, kStartUp, SfxDir[0] = '\0'),
    KV_STATE_BY(LangSfxDir, kStartUp, LangSfxDir[0] = '\0'),
    KV_STATE_BY(GfxDir, kStartUp, GfxDir[0] = '\0'),
    KV_STATE_BY(FlicsDir, kStartUp, FlicsDir[0] = '\0'),
    KV_STATE(Language, kStartUp, 0),
    Saved(63, KV_STATE(fAutoScroll, kStartUp, 0)),
    Saved(62, KV_STATE(fUndesFlics, kStartUp, 0)),
    Saved(61, KV_STATE(fPauseWait, kStartUp, 0)),
    KV_STATE(fCDFlics, kStartUp, 0),
    Saved(64, KV_STATE(fIgnoreHelpMess, kStartUp, 0)),
    Saved(65, KV_STATE(fIgnoreHints, kStartUp, 0)),
    Saved(66, KV_STATE(fIgnoreHelpBox, kStartUp, 0)),
    Saved(58, KV_STATE(ScrollSpeed, kStartUp, 0)),
    KV_STATE(MusicVolume, kStartUp, 0),
    Saved(59, KV_STATE(DisplayAnims, kStartUp, 0)),
    KV_STATE_BY(PlayerName, kStartUp, PlayerName[0] = '\0'),
    KV_STATE_BY(GameName, kStartUp, GameName[0] = '\0'),
    KV_STATE(ManRecoveryRate, kStartUp, 0),
    KV_STATE(HospitalRecoveryRate, kStartUp, 0),
    KV_STATE(NMEBuildingEnergyLoss, kStartUp, 0),
    KV_STATE(ActualDamageStress, kStartUp, 0),
    KV_STATE(DamageStrainPercentage, kStartUp, 0),
    KV_STATE(GardenStressRelief, kStartUp, 0),
    KV_STATE(BuildingSiteStress, kStartUp, 0),
    KV_STATE(RestockingStress, kStartUp, 0),
    KV_STATE(MaxWorkforce, kStartUp, 0),
    KV_STATE(StrengthPerDollar, kStartUp, 0),
    KV_STATE(RepairsPerDay, kStartUp, 0),
    KV_STATE(RepairCostPerDay, kStartUp, 0),
    KV_STATE(FencePanelRepairCost, kStartUp, 0),
    KV_STATE(DamageDevaluation, kStartUp, 0),
    KV_STATE(RentablePercentage, kStartUp, 0),
    KV_STATE(PavementPercentage, kStartUp, 0),
    KV_STATE(BankInterestRatePC100, kStartUp, 0),
    KV_STATE(TaxInterestRatePC100, kStartUp, 0),
    KV_STATE(CurtainProtectionPC, kStartUp, 0),
    KV_STATE(WorkPerResUnit, kStartUp, 0),
    KV_STATE(EuphoriaLossPerDay, kStartUp, 0),
    KV_STATE(AttitudeLossPerDay, kStartUp, 0),
    KV_STATE(ExplosionStress, kStartUp, 0),
    KV_STATE(PicketStress, kStartUp, 0),
    KV_STATE(IntimidateStress, kStartUp, 0),
    KV_STATE(AnnoyEstateStress, kStartUp, 0),
    KV_STATE(PresenceStress, kStartUp, 0),
    KV_STATE(FloodDamage, kStartUp, 0),
    KV_STATE(ArsonDamage, kStartUp, 0),
    KV_STATE(PolicePay, kStartUp, 0),
    KV_STATE(SellTimeToRemove, kStartUp, 0),
    KV_STATE(WorkerPurchaseCost, kStartUp, 0),
    KV_STATE(BirthSlowdownPC, kStartUp, 0),
    KV_STATE(UninfestCost, kStartUp, 0),
    KV_STATE(GasRepairCost, kStartUp, 0),
    KV_STATE(TheftAmount, kStartUp, 0),
    KV_STATE(EstateCostPerTile, kStartUp, 0),
    KV_STATE(TreeStressRelief, kStartUp, 0),
    KV_STATE(KnockoutTime, kStartUp, 0),
    KV_STATE(BribeAmount, kStartUp, 0),
    KV_STATE_BY(BankManager, kStartUp, BankManager[0] = '\0'),
    KV_STATE(DeliveryMarkerRow, kStartUp, 0),
    KV_STATE(WasteSpfxBase, kStartUp, 0),
    // The language's number and money signs, set again as its texts load.
    KV_STATE(ThousandsChar, kStartUp, ','),
    KV_STATE(CurrencyChar, kStartUp, '$'),
    KV_STATE_STEP(kStartUp, ResetBalanceTables()),
    KV_STATE_KEEP(HOUSES, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(TENANTS, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(TOOLS, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(CHARACTERS, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(FENCES, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(RESOURCES, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(TEAMS, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(UNDESIRABLES, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(UNDESACTIONS, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(CADETS, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(PRODUCTS, kStartUp),  // reset by ResetBalanceTables
    KV_STATE_KEEP(DIFFICULTY, kStartUp),  // reset by ResetBalanceTables
    // The run state.
    KV_STATE(ErrorFlag, kPerMachine, 0),
    KV_STATE(ErrorText, kPerMachine, nullptr),
    KV_STATE(ErrorValue, kPerMachine, 0),
    KV_STATE(FileLoadDepth, kPerMachine, 0),
    Saved(13, KV_STATE(RndSeed, kShared, kRndSeedStart)),
    Saved(14, KV_STATE(RndSeed2, kPerMachine, kRndSeed2Start)),
    KV_STATE(SeqStep, kShared, 3),
    Saved(60, KV_STATE(GTU, kShared, 60)),
    KV_STATE_BY(PointerAnim, kPerMachine, PointerAnim = nullptr),
    KV_STATE(PointerAnimSprite, kPerMachine, 0),
    KV_STATE(ScreenshotCounter, kPerMachine, 0),
    KV_STATE(MapScroll, kPerMachine, kMapScrollStart),
    KV_STATE_KEEP(MapBufferWrites, kPerMachine),
    KV_STATE_STEP(kPerMachine, ++MapBufferWrites),  // no view the map buffer held can be moved on from
    KV_STATE_BY(RestoreList, kPerMachine, EmptyRegnList(RestoreList)),
    KV_STATE_BY(UpdateList, kPerMachine, EmptyRegnList(UpdateList)),
    KV_STATE(RestoreOverflow, kPerMachine, 0),
    KV_STATE(RestoreRecording, kPerMachine, 0),
    KV_STATE(FullUpdate, kPerMachine, 0),
    KV_STATE(RedrawRequest, kPerMachine, 0),
    KV_STATE(DrawDepth, kPerMachine, 0),
    KV_STATE(WritePriority, kPerMachine, 0),
    KV_STATE(NoDepthTest, kPerMachine, 0),
    KV_STATE(SpriteRemap, kPerMachine, 1),
    KV_STATE(SpritePaletteShift, kPerMachine, 0),
    KV_STATE(SpriteIdOffset, kPerMachine, 0),
    KV_STATE(BankPalette, kPerMachine, 1),
    KV_STATE(BankShadow, kPerMachine, 0),
    KV_STATE(BankCoding, kPerMachine, FrameCoding::kRuns),
    KV_STATE(BankEnd, kPerMachine, nullptr),
    KV_STATE(TextX, kPerMachine, 0),
    KV_STATE(TextY, kPerMachine, 0),
    KV_STATE(TextLeft, kPerMachine, 0),
    KV_STATE(TextRight, kPerMachine, kScreenWidth),
    KV_STATE(TextColour, kPerMachine, 0),
    KV_STATE(TextBackground, kPerMachine, kTextNoBackground),
    KV_STATE(TextShadow, kPerMachine, 1),
    KV_STATE(ClipInterrupted, kPerMachine, 0),
    KV_STATE(LastKey, kPerMachine, 0),
    KV_STATE(ShiftHeld, kPerMachine, 0),
    KV_STATE(CtrlHeld, kPerMachine, 0),
    KV_STATE(AltHeld, kPerMachine, 0),
    KV_STATE(HelpBoxes, kPerMachine, kZero),
    KV_STATE(SpoolLooped, kPerMachine, 0),
    KV_STATE(bSpoolReady, kPerMachine, 0),
    KV_STATE(ClipFinished, kPerMachine, 0),
    KV_STATE(ClipStarting, kPerMachine, 0),
    KV_STATE(SpoolEnded, kPerMachine, 0),
    KV_STATE_KEEP(SpoolDir, kPerMachine),  // the open clip's: StopSpool
    KV_STATE_KEEP(SpoolFlags, kPerMachine),
    KV_STATE(SpoolName, kPerMachine, kZero),
    KV_STATE_KEEP(SpoolX, kPerMachine),
    KV_STATE_KEEP(SpoolY, kPerMachine),
    KV_STATE(fSfxOn, kPerMachine, 1),
    KV_STATE(fMusicOn, kPerMachine, 1),
    KV_STATE(CheatFlags, kShared, 0),
    // The session: set by the game set-up and the level loader, the mission's progress.
    Saved(56, KV_STATE(Difficulty, kShared, 0)),
    Saved(57, KV_STATE(LevelNo, kShared, 0)),
    KV_STATE(DemoGame, kShared, 0),
    Saved(46, KV_STATE(LocalNode, kPerMachine, 0)),
    Saved(48, KV_STATE(ServerNode, kPerMachine, 0)),
    Saved(47, KV_STATE(NumNodes, kPerMachine, 1)),
    // Made from Difficulty and DemoGame with the level's tables; not hashed, as they are.
    KV_STATE(CurrAIProfile, kPerMachine, nullptr),
    Saved(69, KV_STATE(TimeOfCompletion, kShared, 0)),
    KV_STATE(MissCount, kShared, 0),
    KV_STATE(SubGoals, kShared, 0),
    Saved(33, KV_STATE(MyTeam, kPerMachine, 1)),
    Saved(0, KV_STATE_KEEP(InternalClock, kPerMachine)),  // reset by ResetStepClock (game/)
    // Kept: no reset here touches them (loaded, allocated, installed, or left as they were).
    KV_STATE_KEEP(AllocObjectArea, kProcess),
    KV_STATE_KEEP(AnimWindowPicture, kProcess),
    KV_STATE_KEEP(AnimWindowSave, kProcess),
    KV_STATE_KEEP(AppActive, kProcess),
    KV_STATE_KEEP(bCloseSpoolFile, kProcess),
    KV_STATE_KEEP(BlueMask, kProcess),
    KV_STATE_KEEP(bNewSpoolFile, kProcess),
    KV_STATE_KEEP(bReadAheadSpool, kProcess),
    KV_STATE_KEEP(ClipWindow, kProcess),
    KV_STATE_KEEP(CompositeCount, kProcess),
    KV_STATE_KEEP(CompositeSprites, kProcess),
    KV_STATE_KEEP(CurrentFont, kProcess),
    KV_STATE_KEEP(DataFfs, kProcess),
    KV_STATE_KEEP(DigitalDriver, kProcess),
    KV_STATE_KEEP(DisplayDepth, kProcess),
    KV_STATE_KEEP(DisplayHeight, kProcess),
    KV_STATE_KEEP(DisplayLost, kProcess),
    KV_STATE_KEEP(DisplaySwitched, kProcess),
    KV_STATE_KEEP(DisplayWidth, kProcess),
    KV_STATE_KEEP(DrawTarget, kProcess),
    KV_STATE_KEEP(DummyAdjust, kProcess),
    KV_STATE_KEEP(ErrorBuffer, kProcess),
    KV_STATE_KEEP(EstateNameSource, kProcess),
    KV_STATE_KEEP(ExclusiveAge, kProcess),
    KV_STATE_KEEP(ExclusiveSfx, kProcess),
    KV_STATE_KEEP(ExpandedHeight, kProcess),
    KV_STATE_KEEP(fDigitalMusic, kProcess),
    KV_STATE_KEEP(fFullScreen, kProcess),
    KV_STATE_KEEP(FilePath, kProcess),
    KV_STATE_KEEP(FileThreadBusy, kProcess),
    KV_STATE_KEEP(FileThreadState, kProcess),
    KV_STATE_KEEP(FlcPalette, kProcess),
    KV_STATE_KEEP(FlicsFfs, kProcess),
    KV_STATE_KEEP(Fonts, kProcess),
    KV_STATE_KEEP(FramePointer, kProcess),
    KV_STATE_KEEP(FreeObjectArea, kProcess),
    Saved(15, KV_STATE_KEEP(fStopClock, kPerMachine)),
    KV_STATE_KEEP(fThreadedFileIO, kProcess),
    KV_STATE_KEEP(GfxFfs, kProcess),
    KV_STATE_KEEP(GreenMask, kProcess),
    KV_STATE_KEEP(HalfMask, kProcess),
    KV_STATE_KEEP(HelpAreaSave, kProcess),
    KV_STATE_KEEP(HouseArea, kProcess),
    KV_STATE_KEEP(HouseTextSource, kProcess),
    KV_STATE_KEEP(MissionTextSource, kProcess),
    KV_STATE_KEEP(IconSaveArea, kProcess),
    KV_STATE_KEEP(LargestSpriteAdjust, kProcess),
    KV_STATE_KEEP(LfxFfs, kProcess),
    KV_STATE_KEEP(LoadBuffer, kProcess),
    KV_STATE_KEEP(MapBuffer, kProcess),
    KV_STATE_KEEP(MemPeak, kProcess),
    KV_STATE_KEEP(MemTotal, kProcess),
    KV_STATE_KEEP(MessageBuffer, kProcess),
    KV_STATE_KEEP(MidiDriver, kProcess),
    KV_STATE_KEEP(Mouse, kProcess),
    KV_STATE_KEEP(MusicCounter, kProcess),
    KV_STATE_KEEP(MusicLevel, kProcess),
    KV_STATE_KEEP(MusicLevelSet, kProcess),
    KV_STATE_KEEP(PaletteTables, kProcess),
    KV_STATE_KEEP(PanelRect, kProcess),
    KV_STATE_KEEP(PanelTextBottom, kProcess),
    KV_STATE_KEEP(PanelTextCentre, kProcess),
    KV_STATE_KEEP(PanelTextLeft, kProcess),
    KV_STATE_KEEP(PanelTextTop, kProcess),
    KV_STATE_KEEP(PanelTextWidth, kProcess),
    KV_STATE_KEEP(PixelFormat, kProcess),
    KV_STATE_KEEP(PrintHelpBox, kProcess),
    KV_STATE_KEEP(PriorityAdjust, kProcess),
    KV_STATE_KEEP(PriorityMap, kProcess),
    KV_STATE_KEEP(RaveLevel, kProcess),
    KV_STATE_KEEP(RaveLevelShown, kProcess),
    KV_STATE_KEEP(RawLeftPresses, kProcess),
    KV_STATE_KEEP(RawLeftReleases, kProcess),
    KV_STATE_KEEP(RawMouseButtons, kProcess),
    KV_STATE_KEEP(RawMouseX, kProcess),
    KV_STATE_KEEP(RawMouseY, kProcess),
    KV_STATE_KEEP(RawRightPresses, kProcess),
    KV_STATE_KEEP(RawRightReleases, kProcess),
    KV_STATE_KEEP(RedMask, kProcess),
    KV_STATE_KEEP(RgbPalette, kProcess),
    KV_STATE_KEEP(ScreenBase, kProcess),
    KV_STATE_KEEP(ScreenBuffers, kProcess),
    KV_STATE_KEEP(ScreenPitch, kProcess),
    KV_STATE_KEEP(ScreenPitchPixels, kProcess),
    KV_STATE_KEEP(SfxCount, kProcess),
    KV_STATE_KEEP(SfxFfs, kProcess),
    KV_STATE_KEEP(SfxTable, kProcess),
    KV_STATE_KEEP(SineTable, kProcess),
    KV_STATE_KEEP(SoundOff, kProcess),
    KV_STATE_KEEP(SoundRunning, kProcess),
    KV_STATE_KEEP(SpoolBuffer, kProcess),
    KV_STATE_KEEP(SpoolSoundOn, kPerMachine),
    KV_STATE_KEEP(SpriteSlots, kProcess),
    KV_STATE_KEEP(StatusPicture, kProcess),
    KV_STATE_KEEP(TalkBufferSource, kProcess),
    KV_STATE_KEEP(TextTable, kProcess),
    KV_STATE_KEEP(TileCount, kProcess),
    KV_STATE_KEEP(TileGraphics, kProcess),
    KV_STATE_KEEP(TilePalette, kProcess),
    KV_STATE_KEEP(TimerHook, kProcess),
    KV_STATE_KEEP(TimerId, kProcess),
    KV_STATE_KEEP(TimerPeriod, kProcess),
    KV_STATE_KEEP(TransitionPause, kProcess),
    KV_STATE_KEEP(ViewRect, kProcess),
    KV_STATE_KEEP(WindowRect, kProcess),
    KV_STATE_KEEP(WorkBuffer, kProcess),
};

}  // namespace

// The way to kRows from outside, as the unnamed namespace hides the array itself. The span owns
// nothing but points into a static array, so it stays valid for the whole run and may be copied.
// Its length comes from the array, so a new row joins the next reset with no count to change. A
// place in the saved table comes from the number given to Saved and not from the row's position:
// RndSeed stays at 13 and MyTeam at 33 if rows are moved, while two rows with one number would
// claim the same place.
const std::span<const StateField> kFields{kRows};

// Passes the rows of every mark, so start-up values go too: MainPath and PlayerName are left empty
// and Language 0 until they are read again. Not everything ends at zero: MyTeam, NumNodes, fSfxOn
// and fMusicOn become 1, SeqStep 3 and GTU 60. Globals with a keep row and no step, such as
// MapBuffer, Fonts and SpriteSlots, hold what they had, so nothing they refer to is released or
// made again by their rows. InternalClock is one of these, and a caller that wants it back at its
// start needs ResetStepClock as well.
void Reset() { ResetStateRows(kFields); }

}  // namespace platform_state
