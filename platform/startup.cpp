#include "platform/startup.h"

#include <cstdio>

#include "host/exit.h"

int GameMain(int, char**) {
  std::printf("Exiting OK.\n");
  host::ExitProgram(0);
}
