// The harnesses of the loaders of outside data. Built with the fuzzing engine (KV_FUZZ_ENGINE),
// KV_FUZZ_TARGET(name) is the engine's entry point of that harness's program; in the test build it
// registers the harness by name, so that the replay test can feed it the kept inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fuzz {

using Harness = void (*)(const uint8_t* data, size_t size);

struct NamedHarness {
  std::string name;
  Harness run;
};
// Every registered harness (test build only).
std::vector<NamedHarness>& Harnesses();
struct Registration {
  Registration(const char* name, Harness run) { Harnesses().push_back({name, run}); }
};

// Once per process: a game folder of its own (in memory when /dev/shm exists) and a fatal report
// that throws instead of ending the process. Then before each input: no error pending, no exit
// state left from the input before.
void BeginInput();
// Runs `body`; the fatal report it may end in is an accepted end of the input.
void Guarded(const std::function<void()>& body);
// Writes `size` bytes as the folder-relative file `relative` (folders made as needed).
void WriteFile(const std::string& relative, const uint8_t* data, size_t size);
// Copies a folder of the generated game folder into this one ("palettes").
void CopyFromGameFolder(const std::string& relative);
// The game path ("c:\...") of the folder-relative folder `relative` ("data"), ending in '\'.
std::string GameDir(const std::string& relative);
// The native path of a folder-relative path.
std::string Native(const std::string& relative);

}  // namespace fuzz

#ifdef KV_FUZZ_ENGINE
#define KV_FUZZ_TARGET(name)                                                        \
  static void FuzzOne(const uint8_t* data, size_t size);                            \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {         \
    fuzz::BeginInput();                                                             \
    FuzzOne(data, size);                                                            \
    return 0;                                                                       \
  }                                                                                 \
  static void FuzzOne(const uint8_t* data, size_t size)
#else
#define KV_FUZZ_TARGET(name)                                                        \
  static void FuzzOne_##name(const uint8_t* data, size_t size);                     \
  static const fuzz::Registration kRegistered_##name(#name, FuzzOne_##name);        \
  static void FuzzOne_##name(const uint8_t* data, size_t size)
#endif

namespace fuzz {
// Once per process: lookup tables, screen buffers, empty sprite slots and a whole-screen clip
// window, as the printers have them after start-up.
void OpenDrawing();
// A copy of the input as LoadFile hands out data (size word in front); FreeFile releases it.
uint8_t* Loaded(const uint8_t* data, size_t size);

// The generated game folder's data, settings and palettes, read once per process as the game reads
// them at start-up (installation, containers, settings and balance file, palette tables). The
// containers are open while this lives; with `plainData` the data directory is read from plain
// files instead, its container's members lying beside it.
class LevelData {
 public:
  explicit LevelData(bool plainData = false);
  ~LevelData();
  LevelData(const LevelData&) = delete;
  LevelData& operator=(const LevelData&) = delete;
};
// Ends the process with `what` (the harness found a fault) unless `ok`.
void Check(bool ok, const char* what);
// Ends the process with `what` when the object lists are damaged: a list that does not reach its
// end within the pool, a record on a list that is not in use or whose back link is wrong.
void CheckObjectLists(const char* what);
// Ends the process with `what` when a map that loaded breaks what its readers rely on: layers of
// the map's size, house blocks inside the map, preloaded houses on it.
void CheckLoadedMap(const char* what);
// The input's words as commands: a word 0xFFFE followed by k names the k-th person of the
// character list (its slot and id), 0xFFFD followed by k the k-th house of the house list.
std::vector<uint16_t> CommandWordsOver(const uint8_t* data, size_t size, size_t maxWords);
}  // namespace fuzz
