// The captions and presses of the menu buttons.
#include "screens/menu_actions.h"

#include <cstdio>

#include "city/game_state.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "game/command_streams.h"
#include "game/network.h"
#include "platform/mouse.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "platform/timer.h"
#include "screens/menus.h"
#include "screens/modes.h"
#include "screens/popups.h"
#include "world/team_data.h"

// Supplies what each menu button prints and what a press on it does. MenuButton looks up the
// button's row, sets colour, font and text position, then calls the caption or the press. Captions
// print at that position, and some bring a stored setting back into range first. Presses change a
// setting or the mode stack, and their return value decides whether RunMenuScreen plays the click
// and repaints. Captions and presses meet only in the shared settings, so a caption shows a new
// value at the next repaint.
int32_t AttractCounter = 0;
int32_t DemoCount = 0;

namespace {

constexpr int32_t kMenuPopupStyle = 11;
constexpr int32_t kTextNotInDemo = 1064;
constexpr int32_t kTextPlayDemo = 1063;
constexpr int32_t kTextOn = 630, kTextOff = 631;
constexpr int32_t kTextDisplayAnimsFirst = 1008;
constexpr int32_t kConfirmSound = 78;
constexpr int32_t kSliderCaptionRise = 24;
constexpr int32_t kScrollSpeedMin = 1, kScrollSpeedMax = 5;
constexpr int32_t kDisplayAnimsMax = 2;

void Plain(int32_t textId) { PrintText(GetText(textId)); }

// Two texts one after the other, centred on the button.
void Centred(const MenuCaption& c, int32_t first, const char* second) {
  char line[256];
  std::snprintf(line, sizeof line, "%s%s", GetText(first), second);
  PrintCentred(line, c.centre);
}
void Switch(const MenuCaption& c, int32_t first, int32_t on) {
  char value[128];
  std::snprintf(value, sizeof value, "%s", GetText(on ? kTextOn : kTextOff));
  Centred(c, first, value);
}

// A value outside its range comes back in as a step past either end does.
int32_t Wrapped(int32_t v, int32_t low, int32_t high, int32_t belowLow) {
  // Scroll speed runs 1 to 5, so 6 becomes 1 and 0 becomes 5. DisplayAnims runs 0 to 2 and passes
  // 0 as belowLow, so 3 and -1 both become 0.
  if (v > high) return low;
  if (v < low) return belowLow;
  return v;
}

bool Confirmed(int32_t textId, int32_t team, int32_t sound) {
  return ConfirmPopup(kMenuPopupStyle, team, 0, textId, sound);
}

void ShowNotInDemo() {
  ShowPopupNow(kMenuPopupStyle, 0, 0, 0, 0, kTextNotInDemo, 0, 0, nullptr);
  // Ends the running menu's loops while the mode stack stays as it is.
  ModeChangeRequest = 1;
}

// The depth test ends the loop when the wanted mode is not on the stack.
void PopUntil(int32_t mode) {
  while (CurrentMode != mode && ModeDepth > 0) PopMode();
}

// Shared by the save caption and its press, so the button acts just when its caption is printed.
bool OneMachineSaved() { return NumNodes.load() < 2 && MissionStartSaved; }

}  // namespace

void MenuIdleTimer() {
  // Exactly 1200 idle ticks still wait; the sequence starts on a later tick. AttractCounter 0
  // gives the intro text, 1 the title, 2 the demo, and 3 starts over with the intro text.
  if (InternalClock - LastActivityTime <= kIdleTicks) return;
  ReturnToMode(kModeMainMenu);
  switch (AttractCounter % 3) {
    case 0: SetMode(kModeIntroText); break;
    case 1: SetMode(kModeShowTitle); break;
    default:
      LevelNo = kDemoLevel;
      DemoGame = 1;
      ++DemoCount;
      SetMode(kModeNetGame);
      break;
  }
  ++AttractCounter;
}

namespace menu_actions {

void LoadGame(const MenuCaption&) { Plain(613); }
void SaveGame(const MenuCaption&) {
  if (OneMachineSaved()) Plain(637);
}
void Campaign(const MenuCaption&) { Plain(614); }
void NewGame(const MenuCaption&) { Plain(kTextPlayDemo); }
void Network(const MenuCaption&) {
  if (NetAvailable) {
    Plain(616);
    return;
  }
  // Overrides the hover colour MenuButton has set, so this caption does not light up under the
  // pointer.
  TextColour = 16;
  Plain(617);
}
void Title(const MenuCaption&) { Plain(618); }
void Quit(const MenuCaption&) { Plain(619); }
void Abandon(const MenuCaption&) { Plain(620); }
void Restart(const MenuCaption&) {
  if (MissionStartSaved) Plain(621);
}
void Back(const MenuCaption&) { Plain(622); }
void AutoScroll(const MenuCaption& c) { Switch(c, 628, fAutoScroll); }
void UndesFlics(const MenuCaption& c) { Switch(c, 629, fUndesFlics); }
// Drawing also repairs the setting: an out-of-range speed is wrapped and stored before it is
// printed. The global needs its :: because this function hides it.
void ScrollSpeed(const MenuCaption& c) {
  ::ScrollSpeed = Wrapped(::ScrollSpeed, kScrollSpeedMin, kScrollSpeedMax, kScrollSpeedMax);
  char value[16];
  std::snprintf(value, sizeof value, "%d", static_cast<int>(::ScrollSpeed));
  Centred(c, 632, value);
}
void DisplayAnims(const MenuCaption& c) {
  ::DisplayAnims = Wrapped(::DisplayAnims, 0, kDisplayAnimsMax, 0);
  char value[128];
  // The wrap just above keeps the id within 1008 to 1010, one text for each setting.
  std::snprintf(value, sizeof value, "%s", GetText(kTextDisplayAnimsFirst + ::DisplayAnims));
  Centred(c, 1007, value);
}
void PauseWait(const MenuCaption& c) { Switch(c, 633, fPauseWait); }
void MusicSlider(const MenuCaption& c) {
  // The print position is the button's own, so the caption has to be moved up by 24 to stand clear
  // of the slider.
  SetTextPos(TextX, TextY - kSliderCaptionRise);
  PrintCentred(GetText(635), c.centre);
  SetSliderValue(c.button, -MusicVolume);
}
// Prints nothing. The caption slot is used because it is called on each drawing pass, without a
// press.
void IdleTimer(const MenuCaption&) { MenuIdleTimer(); }

// The 0 keeps the runner from playing its click; NotInDemo shows the same popup and returns 1.
int32_t NotInDemoQuietly(Button*, int32_t) {
  ShowNotInDemo();
  return 0;
}
int32_t NotInDemo(Button*, int32_t) {
  ShowNotInDemo();
  return 1;
}
int32_t ToSaveGame(Button*, int32_t) {
  if (!OneMachineSaved()) return 0;
  SetMode(kModeSaveGame);
  return 1;
}
int32_t StartNewGame(Button*, int32_t) {
  LevelNo = 0;
  // The idle timer's demo enters the same mode with DemoGame set, so a real game has to clear it.
  DemoGame = 0;
  SetMode(kModeNetGame);
  return 1;
}
int32_t ToTitle(Button*, int32_t) {
  SetMode(kModeShowTitle);
  return 1;
}
int32_t AskQuit(Button*, int32_t) {
  // The runner's own click comes only after this function returns, when the popup has already been
  // answered.
  PlayClickSfx();
  if (Confirmed(323, 0, 0))
    PopMode();
  else
    ModeChangeRequest = 1;
  return 1;
}
// A yes unwinds the stack to kModeExitGame; a no leaves the stack alone and only ends the menu's
// loops.
int32_t AskAbandon(Button*, int32_t) {
  if (Confirmed(321, MyTeam, kConfirmSound))
    PopUntil(kModeExitGame);
  else
    ModeChangeRequest = 1;
  return 1;
}
int32_t AskRestart(Button*, int32_t) {
  if (!MissionStartSaved) return 0;
  if (Confirmed(322, MyTeam, kConfirmSound)) {
    // Clears the stack through kModeEndGame, then sets the three modes in reverse of the order
    // they unwind in: kModeExitGame is set last and so is current first, with kModeAutoLoad
    // underneath. Changing the order changes what runs first.
    PopUntil(kModeEndGame);
    PopMode();
    SetMode(kModeAutoLoad);
    SetMode(kModeEndGame);
    SetMode(kModeExitGame);
  } else {
    ModeChangeRequest = 1;
  }
  return 1;
}
int32_t GoBack(Button*, int32_t) {
  PopMode();
  return 1;
}
int32_t SwitchAutoScroll(Button*, int32_t) {
  fAutoScroll = !fAutoScroll;
  return 1;
}
int32_t SwitchUndesFlics(Button*, int32_t) {
  fUndesFlics = !fUndesFlics;
  return 1;
}
int32_t StepScrollSpeed(Button*, int32_t event) {
  // Wrapping the stored value first means one step can pass an end by at most one. A left press at
  // 5 gives 6 and then 1; a right press at 1 gives 0 and then 5.
  int32_t v = Wrapped(::ScrollSpeed, kScrollSpeedMin, kScrollSpeedMax, kScrollSpeedMax);
  v += (event & kEventLeft) ? 1 : -1;
  ::ScrollSpeed = Wrapped(v, kScrollSpeedMin, kScrollSpeedMax, kScrollSpeedMax);
  return 1;
}
// The event is ignored, so either mouse button steps forward: 0, 1, 2, then 0 again.
int32_t StepDisplayAnims(Button*, int32_t) {
  ::DisplayAnims = Wrapped(Wrapped(::DisplayAnims, 0, kDisplayAnimsMax, 0) + 1, 0, kDisplayAnimsMax, 0);
  return 1;
}
int32_t SwitchPauseWait(Button*, int32_t) {
  fPauseWait = !fPauseWait;
  return 1;
}
int32_t FollowSlider(Button* b, int32_t) {
  // With the pointer on the slider, its position sets the slider and the volume is read back from
  // the button. Otherwise the slider is put back to the stored volume, which is passed negated,
  // unlike a pointer position.
  if (Mouse && Mouse->overButton == b) {
    SetSliderValue(b, Mouse->overX);
    MusicVolume = b->sliderValue;
    MusicLevel = MusicVolume;
  } else {
    SetSliderValue(b, -MusicVolume);
  }
  return 1;
}

}  // namespace menu_actions
