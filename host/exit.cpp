/*
 * Ends the process: runs the registered handlers, newest first, flushes the output streams, then
 * calls the terminator if one is set, or else _Exit, which skips static destructors and atexit
 * functions.
 */
#include "host/exit.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace host {
namespace {

std::vector<ExitHandler>& Handlers() {
  static std::vector<ExitHandler> handlers;
  return handlers;
}

bool exiting = false;
Terminator terminator = nullptr;

[[noreturn]] void End(int code) {
  std::fflush(nullptr);
  if (terminator) terminator(code);
  std::_Exit(code);
}

}  // namespace

void AddExitHandler(ExitHandler handler) { Handlers().push_back(handler); }

bool Exiting() { return exiting; }

void ExitProgram(int code) {
  // A handler that calls this again ends the process at once, leaving the remaining handlers
  // unrun.
  if (exiting) End(code);
  exiting = true;
  auto& handlers = Handlers();
  while (!handlers.empty()) {
    ExitHandler h = handlers.back();
    handlers.pop_back();
    h();
  }
  End(code);
}

void SetTerminator(Terminator t) { terminator = t; }

void ResetExitState() {
  Handlers().clear();
  exiting = false;
}

}  // namespace host
