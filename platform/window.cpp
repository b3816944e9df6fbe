/*
 * Keeps the keyboard, mouse and focus state up to date from the window's events. PumpMessages
 * takes events off the queue and passes them to WindowProc, except a quit, which ends the program
 * at once. Keys go through kKeyTable, which decides the modifier flags set on a press and the
 * value left in LastKey. Losing the focus releases the display, and gaining it builds the display
 * again before the tick may resume.
 */
#include "platform/window.h"

#include <cstdio>
#include <cstring>

#include "host/exit.h"
#include "host/instance_lock.h"
#include "host/window.h"
#include "platform/display.h"
#include "platform/file_thread.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/window_internal.h"

int32_t AppActive = 1;
int32_t ClipInterrupted = 0;
int32_t LastKey = 0;
int32_t ShiftHeld = 0;
int32_t CtrlHeld = 0;
int32_t AltHeld = 0;
std::atomic<int32_t> RawMouseX{0};
std::atomic<int32_t> RawMouseY{0};
std::atomic<int32_t> RawMouseButtons{0};
std::atomic<uint8_t> RawLeftReleases{0};
std::atomic<uint8_t> RawRightReleases{0};
std::atomic<uint8_t> RawLeftPresses{0};
std::atomic<uint8_t> RawRightPresses{0};

void (*DisplaySwitched)() = nullptr;

namespace {

constexpr const char* kTitle = "Kestrav";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

const KeyRow* FindKey(host::Key key) {
  for (int i = 0; i < kKeyTableSize; ++i)
    if (kKeyTable[i].key == key) return &kKeyTable[i];
  return nullptr;
}

// The first of Shift and Ctrl that is held and has a code, else the base code.
uint16_t ChooseCode(uint16_t base, uint16_t shift, uint16_t ctrl) {
  if (ShiftHeld && shift) return shift;
  if (CtrlHeld && ctrl) return ctrl;
  return base;
}

void KeyDown(host::Key key, bool repeat) {
  const KeyRow* row = FindKey(key);
  if (!row) return;
  // Alt is read before the action runs, so the press of Alt itself still uses the columns without
  // Alt.
  bool system = AltHeld != 0;
  switch (system ? row->altAction : row->action) {
    case KeyAction::kNone: break;
    case KeyAction::kHoldShift: ShiftHeld = 1; break;
    case KeyAction::kHoldCtrl: CtrlHeld = 1; break;
    case KeyAction::kHoldAlt: AltHeld = 1; break;
    case KeyAction::kSwitchDisplay:
      // A held key repeats; the display switches once per press.
      if (!repeat) {
        gcSwitchMode();
        if (DisplaySwitched) DisplaySwitched();
        host::HideSystemCursor();
      }
      break;
  }
  uint16_t code = system ? ChooseCode(row->alt, row->altShift, row->altCtrl)
                         : ChooseCode(row->plain, row->shift, row->ctrl);
  if (code) LastKey = code;
  if (!system) {
    // A character replaces the code just stored, so a key with both leaves its character in
    // LastKey; a key with neither leaves the earlier value standing.
    uint8_t character = CtrlHeld ? row->ctrlCharacter : row->character;
    if (character) LastKey = character;
  }
}

void KeyUp(host::Key key) {
  if (key == host::Key::kShift) ShiftHeld = 0;
  else if (key == host::Key::kCtrl) CtrlHeld = 0;
  else if (key == host::Key::kAlt) AltHeld = 0;
}

void Deactivate() {
  AppActive = 0;
  // The timer's tick does nothing while this is set, so it is set before the display is released.
  DisplayLost = 1;
  gcRelease();
  host::ShowSystemCursor();
  StopTrack();
  // The key-up events may go to another window while the game is inactive, and a modifier would
  // then seem held after the return.
  AltHeld = ShiftHeld = CtrlHeld = 0;
  ClipInterrupted = 1;
}

void Activate() {
  AppActive = 1;
  host::HideSystemCursor();
  // A rebuild is due only when the display had been set up and was then lost. The buffers must
  // exist again before PresentFrame, and FullUpdate is set ahead of it.
  if (DisplayLost && gcInitialised()) {
    gcSetCooperativeLevel();
    gcSetDisplayMode();
    gcCreateBuffers();
    host::HideSystemCursor();
    FullUpdate = 1;
    PresentFrame();
    host::HideSystemCursor();
  }
  // Cleared last, so the tick stays idle until the buffers are back.
  DisplayLost = 0;
}

void Press(int bit, std::atomic<uint8_t>& counter, const host::Event& e) {
  // Position and button are stored before the count, so a reader on another thread that sees the
  // new count also finds the position of this press or a later one.
  RawMouseX = e.x;
  RawMouseY = e.y;
  RawMouseButtons |= bit;
  ++counter;
}

void Release(int bit, std::atomic<uint8_t>& counter) {
  ++counter;
  RawMouseButtons &= ~bit;
}

[[noreturn]] void EndOnQuit() {
  StopTimer();
  StopFileThread();
  host::ExitProgram(0);
}

}  // namespace

std::string CommandLineFromArguments(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

void ParseCommandLine(const char* commandLine) {
  fThreadedFileIO = 1;
  fFullScreen = 1;
  const char* p = commandLine ? commandLine : "";
  while (IsBlank(*p)) ++p;
  if (!*p) return;
  const char* end = p;
  while (*end && !IsBlank(*end)) ++end;
  // Only the first token is looked at: "-a b" reports -a. Both kinds end with code 1 and differ
  // only in the message.
  std::string token(p, end);
  if (token[0] == '-' || token[0] == '/')
    std::printf("Unrecognised option '%s'.\n", token.c_str());
  else
    std::printf("Parameter `%s' not  recognised.\n", token.c_str());
  host::ExitProgram(1);
}

int32_t CreateMainWindow() {
  // A lock that cannot be opened tells nothing; only a lock held elsewhere stops the start.
  if (host::TakeInstanceLock() == 0) return 0;
  ShiftHeld = CtrlHeld = 0;
  if (!host::CreateWindow(kTitle, 1024, 768)) return 0;
  gcSetWindowSize(800, 600, 16);
  if (!gcInit()) return 0;
  host::ShowWindow();
  host::HideSystemCursor();
  AppActive = 1;
  return 1;
}

void WindowProc(const host::Event& e) {
  using host::EventType;
  switch (e.type) {
    case EventType::kQuit: break;
    case EventType::kActivate: Activate(); break;
    case EventType::kDeactivate: Deactivate(); break;
    case EventType::kMoved: gcWindowMoved(e.x, e.y); break;
    case EventType::kKeyDown: KeyDown(e.key, e.repeat); break;
    case EventType::kKeyUp: KeyUp(e.key); break;
    case EventType::kChar:
      // With Alt or Ctrl held a key types no character of its own.
      if (!AltHeld && !CtrlHeld) LastKey = static_cast<int32_t>(e.character);
      break;
    case EventType::kMouseMove:
      RawMouseX = e.x;
      RawMouseY = e.y;
      break;
    case EventType::kButtonDown:
      // Any button other than the left counts as the right one.
      if (e.button == host::MouseButton::kLeft) Press(1, RawLeftPresses, e);
      else Press(2, RawRightPresses, e);
      break;
    case EventType::kButtonUp:
      if (e.button == host::MouseButton::kLeft) Release(1, RawLeftReleases);
      else Release(2, RawRightReleases);
      break;
  }
}

void PumpMessages() {
  for (;;) {
    host::Event e;
    while (host::PollEvent(e)) {
      if (e.type == host::EventType::kQuit) EndOnQuit();
      WindowProc(e);
    }
    // Tested only once the queue is empty, so a loss and return of the focus in one batch does not
    // wait. A wait that ends without an activation just leads to another poll.
    if (AppActive) return;
    // Only an event can make the game active again.
    host::WaitForEvent(1000);
  }
}
