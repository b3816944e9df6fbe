/*
 * Turns game paths into native ones: MapPath splits a path, resolves its dots in memory, then
 * matches each component against the disk. The file operations go through it first and open or
 * change nothing when it refuses. The game folder they share is a static filled on first use,
 * without a lock.
 */
#include "host/paths.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace host {
namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

// The name of `component` inside `dir` as it is on disk: itself when it exists, else the first
// entry equal to it without regard to case, else itself (a file about to be created).
std::string FindComponent(const std::string& dir, const std::string& component) {
  std::string exact = dir + "/" + component;
  struct stat st;
  // lstat does not follow links, so a dangling symlink still counts as an existing name.
  if (::lstat(exact.c_str(), &st) == 0) return component;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return component;
  std::string found = component;
  while (dirent* e = ::readdir(d)) {
    if (SameFoldedName(e->d_name, component)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

bool SameFoldedName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    // Only ASCII letters fold: 'K' is 75 and becomes 107, 'k'. Bytes above 127 must match exactly.
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

void SetGameFolder(const std::string& folder) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(folder, ec);
  // Normalising can leave a trailing slash, which the loop below strips because MapPath adds its
  // own; a lone "/" stays.
  Folder() = ec ? folder : abs.lexically_normal().string();
  while (Folder().size() > 1 && Folder().back() == '/') Folder().pop_back();
}

const std::string& GameFolder() {
  // The working folder is read once and kept, so a later chdir does not move the game folder.
  if (Folder().empty()) {
    char buf[4096];
    if (::getcwd(buf, sizeof buf)) SetGameFolder(buf);
    else Folder() = ".";
  }
  return Folder();
}

bool MapPath(std::string_view gamePath, std::string& out) {
  out.clear();
  std::string_view p = gamePath;
  // A drive prefix ("c:") names the game folder.
  if (p.size() >= 2 && p[1] == ':' &&
      ((p[0] >= 'a' && p[0] <= 'z') || (p[0] >= 'A' && p[0] <= 'Z')))
    p.remove_prefix(2);
  else if (!p.empty() && p[0] == '/')
    return false;  // a native absolute path is outside the game's world

  std::vector<std::string> parts;
  std::string cur;
  // Ends one component. For "c:\gfx\..\a.dat" the list goes from gfx to empty to a.dat, while
  // "c:\..\a.dat" fails because ".." finds the list empty. Doubled slashes give empty components,
  // which are dropped.
  auto flush = [&]() -> bool {
    if (cur.empty() || cur == ".") {
    } else if (cur == "..") {
      if (parts.empty()) return false;
      parts.pop_back();
    } else {
      parts.push_back(cur);
    }
    cur.clear();
    return true;
  };
  for (char c : p) {
    if (c == '\\' || c == '/') {
      if (!flush()) return false;
    } else if (c == '\0') {
      // A zero byte would end the native string early and name a different file.
      return false;
    } else {
      cur.push_back(c);
    }
  }
  if (!flush()) return false;

  std::string path = GameFolder();
  // Each lookup searches the folder matched so far, so the on-disk spelling of a parent is used to
  // find its child.
  for (const std::string& part : parts) path += "/" + FindComponent(path, part);
  out = path;
  return true;
}

std::FILE* OpenFile(std::string_view gamePath, const char* mode) {
  std::string native;
  if (!MapPath(gamePath, native)) {
    errno = EACCES;
    return nullptr;
  }
  return std::fopen(native.c_str(), mode);
}

bool MakeFolders(std::string_view gamePath) {
  std::string native;
  if (!MapPath(gamePath, native)) return false;
  std::error_code ec;
  std::filesystem::create_directories(native, ec);
  // This check decides the result, so a folder that already existed counts as success.
  return std::filesystem::is_directory(native, ec);
}

bool RemoveFile(std::string_view gamePath) {
  std::string native;
  if (!MapPath(gamePath, native)) return false;
  return std::remove(native.c_str()) == 0;
}

bool RenameFile(std::string_view from, std::string_view to) {
  std::string a, b;
  if (!MapPath(from, a) || !MapPath(to, b)) return false;
  return std::rename(a.c_str(), b.c_str()) == 0;
}

}  // namespace host
