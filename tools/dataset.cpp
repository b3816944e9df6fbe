/*
 * Gathers folders, container members and loose files in memory, then writes them below a root.
 * AddContainer has to come before AddMember for the same folder. WriteDataSet makes the folders,
 * packs each container with BuildContainer and writes the loose files last; it stops at the first
 * failure and leaves what is already written.
 */
#include "tools/dataset.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/ffs.h"
#include "tools/ffs_writer.h"

namespace tools {

void DataSet::AddContainer(const std::string& folder) {
  folders.insert(folder);
  // Creates an empty entry, or leaves the members alone if there is one. A container without
  // members is written too.
  containers[folder];
}

void DataSet::AddMember(const std::string& folder, const std::string& name, Bytes data) {
  auto c = containers.find(folder);
  if (c == containers.end()) throw std::invalid_argument("no container in folder " + folder);
  // The map's keys tell case apart but container names do not, so a plain lookup would let "A.RAW"
  // and "a.raw" both in.
  for (const auto& [existing, unused] : c->second)
    if (FfsCompareNames(existing.c_str(), name.c_str()) == 0)
      throw std::invalid_argument("member " + name + " added twice to " + folder);
  c->second.emplace(name, std::move(data));
}

void DataSet::AddFile(const std::string& path, Bytes data, bool keep) {
  if (files.count(path)) throw std::invalid_argument("file " + path + " added twice");
  files.emplace(path, std::move(data));
  if (keep) keepIfPresent.insert(path);
}

bool WriteDataSet(const DataSet& set, const std::string& root, std::string& why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(root, ec);
  for (const std::string& folder : set.folders) {
    fs::create_directories(fs::path(root) / folder, ec);
    if (ec) {
      why = "cannot create " + folder + ": " + ec.message();
      return false;
    }
  }
  for (const auto& [folder, members] : set.containers) {
    std::vector<Member> list;
    for (const auto& [name, data] : members) list.push_back({name, data});
    Bytes bytes;
    try {
      bytes = BuildContainer(std::move(list));
    } catch (const std::exception& e) {
      why = folder + ": " + e.what();
      return false;
    }
    fs::path path = fs::path(root) / folder / kContainerName;
    if (!WriteFileAtomically(path.string(), bytes)) {
      why = "cannot write " + path.string();
      return false;
    }
  }
  for (const auto& [rel, data] : set.files) {
    fs::path path = fs::path(root) / rel;
    // A file may lie in a folder that was not added, so its parent is made here.
    fs::create_directories(path.parent_path(), ec);
    if (set.keepIfPresent.count(rel) && fs::exists(path)) continue;
    if (!WriteFileAtomically(path.string(), data)) {
      why = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace tools
