/*
 * Runs child processes for tests on plain POSIX calls. RunProgram ties the pieces together:
 * SpawnProgram starts the child, a thread for each stream drains its pipe through ReadAll, and
 * WaitProgram polls for the end or kills the child at the deadline. VirtualDisplay keeps its
 * server's process id from Start until Stop, and FindWindow searches the display whose name Start
 * stored. A descriptor handed out by SpawnProgram belongs to the caller, and ReadAll closes the
 * one it reads.
 */
#include "tests/support/run_program.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

pid_t SpawnProgram(const std::vector<std::string>& args, const Environment& env,
                   const std::string& folder, int* outputFd, int* errorFd) {
  int pipeFds[2];
  int errorFds[2] = {-1, -1};
  if (::pipe(pipeFds) != 0) return -1;
  if (errorFd && ::pipe(errorFds) != 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return -1;
  }
  // Both processes hold both pipe ends after the fork. The parent closes its writing ends below,
  // since a reader sees end of file only once every writing end is closed.
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipeFds[1], 1);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    if (errorFd) {
      ::dup2(errorFds[1], 2);
      ::close(errorFds[0]);
      ::close(errorFds[1]);
    }
    // Changing folder before the exec means a relative args[0] is looked up from `folder`. Code
    // 127 reports a failed chdir or exec.
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  if (outputFd) *outputFd = pipeFds[0];
  else ::close(pipeFds[0]);
  if (errorFd) {
    ::close(errorFds[1]);
    *errorFd = errorFds[0];
  }
  return pid;
}

int WaitProgram(pid_t pid, int timeoutSeconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  for (;;) {
    // With WNOHANG the result is 0 while the child still runs, which leads on to the deadline
    // check.
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A child ended by a signal has no exit code, so it gives -1 just as a time-out does.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(int fd) {
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  ::close(fd);
  return out;
}

bool WaitUntil(const std::function<bool()>& condition, int seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

ChildGuard::~ChildGuard() {
  // Only a result of 0 means a child still running; one already reaped gives -1, so its old
  // process id is never signalled.
  if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
}

VirtualDisplay::~VirtualDisplay() { Stop(); }

void VirtualDisplay::Stop() {
  if (server_ > 0) {
    ::kill(server_, SIGTERM);
    WaitProgram(server_, 30);
  }
  server_ = -1;
}

const std::string& VirtualDisplay::Start() {
  if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
    return name_;
  int fds[2];
  if (::pipe(fds) != 0) return name_;
  server_ = ::fork();
  if (server_ == 0) {
    ::close(fds[0]);
    // The child leaves fds[1] open across the exec because the server is told to write to that
    // descriptor number.
    std::string fd = std::to_string(fds[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  // Xvfb writes its display number and a new line once it is ready.
  std::string number;
  char c;
  while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  // A server that ends without writing leaves `number` empty and so the name too; "12" gives
  // ":12".
  name_ = number.empty() ? "" : ":" + number;
  return name_;
}

std::string VirtualDisplay::FindWindow(const std::string& title, int seconds) const {
  // Ten tries a second: 5 seconds make 50 tries, and the run's limit of 35 leaves spare time for
  // the searches themselves.
  std::string tries = std::to_string(seconds * 10);
  ProgramRun search = RunProgram(
      {"/bin/sh", "-c",
       "for i in $(seq " + tries + "); do xdotool search --name '^" + title +
           "$' && exit 0; sleep 0.1; done; exit 1"},
      {{"DISPLAY", name_}}, "", seconds + 30);
  if (search.exitCode != 0) return "";
  return search.output.substr(0, search.output.find('\n'));
}

ProgramRun RunProgram(const std::vector<std::string>& args, const Environment& env,
                      const std::string& folder, int timeoutSeconds, bool keepErrors) {
  ProgramRun run;
  int fd = -1, errorFd = -1;
  pid_t pid = SpawnProgram(args, env, folder, &fd, keepErrors ? &errorFd : nullptr);
  if (pid < 0) return run;
  // Read while waiting so that a chatty program never blocks on a full pipe.
  std::string output, errors;
  std::thread reader([&] { output = ReadAll(fd); });
  std::thread errorReader([&] {
    if (errorFd >= 0) errors = ReadAll(errorFd);
  });
  run.exitCode = WaitProgram(pid, timeoutSeconds);
  // Both joins must come before the strings are copied, as the threads write to them.
  reader.join();
  errorReader.join();
  run.output = output;
  run.errors = errors;
  return run;
}

}  // namespace testsupport
