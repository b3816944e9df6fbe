// The process's own exit path: one stack of exit handlers, run in reverse order of registration by
// ExitProgram. atexit and static destructors do no shutdown work.
#pragma once

namespace host {

using ExitHandler = void (*)();

// Registers a handler; handlers run last-registered first.
void AddExitHandler(ExitHandler handler);

// Runs the exit handlers (once) and ends the process with `code`. Called again while the handlers
// run (a fatal error during exit), it ends the process at once without re-running them.
[[noreturn]] void ExitProgram(int code);

// True once ExitProgram has started.
bool Exiting();

// How the process finally ends. The default flushes the standard streams and calls _Exit. Tests
// install one that throws ProcessEnded so that fatal paths can run inside a test.
using Terminator = void (*)(int code);
void SetTerminator(Terminator terminator);

struct ProcessEnded {
  int code;
};

// Forgets every handler and the exiting state (tests only).
void ResetExitState();

}  // namespace host
