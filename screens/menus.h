// The full-screen front end: the menu runner that every full-screen menu and scene runs through,
// the menu buttons, and the front end's globals. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>

#include "world/step_counters.h"  // MenuPause

struct Button;
struct Font;

// Idle time-outs of the main menu so far; modulo 3 it picks what the next one shows.
extern int32_t AttractCounter;
// Demo games started by the idle timer.
extern int32_t DemoCount;
// InternalClock before which AnyInputOrTimeout lets input go unanswered.
extern int32_t InputNotBefore;
// InternalClock when the running menu screen started; its frame callback reveals against it.
extern int32_t MenuScreenStart;

// Ticks the main menu waits without input before its idle sequence.
constexpr int32_t kIdleTicks = 1200;

// A frame callback: 0 before the first frame, 1 in every frame, -1 after the last.
using MenuCallback = void (*)(int32_t phase);

// Runs a full-screen menu until a mode change is requested: the background (a stem of `dir`, or
// none), the button list, the caption font (none: the default) and the frame callback (or none).
void RunMenuScreen(Button* list, const char* dir, const char* stem, Font* font,
                   MenuCallback callback);

// A plain id draws the button's caption; an event word (an id with press bits) carries out its
// action. Nonzero when it drew or acted, 0 when no attached button has the id or the press does
// not count (no click sound).
int32_t MenuButton(int32_t idOrEvent, int32_t colour, int32_t drawBox, Font* font);

// Forgets pending presses and releases and ends this machine's pause.
void ClearMouseClicks();
// 1 when a key or a mouse button was pressed and InternalClock has reached InputNotBefore.
int32_t AnyInputOrTimeout();
// Takes every pending key and the press and release counts of both mouse buttons.
void FlushInput();

// The menus' button lists.
namespace menu_lists {
extern Button MainMenu[];
extern Button MainMenuTutorial[];
extern Button Options[];
extern Button InGameOptions[];
extern Button Continue[];
extern Button ContinueEndGame[];
}  // namespace menu_lists
// Every list above, ended by nullptr: for the data-set builder's checks.
extern Button* const AllMenuLists[];

// Menu button ids that other screens name.
constexpr int32_t kMusicSliderButton = 761;
constexpr int32_t kContinueButton = 754;
