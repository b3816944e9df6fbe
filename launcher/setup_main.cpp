#include <string>

#include "launcher/setup.h"

// The arguments, joined by blanks, are the launcher's command line.
int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  return launcher::SetupMain(launcher::DesktopSystem(), commandLine);
}
