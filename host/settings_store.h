// A small read-only store of keys and values: this system's stand-in for the registry value that
// the installer writes and the launcher reads.
//
//   file    the file KV_SETTINGS_STORE names; else "settings-store" in $XDG_CONFIG_HOME/kestrav/
//           ($HOME/.config/kestrav/ when XDG_CONFIG_HOME is unset or not absolute)
//   text    lines ending in LF or CR LF, at most 64 KiB:
//             # a comment
//             [HKEY_LOCAL_MACHINE\SOFTWARE\Quillon\Kestrav Demo\V1.0]
//             Install Path=REG_SZ:/home/me/kestrav
//           a key line in brackets opens a key; "name=type:data" is a value of the key above it.
//           Key and value names are compared without regard to ASCII case, the first of a name
//           counts, and blanks around names and types are dropped. The data is the rest of the
//           line, byte for byte. Other lines are ignored.
//
// The file is only ever opened for reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

struct StoreValue {
  std::string type;  // "REG_SZ" for a string
  std::string data;
};

// One key's values, as read.
class StoreKey {
 public:
  // The value of that name; nullopt when the key has none.
  std::optional<StoreValue> Read(std::string_view name) const;

 private:
  friend std::optional<StoreKey> FindStoreKey(std::string_view text, std::string_view key);
  std::vector<std::pair<std::string, StoreValue>> values_;
};

// The store's file ("" when neither variable gives a folder).
std::string SettingsStorePath();

// The key of the store file; nullopt when the file is missing, unreadable or too large, or when
// it has no such key.
std::optional<StoreKey> OpenStoreKey(std::string_view key);

// The key in a store's text; nullopt when the text has no such key.
std::optional<StoreKey> FindStoreKey(std::string_view text, std::string_view key);

// A store's text holding one key with one value (the data-set builder and tests write stores
// with it); nullopt when a part cannot be written in a line (a line end, a bracket or "=" in a
// name, a name that starts as a comment or a key does, a colon in the type).
std::optional<std::string> StoreText(std::string_view key, std::string_view name,
                                     std::string_view type, std::string_view data);

}  // namespace host
