#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/exit.h"
#include "host/paths.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/clip_window.h"
#include "tools/loaded_block.h"
#include "tests/fuzz/fuzz_target.h"

namespace fuzz {
namespace fs = std::filesystem;

std::vector<NamedHarness>& Harnesses() {
  static std::vector<NamedHarness> all;
  return all;
}

namespace {

[[noreturn]] void Throw(int code) { throw host::ProcessEnded{code}; }

std::string& Folder() {
  static std::string folder;
  return folder;
}

void RemoveFolder() {
  std::error_code ec;
  fs::remove_all(Folder(), ec);
}

void MakeFolder() {
  // Headless, as the tests run: a fatal report prints its box instead of asking a display for one.
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string templ = (base / "kvfuzz-XXXXXX").string();
  if (!::mkdtemp(templ.data())) std::abort();
  Folder() = templ;
  host::SetGameFolder(templ);
  std::atexit(RemoveFolder);
}

}  // namespace

void BeginInput() {
  if (Folder().empty()) MakeFolder();
  host::ResetExitState();
  host::SetTerminator(Throw);
  ClearError();
}

void Guarded(const std::function<void()>& body) {
  try {
    body();
  } catch (const host::ProcessEnded&) {
  }
}

std::string Native(const std::string& relative) { return (fs::path(Folder()) / relative).string(); }

void WriteFile(const std::string& relative, const uint8_t* data, size_t size) {
  fs::path p = Native(relative);
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void CopyFromGameFolder(const std::string& relative) {
  fs::copy(fs::path(KV_GAME_DIR) / relative, Native(relative),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string GameDir(const std::string& relative) {
  std::string dir = "c:\\" + relative + "\\";
  return dir;
}

void OpenDrawing() {
  static bool open = false;
  if (open) return;
  open = true;
  CopyFromGameFolder("palettes");
  std::snprintf(PaletteDir, sizeof PaletteDir, "%s", GameDir("palettes").c_str());
  gcDetectPixelFormat(0xF800, 0x07E0);
  AllocScreenBuffers();
  // A fatal input must not free what every input draws with.
  host::ResetExitState();
  EmptySpriteSlots();
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
}

uint8_t* Loaded(const uint8_t* data, size_t size) {
  return tools::LoadedBlock(tools::Bytes(data, data + size));
}

}  // namespace fuzz
