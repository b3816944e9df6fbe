/*
 * Sets up the host, reads the command line, opens the window and starts the file thread before
 * running the test picture.
 */
#include "platform/startup.h"

#include <string>

#include "host/host.h"
#include "platform/file_thread.h"
#include "platform/test_picture.h"
#include "platform/window.h"

int GameMain(int argc, char** argv) {
  host::ConfigureHost(host::DesktopOptions());
  std::string line = CommandLineFromArguments(argc, argv);
  ParseCommandLine(line.c_str());
  // Failure ends here with exit code 1, before the file thread has started, so there is no thread
  // to stop.
  if (!CreateMainWindow()) return 1;
  StartFileThread();
  RunTestPicture();
}
