// The menu runner of every full-screen menu and scene, and the front end's input routines.
#include <cstdint>

#include "game/step_clock.h"
#include "platform/clips.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/keyboard.h"
#include "platform/mode_trace.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/hotkeys.h"
#include "screens/menu_buttons.h"
#include "screens/menus.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "world/step_counters.h"

// Runs a menu as two nested loops. The outer one paints the background when asked and draws the
// buttons; the inner one takes input, calls the frame callback and displays frames until something
// needs drawing again. A press that counts or a clip that ends forces a full repaint, while a
// hover change only redraws the captions. The input routines beside it empty or poll the same key
// queue and mouse counters.
int32_t InputNotBefore = 0;
int32_t MenuScreenStart = 0;

namespace {

constexpr int32_t kScreenTimeoutTicks = 60;
constexpr int32_t kHoverColour = 48, kCaptionColour = 16;
constexpr int32_t kMenuSeedRange = 65535;
constexpr int32_t kFrontEndFunction = 10;

// Draws every button the runner draws; the button under the pointer in the hover colour.
void DrawMenuButtons(int32_t drawBox, Font* font) {
  // Without a mouse object this is null, and all captions take the plain colour.
  Button* over = Mouse ? Mouse->overButton : nullptr;
  for (Button* b = FirstButton(Mouse); b; b = NextButton(b)) {
    if (b->flags & kMenuNotDrawn) continue;
    AddUpdateRegn(b->x, b->y, b->width, b->height);
    MenuButton(b->id, b == over ? kHoverColour : kCaptionColour, drawBox, font);
  }
}

// Needed in each frame because MenuButton acts on presses only; this keeps the volume following
// the pointer while the left button stays down.
void FollowHeldSlider() {
  Button* b = Mouse ? Mouse->overButton : nullptr;
  if (!b || !(b->flags & kButtonSlider) || !LeftDown) return;
  SetSliderValue(b, Mouse->overX);
  MusicVolume = b->sliderValue;
  MusicLevel = MusicVolume;
}

}  // namespace

void RunMenuScreen(Button* list, const char* dir, const char* stem, Font* font,
                   MenuCallback callback) {
  BackgroundPic = stem ? LoadFile(dir, stem, LoadBuffer, kLoadBufferDataSize) : nullptr;
  DetachAllButtonLists(Mouse);
  InitButtonList(list);
  if (Mouse) {
    Mouse->shapeFrame = nullptr;
    Mouse->overlayFrame = nullptr;
  }
  EmptyRestoreList();
  StopSpool();
  if (callback) callback(0);
  // When the first callback has a clip starting, background and buttons are held back until the
  // clip is over.
  bool redraw = !(callback && ClipStarting);

  // A request left over from before would end the loop without a single frame.
  ModeChangeRequest = 0;
  MenuScreenStart = InternalClock;
  CopyWorkToMap(0, 0, kScreenWidth, kScreenHeight);

  while (!ModeChangeRequest) {
    // Taken before redraw is cleared. Boxes are drawn only over a fresh background; a pass caused
    // by hovering leaves them as they are.
    const int32_t drawBox = redraw ? 1 : 0;
    if (redraw) {
      if (BackgroundPic) {
        StartFlc(static_cast<uint8_t*>(BackgroundPic), 0, 0, 0, -1, nullptr);
        FullUpdate = 1;
      }
      if (Button* slider = FindButtonIn(kMusicSliderButton, list)) SetSliderValue(slider, -MusicVolume);
      redraw = false;
    }
    if (CurrentMode == kModeMainMenu) SyncRandom(kMenuSeedRange);
    if (!(callback && ClipStarting)) DrawMenuButtons(drawBox, font);
    Button* hover = Mouse ? Mouse->overButton : nullptr;
    StartScreen();

    while (!ModeChangeRequest) {
      const int32_t event = HandleGameEvent(CheckMouse(KeyHotkeys(0)));
      // The event path of MenuButton draws nothing, so colour, box and font are dummies here.
      if (event && !(event & kEventSwitchedOn) && event > kNoButtonId &&
          MenuButton(event, 0, 0, nullptr)) {
        PlayClickSfx();
        redraw = true;
        break;
      }
      FollowHeldSlider();
      if (callback) {
        const bool starting = ClipStarting != 0;
        callback(1);
        // The clip ended during this callback, so the screen it covered has to be painted in full.
        if (starting && !ClipStarting) {
          redraw = true;
          break;
        }
      }
      if (CurrFunction == kFrontEndFunction)
        RefreshScreen();
      else
        SyncStep(0);
      TraceModeWaiting();
      Display();
      if (CheckScreenExit(nullptr, kScreenTimeoutTicks)) break;
      // Leaves redraw false, so the next pass only gives the old and new button their colours.
      if ((Mouse ? Mouse->overButton : nullptr) != hover) break;
    }
  }

  // The request has served to end this menu and is cleared before the last callback runs.
  ModeChangeRequest = 0;
  if (callback) callback(-1);
  DetachButtonList(Mouse, list);
  HoverButton = nullptr;
  ShownPointerSprite = -1;
}

void ClearMouseClicks() {
  GamePaused.store(0);
  if (!Mouse) return;
  Mouse->overlayFrame = nullptr;
  // The mouse is read first so that clicks it brings in are thrown away with the older ones.
  ReadMouse(Mouse);
  for (int32_t button = 0; button < 2; ++button) {
    GetButtonRelease(Mouse, button);
    GetButtonPress(Mouse, button);
  }
}

// Keys are emptied even when there is no mouse object.
void FlushInput() {
  while (TakeKey()) {
  }
  if (!Mouse) return;
  for (int32_t button = 0; button < 2; ++button) {
    GetButtonPress(Mouse, button);
    GetButtonRelease(Mouse, button);
  }
}

int32_t AnyInputOrTimeout() {
  // Input that comes too early is still taken, so it is lost and not answered later. With no input
  // the result is 0 however late the clock is.
  int32_t input = TakeKey();
  if (!input && Mouse) input = GetButtonPress(Mouse, 0).count;
  if (!input && Mouse) input = GetButtonPress(Mouse, 1).count;
  if (!input) return 0;
  return InternalClock >= InputNotBefore ? 1 : 0;
}
