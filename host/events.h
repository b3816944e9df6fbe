// The main window's events in the game's own terms. Only the main thread takes events.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// The keys the game tells apart; every other key is kNone.
enum class Key : uint8_t {
  kNone, kShift, kCtrl, kAlt,
  kPageUp, kPageDown, kLeft, kUp, kRight, kDown, kInsert, kDelete,
  kTab, kReturn, kBackspace, kEscape,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
};
constexpr int kKeyCount = static_cast<int>(Key::kZ) + 1;

constexpr Key LetterKey(char upper) {
  return static_cast<Key>(static_cast<int>(Key::kA) + (upper - 'A'));
}

enum class EventType : uint8_t {
  kQuit,        // the program is asked to end
  kActivate,    // the window gained the focus
  kDeactivate,  // the window lost the focus
  kMoved,       // x, y: the window's new position
  kKeyDown,     // key, repeat
  kKeyUp,       // key
  kChar,        // character: a typed character (code points below 256 only)
  kMouseMove,   // x, y in screen pixels
  kButtonDown,  // button, x, y
  kButtonUp,    // button, x, y
};

enum class MouseButton : uint8_t { kLeft, kRight };

struct Event {
  EventType type = EventType::kQuit;
  Key key = Key::kNone;
  bool repeat = false;
  MouseButton button = MouseButton::kLeft;
  int32_t x = 0, y = 0;
  uint32_t character = 0;
};

// Takes the next event; false when none is waiting. Events the game does not use are dropped, and
// the host redraws the window itself when it is uncovered or resized.
bool PollEvent(Event& event);
// Yields the processor until an event arrives or `milliseconds` pass.
void WaitForEvent(int milliseconds);
// The same, and also woken by the next tick of the real-time clock.
void WaitForTickOrEvent(int milliseconds);
// The same, woken by the `ticks`-th tick from now (1: the next) and by none before it.
void WaitForTicksOrEvent(int ticks, int milliseconds);

// Puts system events into the queue as if they came from the user (tests and the headless
// runner); key names are the system's ("Page Up", "Left Alt", "F11", "C"). False for an unknown
// name or without a window.
bool FeedKey(const char* keyName, bool down, bool repeat = false);
void FeedText(const char* utf8);
void FeedMouseMove(int windowX, int windowY);
void FeedMouseButton(MouseButton button, bool down, int windowX, int windowY);
void FeedFocus(bool gained);

// Input for a watched run on a driver that takes none from outside (the dummy one). The
// traceInput option lists entries "<trace line>=<input>" split by ';', and each entry's input is
// fed once, the first time the mode trace writes its line: "key <key name>" (pressed, typing its
// character when it is a letter or digit, and released) or "click <x> <y>" (the pointer moved to
// that point of the window, then a left click). Entries it cannot read are ignored.
void FeedInputForTrace(const std::string& line);
// Every bound entry may be fed again (the host is configured afresh).
void ForgetFedTraceInput();

}  // namespace host
