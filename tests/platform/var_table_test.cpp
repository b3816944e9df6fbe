// The Var table: the saved order of the named variables, and rows that reach the real globals.
#include <string>
#include <vector>

#include "world/houses.h"
#include "game/command_streams.h"
#include "world/field_tables.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "app/var_table.h"
#include "screens/screen_state.h"
#include "tests/support/game_folder.h"
#include "world/objects.h"

namespace {

// Saved games store the values in this order.
const char* const kSavedOrder[kVarCount] = {
    "InternalClock", "LoopCounter", "SyncCount", "AllowedSyncCount", "TimerSyncCount",
    "NextSync", "PlayAhead", "IntervalCount", "GameTime", "EventCounter", "LastSwap", "Xorigin",
    "Yorigin", "RndSeed", "RndSeed2", "fStopClock", "BufferID", "BufferIDLocal", "VPmode",
    "RadarType", "CurrOppn", "CurrOppnID", "CurrHouse", "CurrHouseID", "ViewedHouse",
    "ViewedHouseID", "CurrFunction", "CurrHouseNo", "CurrDirn", "BoxPosn", "CurrHouseSet",
    "CurrHBlk", "CurrObject", "MyTeam", "GadgetOffset", "NumTubeSites", "GameWindowMode",
    "NumSelected", "CondCheckCount", "CurrComplaint", "ComplaintCycle", "NumStatsSoFar",
    "MissionNum", "aiTeam", "PoliceResponse", "StartTriggers", "LocalNode", "NumNodes",
    "ServerNode", "ServerTeam", "TimeTillBroadcast", "fNetworkBusy", "NewServer",
    "NewServerTeam", "NewServerTime", "NewServerStage", "Difficulty", "LevelNo", "ScrollSpeed",
    "DisplayAnims", "GTU", "fPauseWait", "fUndesFlics", "fAutoScroll", "fIgnoreHelpMess",
    "fIgnoreHints", "fIgnoreHelpBox", "OutsideWorkTime", "MissionStartTime", "TimeOfCompletion",
};

// Finds a row by name. An unknown name records a failure and returns the empty end row, whose
// address and get are null: it can be compared, but its functions must not be called.
const VarEntry& Row(const std::string& name) {
  for (int32_t i = 0; i < kVarCount; ++i)
    if (name == Var[i].name) return Var[i];
  ADD_FAILURE() << "no row " << name;
  return Var[kVarCount];
}

TEST(VarTableTest, RowsInTheSavedOrderThenAnEmptyRow) {
  for (int32_t i = 0; i < kVarCount; ++i) {
    // Stops the test at a null name, because building a std::string from null below would be
    // undefined.
    ASSERT_NE(Var[i].name, nullptr) << i;
    EXPECT_STREQ(Var[i].name, kSavedOrder[i]) << i;
    EXPECT_NE(Var[i].address, nullptr);
    // Only these three rows hold pointers to records; the others hold plain numbers.
    EXPECT_EQ(Var[i].isPointer, std::string(Var[i].name) == "CurrOppn" ||
                                    std::string(Var[i].name) == "CurrHouse" ||
                                    std::string(Var[i].name) == "ViewedHouse");
  }
  // The table has one row more than kVarCount, so this index is valid.
  const VarEntry& end = Var[kVarCount];
  EXPECT_EQ(end.address, nullptr);
  EXPECT_EQ(end.name, nullptr);
  EXPECT_EQ(end.isPointer, 0);
  EXPECT_EQ(end.get, nullptr);
}

TEST(VarTableTest, EveryValueRowReadsAndWritesItsOwnVariable) {
  EXPECT_EQ(Row("InternalClock").address, &InternalClock);
  EXPECT_EQ(Row("RndSeed").address, &RndSeed);
  EXPECT_EQ(Row("LocalNode").address, &LocalNode);
  EXPECT_EQ(Row("MyTeam").address, &MyTeam);
  for (int32_t i = 0; i < kVarCount; ++i) {
    const VarEntry& row = Var[i];
    // Pointer rows take a record reference, not a free number, so the test value would not be
    // valid for them.
    if (row.isPointer) continue;
    SCOPED_TRACE(row.name);
    // The rows write the program's real globals, so each value is put back before the next row is
    // tried.
    int32_t saved = row.get();
    // Each row gets a number of its own: RndSeed, row 13, gets 0x5A00000D. If two rows led to the
    // same variable, the loop below would find that number in the other row.
    row.set(0x5A000000 + i);
    // No other row sees the value.
    for (int32_t j = 0; j < kVarCount; ++j)
      if (j != i && !Var[j].isPointer) {
        EXPECT_NE(Var[j].get(), 0x5A000000 + i) << Var[j].name;
      }
    EXPECT_EQ(row.get(), 0x5A000000 + i);
    row.set(saved);
  }
  Row("RndSeed").set(-1);
  EXPECT_EQ(RndSeed, 0xFFFFFFFFu) << "the seed keeps all 32 bits";
  // The seed is a global, so it gets its starting value back for later tests.
  RndSeed = kRndSeedStart;
}

class VarPointerTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    // The pool must exist before a reference can be turned into a record.
    AllocOppnArea();
  }
  void TearDown() override {
    // Cleared before the pool is freed, so the global does not keep pointing into released memory.
    CurrOppn = nullptr;
    FreeOppnArea();
    GameFolderTest::TearDown();
  }
};

TEST_F(VarPointerTest, PointerRowsHoldTheRecordsReference) {
  const VarEntry& oppn = Row("CurrOppn");
  EXPECT_EQ(oppn.address, &CurrOppn);
  // A reference is 0x4000 plus the slot number, so 0x4007 means slot 7; null is stored as 0. The
  // row converts in both directions.
  oppn.set(0x4000 + 7);
  EXPECT_EQ(CurrOppn, OppnAtSlot(7));
  CurrOppn = OppnAtSlot(12);
  EXPECT_EQ(oppn.get(), 0x4000 + 12);
  oppn.set(0);
  EXPECT_EQ(CurrOppn, nullptr);
  EXPECT_EQ(oppn.get(), 0);
  CurrHouse = nullptr;
  EXPECT_EQ(Row("CurrHouse").get(), 0);
  EXPECT_EQ(Row("ViewedHouse").address, &ViewedHouse);
  // A reference outside the pool is never resolved.
  EXPECT_EQ(testsupport::RunToExit([&] { oppn.set(0x4000 + 544); }), 1);
}

TEST(FieldTableTest, ListsAreAscendingOffsetsInsideTheirRecordsEndedByMinusOne) {
  struct List {
    const char* name;
    std::vector<int32_t> offsets;
    // The size is in bytes, and count leaves out the closing -1: 40 offsets make a list of 41
    // entries.
    int32_t recordSize;
    size_t count;
  };
  const List lists[] = {
      {"OppnPtrFields", {OppnPtrFields.begin(), OppnPtrFields.end()}, 456, 40},
      {"TeamDataPtrFields", {TeamDataPtrFields.begin(), TeamDataPtrFields.end()}, 3668, 5},
      {"HousePtrFields", {HousePtrFields.begin(), HousePtrFields.end()}, 484, 7},
      {"HBlkPtrFields", {HBlkPtrFields.begin(), HBlkPtrFields.end()}, 200, 4},
      {"PolicePtrFields", {PolicePtrFields.begin(), PolicePtrFields.end()}, 52, 2},
  };
  for (const List& l : lists) {
    SCOPED_TRACE(l.name);
    // This check ends the test on a mismatch, so the loop below cannot index past a list that is
    // too short.
    ASSERT_EQ(l.offsets.size(), l.count + 1);
    EXPECT_EQ(l.offsets.back(), -1);
    for (size_t i = 0; i < l.count; ++i) {
      EXPECT_EQ(l.offsets[i] % 4, 0);
      // A field takes four bytes and must fit completely: in a 52-byte record the last possible
      // offset is 48.
      EXPECT_LE(l.offsets[i] + 4, l.recordSize);
      if (i > 0) {
        // Strictly less, so a repeated offset fails too.
        EXPECT_LT(l.offsets[i - 1], l.offsets[i]);
      }
    }
  }
}

}  // namespace
