// The program's contact with the desktop: the command-line check, the one main window, the window
// procedure that turns the window's events into the raw keyboard and mouse state the input layer
// reads, and the message pump every frame loop calls. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "host/events.h"

// 1 while the game has the focus (from the start: a new window gets it).
extern int32_t AppActive;
// Set on every loss of the focus; a modal clip clears it when it starts and ends when it is set.
extern int32_t ClipInterrupted;
// The last key: a character code, or 0x100 plus the keyboard's extended code; 0 none. The input
// layer reads and clears it.
extern int32_t LastKey;
extern int32_t ShiftHeld, CtrlHeld, AltHeld;

// The raw mouse: position in screen pixels, button bits (bit 0 left, bit 1 right), and four
// counters that only count up, wrapping at 256.
extern std::atomic<int32_t> RawMouseX, RawMouseY, RawMouseButtons;
extern std::atomic<uint8_t> RawLeftReleases, RawRightReleases, RawLeftPresses, RawRightPresses;

// The command line as one text: the arguments after the program's name, joined by blanks.
std::string CommandLineFromArguments(int argc, char** argv);
// Sets the start-up switches. The game takes no arguments: the first token ends the program with
// code 1 after a message on the standard output.
void ParseCommandLine(const char* commandLine);

// Creates the main window and the display on it: 1, or 0 when the game runs already or the window
// or the display cannot be set up.
int32_t CreateMainWindow();

// Handles one event of the main window.
void WindowProc(const host::Event& event);

// Handles every waiting event; ends the program (code 0) when it is asked to end. While the game
// is inactive it keeps waiting for events and returns only once it is active again.
void PumpMessages();

// Called after Alt+Enter switched the display: a hook that app/ installs (the current screen's
// frame loop ends).
extern void (*DisplaySwitched)();
