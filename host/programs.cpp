#include "host/programs.h"

#include <spawn.h>
#include <unistd.h>

#include "host/paths.h"

extern char** environ;

namespace host {
namespace {

// Native paths end at their first zero byte; a path holding one names nothing.
bool Usable(std::string_view systemPath) {
  return !systemPath.empty() && systemPath.find('\0') == std::string_view::npos;
}

std::string NativeFolderPath(std::string_view systemPath) {
  std::string path(systemPath);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

}  // namespace

std::string NativeProgramPath(std::string_view systemPath) {
  std::string path = NativeFolderPath(systemPath);
  size_t slash = path.rfind('/');
  size_t name = slash == std::string::npos ? 0 : slash + 1;
  if (SameFoldedName(std::string_view(path).substr(name), "KV.EXE")) path.replace(name, 6, "KV");
  return path;
}

bool StartProgram(std::string_view systemPath) {
  if (!Usable(systemPath)) return false;
  std::string path = NativeProgramPath(systemPath);
  char* argv[] = {path.data(), nullptr};
  pid_t pid;
  // glibc reports a failed exec as the call's error, and reaps that child itself.
  return ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) == 0;
}

bool ChangeFolder(std::string_view systemPath) {
  if (!Usable(systemPath)) return false;
  return ::chdir(NativeFolderPath(systemPath).c_str()) == 0;
}

}  // namespace host
