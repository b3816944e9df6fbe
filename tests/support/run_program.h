// Test support: runs one of the built programs as a child process with extra environment
// settings, in a given folder, and captures its standard output.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace testsupport {

struct ProgramRun {
  int exitCode = -1;  // -1 when it did not end by itself (killed after the time-out)
  std::string output;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts `args` (args[0] the program's path) in `folder` with `env` added to this environment;
// its standard output goes to a pipe whose reading end is returned in `outputFd`.
pid_t SpawnProgram(const std::vector<std::string>& args, const Environment& env,
                   const std::string& folder, int* outputFd);

// Runs a program to its end, killing it after `timeoutSeconds`.
ProgramRun RunProgram(const std::vector<std::string>& args, const Environment& env,
                      const std::string& folder, int timeoutSeconds = 60);

// Waits for a spawned program; returns its exit code, or -1 when it was killed or the wait timed
// out (it is then killed).
int WaitProgram(pid_t pid, int timeoutSeconds);

// Reads what is left in a pipe until it closes.
std::string ReadAll(int fd);

}  // namespace testsupport
