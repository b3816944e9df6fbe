// The object record's field table, the saved reference fields and the program table.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "world/oppn.h"
#include "world/oppn_fields.h"
#include "world/programs.h"

namespace {

TEST(OppnLayoutTest, FieldTableCoversTheRecordInOrder) {
  // This must hold before the rest has meaning: a gap or overlap would put later offsets in doubt.
  ASSERT_TRUE(FieldsCover(OppnFields, sizeof(OPPN)));
  std::set<std::string> names;
  // insert reports false in second for a name already present, so a doubled name fails here.
  for (const FieldDesc& f : OppnFields) EXPECT_TRUE(names.insert(f.name).second) << f.name;
  EXPECT_EQ(OppnFields.size(), 131u);
  // The last field ends at 456, the size of the whole record.
  EXPECT_EQ(OppnFields.back().offset + OppnFields.back().width, 456);
}

// The saved-game list of reference offsets, in field order.
TEST(OppnLayoutTest, ReferenceFieldsAreTheSavedList) {
  // The first twenty references stand side by side, four bytes each, at 0 to 76; the twenty that
  // follow are scattered among other fields.
  std::vector<int32_t> expected;
  for (int32_t off = 0; off <= 76; off += 4) expected.push_back(off);
  for (int32_t off : {84, 88, 92, 96, 100, 104, 108, 200, 204, 276, 280, 284, 288, 292, 320, 324,
                      384, 388, 400, 404})
    expected.push_back(off);
  // The list is closed by -1, so a reader can stop there without knowing its length.
  expected.push_back(-1);
  EXPECT_EQ(std::vector<int32_t>(OppnPtrFields.begin(), OppnPtrFields.end()), expected);
}

TEST(OppnLayoutTest, ReferenceKindsAndPerMachineFields) {
  struct Case {
    const char* name;
    RefKind kind;
  };
  const Case cases[] = {
      {"destOppn", RefKind::Oppn},        {"numaggressors", RefKind::None},
      {"destSite", RefKind::House},       {"savtargetSite", RefKind::House},
      {"subactionList", RefKind::Act},    {"savsubactionLoop", RefKind::Act},
      {"main_prg", RefKind::Program},     {"destructor_prg", RefKind::Destructor},
      {"seq_ptr", RefKind::Seq},          {"mov_start", RefKind::Seq},
      {"pRegion", RefKind::None},         {"count", RefKind::None},
  };
  for (const Case& c : cases) {
    const FieldDesc* found = nullptr;
    for (const FieldDesc& f : OppnFields)
      if (std::strcmp(f.name, c.name) == 0) found = &f;
    // Stops the test on an unknown name, as found is dereferenced next.
    ASSERT_NE(found, nullptr) << c.name;
    EXPECT_EQ(found->ref, c.kind) << c.name;
  }
  std::set<std::string> perMachine;
  for (const FieldDesc& f : OppnFields)
    if (f.perMachine) perMachine.insert(f.name);
  // Of the list links only those of the two main lists are marked; the set comparison also fails
  // if a further field gets the mark.
  EXPECT_EQ(perMachine, (std::set<std::string>{"next", "prev", "orignext", "origprev", "pRegion",
                                               "sqf_selected"}));
}

TEST(ProgramTableTest, RowsNamedAndFilledOnce) {
  std::set<std::string> names;
  for (uint32_t i = 0; i < kProgramRows; ++i) {
    const ProgramEntry& e = ProgramTable[i];
    // The name becomes a std::string below, which must not be built from null.
    ASSERT_NE(e.name, nullptr) << i;
    EXPECT_EQ(e.row, i);
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    std::string name = e.name;
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // the prefix.
    bool destructor = name.rfind("DESTR_", 0) == 0;
    EXPECT_EQ(destructor, i < 12) << name;
    // Each row fills exactly one of the two pointers, and rows 0 to 11 are the destructors, so the
    // row number alone tells which.
    EXPECT_EQ(e.destructor != nullptr, destructor) << name;
    EXPECT_EQ(e.program != nullptr, !destructor) << name;
    if (!destructor) {
      EXPECT_EQ(name.substr(name.size() - 4), "_prg");
    }
  }
  // One empty row follows the counted ones and marks the table's end.
  const ProgramEntry& end = ProgramTable[kProgramRows];
  EXPECT_EQ(end.program, nullptr);
  EXPECT_EQ(end.destructor, nullptr);
  EXPECT_EQ(end.name, nullptr);
  // Rows a saved game names by number.
  EXPECT_STREQ(ProgramTable[0].name, "DESTR_Kill_Council");
  // Inserting or moving a row would shift these numbers, and a saved game would then resume with
  // another program.
  EXPECT_STREQ(ProgramTable[12].name, "Animate_prg");
  EXPECT_STREQ(ProgramTable[23].name, "Intelligence_prg");
  EXPECT_STREQ(ProgramTable[24].name, "KillBuffer_prg");
  EXPECT_STREQ(ProgramTable[34].name, "Zeppelin_prg");
}

}  // namespace
