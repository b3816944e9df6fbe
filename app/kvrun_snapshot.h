// State snapshots in files: each section with its records' names and field table, so that a file
// is compared without the game that wrote it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_runner.h"

// A snapshot read from a file, with the field tables its sections point into.
struct SnapshotFile {
  StateSnapshot snapshot;
  std::deque<std::string> fieldNames;
  std::deque<std::vector<FieldDesc>> fieldTables;
};

// The bytes of a snapshot file.
std::vector<uint8_t> EncodeSnapshot(const StateSnapshot& snapshot);
// Reads them back; nullopt with the reason in `why` when they are not a whole snapshot file.
std::optional<SnapshotFile> DecodeSnapshot(const std::vector<uint8_t>& bytes, std::string& why);

// The differences of two snapshots, one a line: sections that are missing or of other sizes,
// then DiffSnapshots' lines, all of them.
std::string DiffSnapshotFiles(const StateSnapshot& a, const StateSnapshot& b);
