// Test support for the object records: a fresh object area per test and programs of the test's
// own stood in rows of the program table.
#pragma once

#include <vector>

#include "game/step_clock.h"
#include "platform/random.h"
#include "world/selection.h"
#include "tests/support/game_folder.h"
#include "world/objects.h"

namespace worldtest {

class ObjectsTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    AllocOppnArea();
    ResetOppnList();
  }
  void TearDown() override {
    FreeOppnArea();
    GameFolderTest::TearDown();
  }

  // A shared record added after `after` (the head by default) at (x, y), running `row`.
  static OPPN* Add(int32_t x, int32_t y, ProgramRow row = PRG_Dummy_prg, OPPN* after = nullptr) {
    OPPN* rec = AllocOppn();
    AddOppn(after ? after : &ProtoOppn, rec, x, y);
    rec->main_prg.set(row);
    return rec;
  }
  // The same from the local pool.
  static OPPN* AddLocal(int32_t x, int32_t y, ProgramRow row = PRG_Dummy_prg,
                        OPPN* after = nullptr) {
    OPPN* rec = AllocLocalOppn();
    AddOppn(after ? after : &ProtoOppn, rec, x, y);
    rec->flags |= OF_LOCAL;
    rec->main_prg.set(row);
    return rec;
  }
  // The records between the sentinels in main-list order.
  static std::vector<OPPN*> MainList() {
    std::vector<OPPN*> out;
    for (OPPN* rec = OppnList->next.get(); rec->next; rec = rec->next.get()) out.push_back(rec);
    return out;
  }
  static bool IsFree(const OPPN* rec) {
    uint32_t slot = OppnSlot(rec);
    return (OppnArea->freeBits[slot / 32] >> (slot % 32)) & 1u;
  }
};

// Stands a program or destructor in a row for the life of the object.
class ScopedRow {
 public:
  ScopedRow(ProgramRow row, ProgramFn program) : row_(row), saved_(ProgramTable[row]) {
    ProgramTable[row].program = program;
    ProgramTable[row].destructor = nullptr;
  }
  ScopedRow(ProgramRow row, DestructorFn destructor) : row_(row), saved_(ProgramTable[row]) {
    ProgramTable[row].program = nullptr;
    ProgramTable[row].destructor = destructor;
  }
  ~ScopedRow() { ProgramTable[row_] = saved_; }
  ScopedRow(const ScopedRow&) = delete;
  ScopedRow& operator=(const ScopedRow&) = delete;

 private:
  ProgramRow row_;
  ProgramEntry saved_;
};

}  // namespace worldtest
