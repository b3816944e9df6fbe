/*
 * Locates the store file through the environment, reads it whole and picks one key's values out of
 * its text; a separate function composes such text for a single value. OpenStoreKey runs the chain
 * of path, bounded read and FindStoreKey, which works on text alone and touches no file. A failure
 * at any step comes back as nullopt, without telling which step it was. Nothing is cached, so each
 * call looks at the environment and the file afresh.
 */
#include "host/settings_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "host/paths.h"

namespace host {
namespace {

constexpr size_t kMaxStoreBytes = 64 * 1024;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool HasLineEnd(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The whole file, read-only; nullopt when it cannot be read or is larger than the limit.
std::optional<std::string> ReadStoreFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // Tested before appending, so the text never outgrows the limit: a file of exactly 65536 bytes
    // passes, and one byte more fails the whole read instead of cutting it short.
    if (n < 0 || text.size() + static_cast<size_t>(n) > kMaxStoreBytes) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

}  // namespace

std::optional<StoreValue> StoreKey::Read(std::string_view name) const {
  for (const auto& [valueName, value] : values_)
    if (SameFoldedName(valueName, name)) return value;
  return std::nullopt;
}

std::string SettingsStorePath() {
  // A variable that is set but empty counts as unset. This path may be relative, unlike the two
  // folders below.
  if (const char* named = std::getenv("KV_SETTINGS_STORE"); named && named[0]) return named;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/kestrav/settings-store";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/kestrav/settings-store";
  return "";
}

std::optional<StoreKey> OpenStoreKey(std::string_view key) {
  std::string path = SettingsStorePath();
  if (path.empty()) return std::nullopt;
  std::optional<std::string> text = ReadStoreFile(path);
  if (!text) return std::nullopt;
  return FindStoreKey(*text, key);
}

std::optional<StoreKey> FindStoreKey(std::string_view text, std::string_view key) {
  std::optional<StoreKey> found;
  bool inKey = false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    if (trimmed.front() == '[' && trimmed.back() == ']' && trimmed.size() >= 2) {
      if (found) break;  // the first key of the name counts
      inKey = SameFoldedName(Trim(trimmed.substr(1, trimmed.size() - 2)), key);
      // From here inKey implies that found holds a key, which the found-> uses below rely on. A
      // key without values thus gives an empty StoreKey, not nullopt.
      if (inKey) found.emplace();
      continue;
    }
    if (!inKey) continue;
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    // The first colon after the equals sign ends the type, so "Path=REG_SZ:a:b" gives type
    // "REG_SZ" and data "a:b".
    size_t colon = line.find(':', equals + 1);
    if (colon == std::string_view::npos) continue;
    std::string_view name = Trim(line.substr(0, equals));
    std::string_view type = Trim(line.substr(equals + 1, colon - equals - 1));
    if (name.empty() || type.empty() || found->Read(name)) continue;
    found->values_.emplace_back(std::string(name),
                                StoreValue{std::string(type), std::string(line.substr(colon + 1))});
  }
  return found;
}

std::optional<std::string> StoreText(std::string_view key, std::string_view name,
                                     std::string_view type, std::string_view data) {
  // A lone CR is refused too, since FindStoreKey would strip it from the end of the data as half
  // of a CR LF.
  if (HasLineEnd(key) || HasLineEnd(name) || HasLineEnd(type) || HasLineEnd(data)) return std::nullopt;
  if (key.find_first_of("[]") != std::string_view::npos || Trim(key) != key || key.empty())
    return std::nullopt;
  if (name.find('=') != std::string_view::npos || Trim(name) != name || name.empty() ||
      name.front() == '#' || name.front() == '[')
    return std::nullopt;
  if (type.find(':') != std::string_view::npos || Trim(type) != type || type.empty())
    return std::nullopt;
  std::string text = "[" + std::string(key) + "]\n";
  text += std::string(name) + "=" + std::string(type) + ":" + std::string(data) + "\n";
  return text;
}

}  // namespace host
