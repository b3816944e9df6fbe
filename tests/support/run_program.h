// Test support: runs one of the built programs as a child process with extra environment
// settings, in a given folder, and captures its standard output.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace testsupport {

struct ProgramRun {
  int exitCode = -1;  // -1 when it did not end by itself (killed after the time-out)
  std::string output;
  std::string errors;  // its standard error, when kept
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts `args` (args[0] the program's path) in `folder` with `env` added to this environment;
// its standard output goes to a pipe whose reading end is returned in `outputFd`, and so does its
// standard error when `errorFd` is given.
pid_t SpawnProgram(const std::vector<std::string>& args, const Environment& env,
                   const std::string& folder, int* outputFd, int* errorFd = nullptr);

// Runs a program to its end, killing it after `timeoutSeconds`; with `keepErrors` its standard
// error is kept too instead of going to this program's.
ProgramRun RunProgram(const std::vector<std::string>& args, const Environment& env,
                      const std::string& folder, int timeoutSeconds = 60, bool keepErrors = false);

// Waits for a spawned program; returns its exit code, or -1 when it was killed or the wait timed
// out (it is then killed).
int WaitProgram(pid_t pid, int timeoutSeconds);

// Reads what is left in a pipe until it closes.
std::string ReadAll(int fd);

// Polls `condition` until it holds; false when `seconds` pass first.
bool WaitUntil(const std::function<bool()>& condition, int seconds);

// Kills and reaps a child that a failed test leaves running.
struct ChildGuard {
  pid_t pid = -1;
  ~ChildGuard();
};

// Starts a virtual X display (Xvfb) for a test and ends it with the test.
class VirtualDisplay {
 public:
  ~VirtualDisplay();
  // The display's name (":N"), or "" when no X server can be started here (no Xvfb or xdotool).
  const std::string& Start();
  const std::string& name() const { return name_; }
  // Ends the server as a server is ended (its socket and lock removed); the display is gone.
  void Stop();
  // Waits for a window whose title is `title` exactly; its id, or "" when none appeared.
  std::string FindWindow(const std::string& title, int seconds) const;

 private:
  pid_t server_ = -1;
  std::string name_;
};

}  // namespace testsupport
