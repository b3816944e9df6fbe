#include "host/events.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <thread>

#include "host/clock.h"
#include "host/host.h"
#include "host/screen.h"
#include "host/window.h"
#include "host/wakeup.h"
#include "host/window_internal.h"

namespace host {
namespace {

std::deque<Event> pending;

struct KeyName {
  SDL_Keycode sdl;
  Key key;
};

constexpr KeyName kKeys[] = {
    {SDLK_LSHIFT, Key::kShift},     {SDLK_RSHIFT, Key::kShift},
    {SDLK_LCTRL, Key::kCtrl},       {SDLK_RCTRL, Key::kCtrl},
    {SDLK_LALT, Key::kAlt},         {SDLK_RALT, Key::kAlt},
    {SDLK_PAGEUP, Key::kPageUp},    {SDLK_PAGEDOWN, Key::kPageDown},
    {SDLK_LEFT, Key::kLeft},        {SDLK_UP, Key::kUp},
    {SDLK_RIGHT, Key::kRight},      {SDLK_DOWN, Key::kDown},
    {SDLK_INSERT, Key::kInsert},    {SDLK_DELETE, Key::kDelete},
    {SDLK_TAB, Key::kTab},          {SDLK_RETURN, Key::kReturn},
    {SDLK_KP_ENTER, Key::kReturn},  {SDLK_BACKSPACE, Key::kBackspace},
    {SDLK_ESCAPE, Key::kEscape},
    {SDLK_F1, Key::kF1},   {SDLK_F2, Key::kF2},   {SDLK_F3, Key::kF3},   {SDLK_F4, Key::kF4},
    {SDLK_F5, Key::kF5},   {SDLK_F6, Key::kF6},   {SDLK_F7, Key::kF7},   {SDLK_F8, Key::kF8},
    {SDLK_F9, Key::kF9},   {SDLK_F10, Key::kF10}, {SDLK_F11, Key::kF11}, {SDLK_F12, Key::kF12},
};

Key Translate(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return LetterKey(static_cast<char>('A' + (sym - SDLK_a)));
  for (const KeyName& k : kKeys)
    if (k.sdl == sym) return k.key;
  return Key::kNone;
}

bool MouseButtonOf(Uint8 sdl, MouseButton& out) {
  if (sdl == SDL_BUTTON_LEFT) out = MouseButton::kLeft;
  else if (sdl == SDL_BUTTON_RIGHT) out = MouseButton::kRight;
  else return false;
  return true;
}

// The length of a UTF-8 sequence from its first byte, and the bits that byte carries; 0 for a
// byte that cannot start one.
int SequenceLength(unsigned char first, uint32_t& bits) {
  if (first < 0x80) {
    bits = first;
    return 1;
  }
  if ((first & 0xE0) == 0xC0) {
    bits = first & 0x1F;
    return 2;
  }
  if ((first & 0xF0) == 0xE0) {
    bits = first & 0x0F;
    return 3;
  }
  if ((first & 0xF8) == 0xF0) {
    bits = first & 0x07;
    return 4;
  }
  return 0;
}

// Splits UTF-8 text into characters; code points of 256 and above have no character code.
void QueueText(const char* text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    uint32_t cp;
    int length = SequenceLength(*s++, cp);
    bool ok = length > 0;
    // A broken sequence is dropped; the byte that broke it starts the next one.
    for (int i = 1; ok && i < length; ++i) {
      ok = (*s & 0xC0) == 0x80;
      if (ok) cp = (cp << 6) | (*s++ & 0x3F);
    }
    if (ok && cp >= 0x20 && cp < 0x100 && cp != 0x7F) {
      Event e;
      e.type = EventType::kChar;
      e.character = cp;
      pending.push_back(e);
    }
  }
}

// Turns one system event into at most a few of ours, queued in `pending`.
void Take(const SDL_Event& s) {
  Event e;
  switch (s.type) {
    case SDL_QUIT:
      e.type = EventType::kQuit;
      break;
    case SDL_WINDOWEVENT:
      switch (s.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (Options().keepRunningUnfocused) return;
          e.type = s.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? EventType::kActivate
                                                                  : EventType::kDeactivate;
          break;
        case SDL_WINDOWEVENT_MOVED:
          e.type = EventType::kMoved;
          e.x = s.window.data1;
          e.y = s.window.data2;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          RefreshScreen();
          return;
        default:
          return;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      e.type = s.type == SDL_KEYDOWN ? EventType::kKeyDown : EventType::kKeyUp;
      e.key = Translate(s.key.keysym.sym);
      e.repeat = s.key.repeat != 0;
      if (e.key == Key::kNone) return;
      break;
    case SDL_TEXTINPUT:
      QueueText(s.text.text);
      return;
    case SDL_MOUSEMOTION:
      e.type = EventType::kMouseMove;
      WindowToScreen(s.motion.x, s.motion.y, &e.x, &e.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!MouseButtonOf(s.button.button, e.button)) return;
      e.type = s.type == SDL_MOUSEBUTTONDOWN ? EventType::kButtonDown : EventType::kButtonUp;
      WindowToScreen(s.button.x, s.button.y, &e.x, &e.y);
      break;
    default:
      return;
  }
  pending.push_back(e);
}

Uint32 WindowId() { return MainWindow() ? SDL_GetWindowID(MainWindow()) : 0; }

bool Push(SDL_Event& e) { return MainWindow() && SDL_PushEvent(&e) == 1; }

// The drivers whose event wait sleeps in the system until an event comes; on the others (the
// dummy and offscreen ones) SDL's wait looks for events every millisecond.
bool DriverWaits() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  for (const char* name : {"x11", "wayland", "windows", "cocoa"})
    if (std::strcmp(driver, name) == 0) return true;
  return false;
}

// SDL's own marker of the end of a poll is no event of the user's.
int WakeOnEvent(void*, SDL_Event* e) {
  if (e->type != SDL_POLLSENTINEL) SignalWakeup(Wakeup::kEvent);
  return 0;
}

// Takes one waiting event into `pending`; false when none waits.
bool TakeWaiting() {
  SDL_Event s;
  if (!SDL_PollEvent(&s)) return false;
  Take(s);
  return true;
}

// Sleeps until an event comes, `milliseconds` pass or the clock has ticked `ticks` times (0: ticks
// do not end it). SDL's own wait, cut at that tick, where the driver sleeps in it; elsewhere a
// condition that the clock and every queued event signal.
void Wait(int milliseconds, int ticks) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  if (!OnMainThread() || !SDL_WasInit(SDL_INIT_EVENTS)) {
    std::this_thread::sleep_until(deadline);
    return;
  }
  if (!pending.empty()) return;
  const bool onTick = ticks > 0;
  const uint64_t start = TicksRun();
  // The ticks still to come; 0 once they have.
  auto ticksLeft = [&] {
    const uint64_t run = TicksRun() - start;
    return run >= static_cast<uint64_t>(ticks) ? 0 : ticks - static_cast<int>(run);
  };
  if (DriverWaits()) {
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      int wait = static_cast<int>(left.count());
      if (onTick) {
        const int due = ticksLeft();
        if (due == 0) return;
        const int next = MillisecondsToNextTick(due);
        if (next >= 0) wait = std::min(wait, std::max(next, 1));
      }
      if (wait <= 0) return;
      SDL_Event s;
      if (SDL_WaitEventTimeout(&s, wait)) {
        Take(s);
        // An event of the system's own that the game does not take does not end the wait.
        if (!pending.empty()) return;
        continue;
      }
      if (!onTick) return;
    }
  }
  // Stopping SDL's events forgets the watch: put it back each time, once.
  SDL_DelEventWatch(WakeOnEvent, nullptr);
  SDL_AddEventWatch(WakeOnEvent, nullptr);
  for (;;) {
    const WakeupCounts seen = CurrentWakeups();
    const int due = onTick ? ticksLeft() : 1;
    if (TakeWaiting() || due == 0 || Clock::now() >= deadline) return;
    WaitForWakeup(seen, onTick ? seen.ticks + static_cast<uint64_t>(due) : 0, deadline);
  }
}

}  // namespace

bool PollEvent(Event& event) {
  if (!OnMainThread()) return false;
  while (pending.empty()) {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_Event s;
    if (!SDL_PollEvent(&s)) return false;
    Take(s);
  }
  event = pending.front();
  pending.pop_front();
  return true;
}

void WaitForEvent(int milliseconds) { Wait(milliseconds, 0); }

void WaitForTickOrEvent(int milliseconds) { Wait(milliseconds, 1); }

void WaitForTicksOrEvent(int ticks, int milliseconds) { Wait(milliseconds, std::max(ticks, 1)); }

bool FeedKey(const char* keyName, bool down, bool repeat) {
  SDL_Keycode sym = SDL_GetKeyFromName(keyName);
  if (sym == SDLK_UNKNOWN) return false;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = WindowId();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  return Push(e);
}

void FeedText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = WindowId();
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  Push(e);
}

void FeedMouseMove(int windowX, int windowY) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = WindowId();
  e.motion.x = windowX;
  e.motion.y = windowY;
  Push(e);
}

void FeedMouseButton(MouseButton button, bool down, int windowX, int windowY) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = WindowId();
  e.button.button = button == MouseButton::kLeft ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = windowX;
  e.button.y = windowY;
  Push(e);
}

void FeedFocus(bool gained) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = WindowId();
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  Push(e);
}

}  // namespace host
