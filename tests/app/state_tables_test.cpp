// The owners' field tables against the libraries' objects: every mutable global a folder defines
// has a row in that folder's table, and every file-local one is listed below with its reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/state_reset.h"
#include "app/var_table.h"

namespace {

// A mutable object of a library's objects, as objdump lists it.
struct Symbol {
  std::string member;  // the object file, e.g. "timer.cpp.o"
  std::string name;    // demangled
  // Taken from the first flag column, where objdump prints 'l' for a symbol with internal linkage.
  bool local;
};

// Objects in writable sections: .bss, .data (not the relocated read-only .data.rel.ro) and the
// thread-local ones. Compiler-made objects are left out.
bool Writable(const std::string& section) {
  // rfind with start position 0 can match at the front alone, so this is a prefix test; it also
  // accepts per-variable sections such as ".bss.name".
  auto starts = [&](const char* p) { return section.rfind(p, 0) == 0; };
  // This must come before the ".data" test below, which would accept the same section by its
  // prefix.
  if (starts(".data.rel.ro")) return false;
  return starts(".bss") || starts(".data") || starts(".tbss") || starts(".tdata");
}

// Matches by prefix on the demangled name, because guards, typeinfo and vtables carry the name of
// the thing they serve after a fixed lead-in.
bool MadeByTheCompiler(const std::string& name) {
  for (const char* prefix : {"__", "DW.ref.", ".L", "guard variable for ", "typeinfo ", "vtable "})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

// Runs objdump over the archive and turns its symbol lines into Symbol entries. Header lines set
// the current member, and the symbol lines after them belong to it. A pipe that cannot be opened
// gives an empty list, which the table test reports as a failure for folders other than app.
std::vector<Symbol> MutableObjects(const std::string& archive) {
  std::vector<Symbol> out;
  // The quotes keep a path with spaces as one shell argument.
  std::string command = "objdump -t -C '" + archive + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::string member;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) {
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    // "timer.cpp.o:     file format elf64-x86-64"
    if (size_t at = line.find(":     file format"); at != std::string::npos) {
      // The header has no symbol of its own; its name stays in force until the next member's
      // header.
      member = line.substr(0, at);
      continue;
    }
    // "0000000000000000 g     O .bss\t0000000000000004 MyTeam"
    size_t space = line.find(' ');
    size_t tab = line.find('\t');
    // Headings and blank lines lack the tab or the space. The length test also keeps the substr
    // calls below from starting past the end of the line, which would throw.
    if (space == std::string::npos || tab == std::string::npos || line.size() < space + 9) continue;
    // Seven flag columns follow the address and one space, then another space, so the section name
    // starts 9 past the first space. In the sample line the space is at 16, the flags are at 17 to
    // 23 and ".bss" starts at 25.
    std::string flags = line.substr(space + 1, 7);
    // The last flag column tells the kind of symbol: 'O' is a data object, while functions, files
    // and sections have other letters or a blank there.
    if (flags[6] != 'O') continue;
    std::string section = line.substr(space + 9, tab - space - 9);
    // After the tab come the size and the name, as in "0000000000000004 MyTeam". The name is cut
    // at the first space alone, since demangled names such as "HexString(unsigned int, int)::text"
    // hold spaces themselves.
    std::string rest = line.substr(tab + 1);
    size_t nameAt = rest.find(' ');
    if (nameAt == std::string::npos || !Writable(section)) continue;
    std::string name = rest.substr(nameAt + 1);
    // objdump puts the visibility before the name; ".hidden " is 8 characters long and must go, or
    // the name would match no row.
    if (name.rfind(".hidden ", 0) == 0) name = name.substr(8);
    // Compilers differ in the ABI tags they print.
    for (size_t tag; (tag = name.find("[abi:")) != std::string::npos;)
      name.erase(tag, name.find(']', tag) + 1 - tag);
    // Tested after the visibility and the tags are stripped, so the prefixes meet the bare name.
    if (MadeByTheCompiler(name)) continue;
    out.push_back({member, name, flags[0] == 'l'});
  }
  pclose(pipe);
  return out;
}

// The owners' libraries: "platform=/path/libkv_platform.a,world=...".
std::map<std::string, std::string> Archives() {
  // Splits the build's list at commas and each item at its first '='. The keys must be spelled
  // like the folder names in StateOwners() and kExempt, because the table test compares them
  // directly.
  std::map<std::string, std::string> out;
  std::stringstream list(KV_STATE_ARCHIVES);
  std::string item;
  while (std::getline(list, item, ',')) {
    size_t eq = item.find('=');
    out[item.substr(0, eq)] = item.substr(eq + 1);
  }
  return out;
}

// Mutable objects that no table can list: file-local ones (a table cannot name them) and the
// static of an inline function. Each says why no reset needs to reach it.
struct Exempt {
  // An entry applies when folder, member and name all match. The reason in the last field is for
  // the reader; no check looks at it.
  const char* folder;
  const char* member;  // null: any object of the folder
  const char* name;
  const char* why;
};

constexpr const char* kScratch = "scratch buffer of one call";
constexpr const char* kMadeOnce = "made once per process";
constexpr const char* kMachine = "this machine's display or sound alone, kept across games";

// Names must be spelled exactly as objdump demangles them, with the parameter types of an
// enclosing function, as in "FormatNumber(int)::buffer". An entry that matches no symbol fails the
// table test, so the list cannot keep names that are gone.
const Exempt kExempt[] = {
    {"platform", "pending_clips.cpp.o", "(anonymous namespace)::clip", "the open clip: StopSpool"},
    {"platform", "pending_clips.cpp.o", "(anonymous namespace)::shownAt", "the open clip: StopSpool"},
    {"screens", "introduction.cpp.o", "(anonymous namespace)::introText", "the running screen's, set as it starts"},
    {"screens", "scenes.cpp.o", "(anonymous namespace)::scene", "the running screen's, set as it starts"},
    {"screens", "scenes.cpp.o", "(anonymous namespace)::endText", "the running screen's, set as it starts"},
    {"screens", "scenes.cpp.o", "(anonymous namespace)::savedBox", "the running screen's, set as it starts"},
    {"screens", "title.cpp.o", "(anonymous namespace)::systemPointerHidden", "the window's, once per process"},
    {"world", "map_view.cpp.o", "map_view::Rendered", "what the map buffer holds: MapBufferWrites, which the reset moves on"},
    {"platform", nullptr, "PriorityRow::Scratch()::row", kScratch},
    {"app", "var_table.cpp.o", "Var", "gathered once from the field tables"},
    {"app", "startup.cpp.o", "(anonymous namespace)::createdMouse", kMadeOnce},
    {"app", "startup.cpp.o", "(anonymous namespace)::messageRingBlock", kMadeOnce},
    {"app", "startup.cpp.o", "(anonymous namespace)::teamDataBlock", kMadeOnce},
    {"city", "figures.cpp.o", "(anonymous namespace)::statusLine", kScratch},
    {"city", "figures.cpp.o", "HexString(unsigned int, int)::text", kScratch},
    {"city", "level_setup.cpp.o", "(anonymous namespace)::RecordsMade", "set by ResetGameState"},
    {"city", "people.cpp.o", "(anonymous namespace)::DestructorOf(int)::found", kMadeOnce},
    {"city", "people.cpp.o", "(anonymous namespace)::DestructorOf(int)::rows", kMadeOnce},
    {"game", "command_streams.cpp.o", "(anonymous namespace)::mergedLock", kMadeOnce},
    {"platform", "composites.cpp.o", "(anonymous namespace)::boxes", kMadeOnce},
    {"platform", "composites.cpp.o", "(anonymous namespace)::tableReady", kMadeOnce},
    {"platform", "composites.cpp.o", "(anonymous namespace)::risingParts", kMadeOnce},
    {"platform", "errors.cpp.o", "(anonymous namespace)::reportText", kScratch},
    {"platform", "file_thread.cpp.o", "(anonymous namespace)::FileSemaphore", kMadeOnce},
    {"platform", "file_thread.cpp.o", "(anonymous namespace)::fileThread", kMadeOnce},
    {"platform", "file_thread.cpp.o", "(anonymous namespace)::services", kMadeOnce},
    {"platform", "file_thread.cpp.o", "(anonymous namespace)::started", kMadeOnce},
    {"platform", "flc.cpp.o", "(anonymous namespace)::current", "the open clip: its own close"},
    {"platform", "flc.cpp.o", "(anonymous namespace)::namedFiles", "the open clip: its own close"},
    {"platform", "flc.cpp.o", "(anonymous namespace)::nextNamedFile", "the open clip: its own close"},
    {"platform", "flc.cpp.o", "(anonymous namespace)::nextSharedSource", "the open clip: its own close"},
    {"platform", "flc.cpp.o", "(anonymous namespace)::sharedSources", "the open clip: its own close"},
    {"platform", "mode_trace.cpp.o", "(anonymous namespace)::currentMode", "the trace file's, per process"},
    {"platform", "mode_trace.cpp.o", "(anonymous namespace)::waited", "the trace file's, per process"},
    {"platform", "mouse.cpp.o", "(anonymous namespace)::kCrossHair", kMadeOnce},
    {"platform", "screen_buffers.cpp.o", "(anonymous namespace)::scratchRegn", kScratch},
    {"platform", "settings.cpp.o", "(anonymous namespace)::InstallPath", "read once per process"},
    {"platform", "settings.cpp.o", "(anonymous namespace)::Installation", "read once per process"},
    {"platform", "sprite_printer.cpp.o", "(anonymous namespace)::columnPriority", kScratch},
    {"platform", "text.cpp.o", "(anonymous namespace)::textBuffer", "the loaded texts: their release"},
    {"platform", "text.cpp.o", "(anonymous namespace)::textBufferSize", "the loaded texts: their release"},
    {"platform", "text_format.cpp.o", "FormatGameTime(int, int)::buffer", kScratch},
    {"platform", "text_format.cpp.o", "FormatGameTime2(int, int)::buffer", kScratch},
    {"platform", "text_format.cpp.o", "FormatNumber(int)::buffer", kScratch},
    {"screens", "char_sounds.cpp.o", "(anonymous namespace)::Variant", kMachine},
    {"screens", "drag_box.cpp.o", "(anonymous namespace)::dashes", kMadeOnce},
    {"screens", "drag_box.cpp.o", "(anonymous namespace)::dashesMade", kMadeOnce},
    {"screens", "frame_display.cpp.o", "(anonymous namespace)::blinkCounter", kMachine},
    {"screens", "frame_display.cpp.o", "(anonymous namespace)::shownText", kMachine},
    {"screens", "game_setup.cpp.o", "(anonymous namespace)::chosenTeam", kMachine},
    {"screens", "groups.cpp.o", "(anonymous namespace)::GroupStatus(int, int)::line", kScratch},
    {"screens", "house_buttons.cpp.o", "(anonymous namespace)::ComplaintButtons(HOUSE const*)::list",
     kScratch},
    {"screens", "radar.cpp.o", "(anonymous namespace)::dashPattern", kMadeOnce},
    {"screens", "radar.cpp.o", "(anonymous namespace)::drawnTerrain", "a cache each draw checks against what it was drawn from"},
    {"screens", "map_click.cpp.o", "(anonymous namespace)::HouseHelp(HOUSE const*)::shown", kMachine},
    {"screens", "map_click.cpp.o", "(anonymous namespace)::OldSelected", kMachine},
    {"screens", "popups.cpp.o", "(anonymous namespace)::givenList", kScratch},
    {"screens", "popups.cpp.o", "DrawPopupWindow(MessageRecord&, PopupStyle const&)::source", kScratch},
    {"world", "drawing.cpp.o", "(anonymous namespace)::drawnRegions", kMachine},
    {"world", "house_pool.cpp.o", "(anonymous namespace)::area", "the house pool's store: EmptyHousePool"},
    {"world", "map_view.cpp.o", "(anonymous namespace)::lastMarkerBlock", kMachine},
    {"world", "messages.cpp.o", "(anonymous namespace)::messageStore", kMadeOnce},
    {"world", "pending_records.cpp.o", "(anonymous namespace)::teamStore", kMadeOnce},
    {"world", "script_check.cpp.o", "(anonymous namespace)::Fields()::map", kMadeOnce},
};

std::string Source(const std::string& folder, const std::string& member) {
  // Drops the two characters of ".o": "timer.cpp.o" in platform becomes "timer.cpp of platform/".
  return member.substr(0, member.size() - 2) + " of " + folder + "/";
}

// Compares both ways. Each mutable object found in an archive must be exempt or have a row in its
// own folder's table, and each row and each exemption must in turn match an object that was found.
// The first half collects the names seen, which the two loops at the end then need.
TEST(StateTablesTest, EveryMutableGlobalHasARowInItsFoldersTable) {
  std::map<std::string, std::string> rowOwner;  // row name -> folder of its table
  for (const StateOwner& owner : StateOwners())
    for (const StateField& field : *owner.fields)
      if (field.address) {
        // emplace keeps the first owner when a name comes twice, so the message can name both
        // folders. Rows without an address are steps, not variables, and take no part.
        auto [it, added] = rowOwner.emplace(field.name, owner.folder);
        EXPECT_TRUE(added) << field.name << " has rows in " << it->second << "/ and "
                           << owner.folder << "/";
      }
  std::set<std::string> exemptSeen;
  std::set<std::string> defined;
  std::map<std::string, std::string> archives = Archives();
  // With a folder missing from the build's list, its globals would go unchecked, so the test stops
  // here.
  ASSERT_EQ(archives.size(), StateOwners().size());
  for (const auto& [folder, archive] : archives) {
    std::vector<Symbol> symbols = MutableObjects(archive);
    // An empty list usually means objdump did not run or the path is wrong, and going on would
    // report each of the folder's rows as gone. An empty app list passes this line but still fails
    // below, because kExempt has entries for app.
    ASSERT_FALSE(symbols.empty() && folder != "app") << "objdump listed nothing in " << archive;
    for (const Symbol& symbol : symbols) {
      const Exempt* exempt = nullptr;
      for (const Exempt& e : kExempt)
        if (folder == e.folder && (!e.member || symbol.member == e.member) && symbol.name == e.name)
          exempt = &e;
      if (exempt) {
        // The key leaves out the member, so an entry counts as found once its folder and name have
        // been met.
        exemptSeen.insert(std::string(exempt->folder) + "/" + exempt->name);
        continue;
      }
      // Handled before the name goes into `defined`: a file-local object that happens to share a
      // row's name must not count as the global that row lists.
      if (symbol.local) {
        ADD_FAILURE() << "`" << symbol.name << "` in " << Source(folder, symbol.member)
                      << " is file-local state no reset reaches. Make it a global of "
                      << folder << "/ with a row in " << folder
                      << "/tables/state_fields.cpp, or, if it is scratch or made once per "
                         "process, add it with its reason to kExempt in "
                         "tests/app/state_tables_test.cpp.";
        continue;
      }
      // Recorded whatever the row lookup says. A row kept in the wrong folder is then reported
      // once, as misplaced, and not a second time as naming nothing.
      defined.insert(symbol.name);
      auto row = rowOwner.find(symbol.name);
      if (row == rowOwner.end()) {
        ADD_FAILURE() << "`" << symbol.name << "` (defined in " << Source(folder, symbol.member)
                      << ") is a mutable global no field table lists. Add its row to " << folder
                      << "/tables/state_fields.cpp: KV_STATE(" << symbol.name
                      << ", mark, start value), KV_STATE_BY(" << symbol.name
                      << ", mark, reset call) or KV_STATE_KEEP(" << symbol.name
                      << ", kProcess) if no reset may touch it (marks: platform/state_table.h).";
      } else if (row->second != folder) {
        ADD_FAILURE() << "`" << symbol.name << "` is defined in " << folder
                      << "/ but its row is in " << row->second << "/tables/state_fields.cpp: "
                      << "move the row to " << folder << "/tables/state_fields.cpp.";
      }
    }
  }
  // The other direction: a row whose variable became a constant or was removed has no writable
  // symbol left to match.
  for (const auto& [name, folder] : rowOwner)
    EXPECT_TRUE(defined.count(name)) << "the row of `" << name << "` in " << folder
                                     << "/tables/state_fields.cpp names no mutable global "
                                        "defined there: a constant, or gone? Drop the row.";
  // Without this, an exemption left behind could later excuse a new variable of the same name.
  for (const Exempt& e : kExempt)
    EXPECT_TRUE(exemptSeen.count(std::string(e.folder) + "/" + e.name))
        << "kExempt lists `" << e.name << "` of " << e.folder << "/, which is gone: drop the entry.";
}

// Each row's Var place is its own and holds a 32-bit value.
TEST(StateTablesTest, RowsAreWellFormed) {
  std::set<int32_t> places;
  for (const StateOwner& owner : StateOwners())
    for (const StateField& field : *owner.fields) {
      SCOPED_TRACE(field.name);
      // A row without an address stands for a step of the reset, so it needs a routine; the checks
      // on values below do not apply to it.
      if (!field.address) {
        EXPECT_NE(field.reset, nullptr) << "a step runs a routine";
        continue;
      }
      // Reading and writing come as a pair. The full-reset test relies on this: it writes through
      // set, but selects the bytes to compare by get.
      EXPECT_EQ(field.get != nullptr, field.set != nullptr);
      // A negative var means that the row has no Var place.
      if (field.var >= 0) {
        EXPECT_LT(field.var, kVarCount);
        EXPECT_TRUE(places.insert(field.var).second) << "Var place " << field.var << " twice";
        EXPECT_NE(field.get, nullptr) << "a Var row is a 32-bit value";
      }
    }
  // The places are distinct and lie from 0 to kVarCount - 1, so having kVarCount of them means
  // that no place is left without a row.
  EXPECT_EQ(places.size(), static_cast<size_t>(kVarCount));
}

// Copies the raw bytes of each row that has both a reset and a get. Other rows give an empty
// vector instead of being skipped, so index i in the result is still row i of the table and empty
// compares equal to empty.
std::vector<std::vector<uint8_t>> RowBytes(std::span<const StateField> rows) {
  std::vector<std::vector<uint8_t>> out;
  for (const StateField& field : rows) {
    const auto* p = static_cast<const uint8_t*>(field.address);
    out.emplace_back(p, p + (field.reset && field.get ? field.size : 0));
  }
  return out;
}

// The reset puts each value it resets back to its start, whatever the value held before: a rule
// that only works from the start value, or a value a later rule undoes, shows here.
TEST(StateTablesTest, TheFullResetRestoresEveryValueItResets) {
  // The reference is what a reset leaves behind, not the start values in the tables, so the test
  // asks whether a second reset from spoiled values ends in the same state.
  ResetAllState();
  std::vector<std::vector<std::vector<uint8_t>>> clean;
  for (const StateOwner& owner : StateOwners()) clean.push_back(RowBytes(*owner.fields));
  // All values are spoiled before the one reset that follows, so a rule that reads another value
  // meets a spoiled one too. The pattern sets each byte to 0x5A, which shows a value restored in
  // part. References are left alone, since an arbitrary number must not be put in place of what
  // they refer to.
  for (const StateOwner& owner : StateOwners())
    for (const StateField& field : *owner.fields)
      if (field.reset && field.set && !field.isReference) field.set(0x5A5A5A5A);
  ResetAllState();
  // Counts owners in step with `clean`, which was filled in the same StateOwners() order.
  size_t o = 0;
  for (const StateOwner& owner : StateOwners()) {
    std::vector<std::vector<uint8_t>> now = RowBytes(*owner.fields);
    for (size_t i = 0; i < now.size(); ++i)
      EXPECT_EQ(now[i], clean[o][i]) << owner.folder << ": " << (*owner.fields)[i].name;
    ++o;
  }
}

}  // namespace
