// The keyboard of every frame loop: speed, pause, sound, screenshots, Esc, Tab and Enter, the
// colour keys and the group keys; the arrows and Alt of the map.
#include "screens/hotkeys.h"

#include "city/level_tables.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "game/screen_requests.h"
#include "platform/display.h"
#include "platform/game_globals.h"
#include "platform/keyboard.h"
#include "platform/palettes.h"
#include "platform/screenshot.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "screens/buttons.h"
#include "screens/character_walk.h"
#include "screens/control_panel.h"
#include "screens/game_events.h"
#include "screens/groups.h"
#include "screens/map_click.h"
#include "screens/modes.h"
#include "screens/popups.h"
#include "screens/scrolling.h"
#include "world/objects.h"
#include "world/selection.h"
#include "world/step_counters.h"

// KeyHotkeys takes one waiting key and tries the group keys, then its own switch; a key it does
// not use is returned to the caller. Speed and pause go out through the command stream, while
// sound, palette and screen changes act directly. KeyArrows works on a key passed in, scrolling
// the map or widening the selection to whole chains of workers.
int32_t PaletteTweakIndex = 0;

namespace {

constexpr int32_t kWorldRadarButton = 542;
constexpr int32_t kHomebaseButton = 541;
constexpr int32_t kConfirmSound = 78;

struct ColourField {
  int32_t shift, bits;
};

// The red, green and blue fields of the two pixel layouts (1: 5-5-5, 2: 5-6-5).
constexpr ColourField kFields[2][3] = {{{10, 5}, {5, 5}, {0, 5}}, {{11, 5}, {5, 6}, {0, 5}}};

void TweakColour(int32_t channel, int32_t step) {
  // Both the pixel layout and the tables are checked because kFields has rows for formats 1 and 2
  // alone and the entry is changed in place.
  if ((PixelFormat != 1 && PixelFormat != 2) || !PaletteTables) return;
  const ColourField f = kFields[PixelFormat - 1][channel];
  uint16_t& entry = PaletteTable(0)[PaletteTweakIndex];
  const int32_t mask = (1 << f.bits) - 1;
  // The mask makes the value wrap instead of spilling into the next colour: in a 5-bit field 31 +
  // 1 becomes 0, and 0 - 1 becomes 31.
  const int32_t value = (((entry >> f.shift) & mask) + step) & mask;
  entry = static_cast<uint16_t>((entry & ~(mask << f.shift)) | (value << f.shift));
}

// Tab and Enter: a click on the screen button, or the release that switches it off.
void ScreenButtonKey(int32_t id) {
  const Button* b = FindButton(id);
  if (!b) return;
  HandleGameEvent((b->selected ? 0x0A000000 : 0x0E000000) | id);
}

// GameSpeed is not touched here; the wanted speed travels as the word after the command code, so
// the two must be put in this order.
void SendSpeed(int32_t speed) {
  PutCommandWord(Cmd::AdjustSpeed);
  PutCommandWord(static_cast<uint16_t>(speed));
  SendCommands();
}

void LeaveMap() {
  ScreenLeave = 1;
  MapDirty = 1;
  PopMode();
}

// Returns 27 only for a pop-up, whose loop then handles the key itself. While the game is paused
// Esc is swallowed, in a pop-up too.
int32_t Escape(int32_t inPopup) {
  if (GamePaused) return 0;
  if (inPopup) return 27;
  if (CurrentMode == kModeScrollMap) {
    // A demo game leaves the map without asking.
    if (DemoGame || ConfirmPopup(10, MyTeam, 0, 320, kConfirmSound)) LeaveMap();
  } else if (CurrentMode == kModeMainMenu) {
    ModeChangeRequest = 1;
    if (ConfirmPopup(11, -1, 0, 323, 0)) PopMode();
  } else {
    PopMode();
  }
  return 0;
}

// The function keys of the groups: the group number and the call, 0 when the key is none of them.
bool GroupKey(int32_t k) {
  struct Range {
    int32_t first, count, base;
    void (*call)(int32_t);
    int32_t add;
  };
  static constexpr Range kRanges[] = {
      {0x13B, 10, 1, SelectGroup, 0},   {0x185, 2, 11, SelectGroup, 0},
      {0x154, 10, 1, SelectGroup, 0x80}, {0x187, 2, 11, SelectGroup, 0x80},
      {0x15E, 10, 1, AssignGroup, 0},   {0x189, 2, 11, AssignGroup, 0},
  };
  for (const Range& r : kRanges)
    if (k >= r.first && k < r.first + r.count) {
      // Key 0x13D selects group 1 + 2 = 3, and 0x186 selects group 12. In the second pair of
      // ranges 0x80 is added to the number, so 0x154 passes 129.
      r.call(r.base + k - r.first + r.add);
      return true;
    }
  return false;
}

}  // namespace

int32_t KeyHotkeys(int32_t inPopup) {
  const int32_t k = TakeKey();
  // Any key counts as activity, including one that turns out to be no hotkey.
  if (k != 0) LastActivityTime = InternalClock;
  if (GroupKey(k)) return 0;
  switch (k) {
    case 9: ScreenButtonKey(kWorldRadarButton); return 0;
    case 13:
      // In a pop-up Enter goes back to its loop instead of pressing the button behind it.
      if (inPopup) return k;
      ScreenButtonKey(kHomebaseButton);
      return 0;
    case 27: return Escape(inPopup);
    case '+': case '=': case 0x149:
      if (GameSpeed < 16) {
        PlayClickSfx();
        // Raising the speed doubles it, 1, 2, 4, 8, 16, and stops there; the minus key below goes
        // straight back to 1 from any speed.
        SendSpeed(2 * GameSpeed);
      }
      return 0;
    case '-': case '_': case 0x151:
      if (GameSpeed > 1) {
        PlayClickSfx();
        SendSpeed(1);
      }
      return 0;
    case 'r': TweakColour(0, 1); return 0;
    case 'R': TweakColour(0, -1); return 0;
    case 'g': TweakColour(1, 1); return 0;
    case 'G': TweakColour(1, -1); return 0;
    case 'b': TweakColour(2, 1); return 0;
    case 'B': TweakColour(2, -1); return 0;
    case 'T':
      ProtoOppn.teamno = (ProtoOppn.teamno + 1) % 5;
      // The two fields are kept equal as the team steps through 0 to 4 and round again.
      ProtoOppn.teamremap = ProtoOppn.teamno;
      PlayClickSfx();
      return 0;
    case 'M': PlayClickSfx(); return 0;
    case 'p':
      if (MapRuns) {
        PutCommandWord(Cmd::MainPause);
        SendCommands();
      }
      return 0;
    case 't':
      if (fGameActive && MusicLevel > 1) {
        ++MusicCounter;
        PlayMusic(nullptr, 1);
      }
      return 0;
    case 0x16A: ScreenshotView(); return 0;
    case 0x16C: Screenshot(); return 0;
    case 0x171: fSfxOn = !fSfxOn; PlayClickSfx(); return 0;
    case 0x18B:
      fMusicOn = !fMusicOn;
      PlayClickSfx();
      if (fGameActive) PlayMusic(nullptr, 1);
      return 0;
    // These keys are swallowed: returning 0 keeps the caller from acting on them.
    case 'c': case 0x153: case 0x18C: case 0x114: case 0x12E: return 0;
    default: return k;
  }
}

int32_t KeyArrows(int32_t k) {
  static constexpr int32_t kArrows[][2] = {{0x148, 514}, {0x14D, 516}, {0x150, 518}, {0x14B, 520}};
  for (const auto& a : kArrows)
    if (k == a[0]) {
      ScrollStep(a[1]);
      MapDirty = 1;
      return 0;
    }
  if (k != 0x1F7) return k;
  if (!MapRuns) return 0;
  bool added = false;
  charwalk::ForEachCharacter([&](OPPN* p) {
    // Each selected character of MyTeam that has a leader brings in that leader and everyone
    // chained to it by worker links.
    if (!p->sqf_selected || p->teamno != MyTeam || !p->leader.get()) return;
    uint32_t guard = 0;
    // The guard ends the walk after kOppnSlots steps, so a chain that loops back on itself cannot
    // hang the game.
    for (OPPN* m = p->leader.get(); m && guard < kOppnSlots; m = m->worker.get(), ++guard) {
      if (NumSelected >= kMaxSelected) break;
      if (m->sqf_selected) continue;
      SelectOppn(m);
      added = true;
    }
  });
  // The panel is refreshed once, after all chains are done, and not at all if nobody was added.
  if (added) RefreshControlPanel();
  return 0;
}
