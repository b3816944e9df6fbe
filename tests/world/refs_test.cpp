// Tagged references: the range of each kind, the checks of saved records and resolving.
#include <gtest/gtest.h>

#include <cstring>

#include "world/action_area.h"
#include "tests/world/world_fixture.h"
#include "world/oppn_fields.h"
#include "world/scripts.h"

namespace {

using testsupport::ExpectFatal;
using worldtest::ObjectsTest;

// Stream references count bytes while the pointer difference counts two-byte words, so it is
// doubled; the upper bounds tested below then follow the size of the built-in streams. ActBytes
// does the same for four-byte words.
uint32_t SeqBytes() { return static_cast<uint32_t>(EofSeq - SofSeq) * 2; }
uint32_t ActBytes() { return static_cast<uint32_t>(EofAct - SofAct) * 4; }

// RefInRange judges a tag by kind and number alone, so the cases need no records. Each range is
// probed at its first and last tag and just outside: 0x4000 + 543 = 0x421F is the last object slot
// and 0x4220 the first tag past it. Tag 0 passes as an object reference because it means no
// record.
TEST(RefRangeTest, EveryKindAtItsBounds) {
  struct Case {
    RefKind kind;
    uint32_t tag;
    bool ok;
  };
  const Case cases[] = {
      {RefKind::Oppn, 0, true},
      {RefKind::Oppn, 0x4000, true},
      {RefKind::Oppn, 0x4000 + 543, true},
      {RefKind::Oppn, 0x4220, false},
      {RefKind::Oppn, 0x3FFF, false},
      {RefKind::Oppn, 0x6000, false},  // a house where an object belongs
      {RefKind::Oppn, 0x5000, false},  // between the object and house ranges
      {RefKind::House, 0x6000, true},
      {RefKind::House, 0x6000 + 319, true},
      {RefKind::House, 0x6140, false},
      {RefKind::House, 0x4000, false},
      {RefKind::Seq, 0x10000, true},
      {RefKind::Seq, 0x10000 + SeqBytes() - 1, true},
      {RefKind::Seq, 0x10000 + SeqBytes(), false},
      {RefKind::Seq, 0xFFFF, false},
      {RefKind::Act, 0x30000, true},
      {RefKind::Act, 0x30000 + ActBytes() - 4, true},
      {RefKind::Act, 0x30000 + ActBytes() - 2, false},  // not a word start
      {RefKind::Act, 0x30000 + ActBytes(), false},
      {RefKind::Program, 0x60000 + PRG_Animate_prg, true},
      {RefKind::Program, 0x60000 + PRG_Zeppelin_prg, true},
      {RefKind::Program, 0x60000 + PRG_DESTR_Kill_Dog, false},  // a destructor row
      {RefKind::Program, 0x60000 + 35, false},
      {RefKind::Destructor, 0x60000, true},
      {RefKind::Destructor, 0x60000 + PRG_DESTR_Kill_Dog, true},
      {RefKind::Destructor, 0x60000 + PRG_Animate_prg, false},
      {RefKind::Destructor, 0x5FFFF, false},
      {RefKind::None, 0xDEADBEEF, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RefInRange(c.kind, c.tag), c.ok)
        << "kind " << static_cast<int>(c.kind) << " tag 0x" << std::hex << c.tag;
}

class SavedRefsTest : public ObjectsTest {};

// The live records are checked through both the quiet search and the two fatal checks, then
// damaged copies must fail.
TEST_F(SavedRefsTest, LiveRecordsPassAndABadTagIsFatal) {
  OPPN* a = Add(10, 20);
  OPPN* b = Add(30, 40);
  a->destOppn.set(b);
  a->seq_ptr = SeqRef::At(0);
  a->subactionList = ActRef::At(0);
  a->destructor_prg.set(PRG_DESTR_Kill_Character);
  for (OPPN& rec : OppnArea->slots) EXPECT_EQ(FindBadRef(OppnFields, &rec), nullptr);
  CheckRefsForSave(OppnFields, a);
  CheckRefsForLoad(OppnFields, a);

  // The damage goes into a copy, so the records on the lists stay valid.
  OPPN bad = *a;
  // 0x4220 is 0x4000 + 544, one past the last slot.
  bad.targetOppn.tag = 0x4220;
  const FieldDesc* found = FindBadRef(OppnFields, &bad);
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->name, "targetOppn");
  EXPECT_EQ(ExpectFatal([&] { CheckRefsForLoad(OppnFields, &bad); }),
            "Error = Error Converting Ints to Ptrs\n");
  // Saving reports the offending tag as eight hex digits, while loading gives a fixed message.
  EXPECT_EQ(ExpectFatal([&] { CheckRefsForSave(OppnFields, &bad); }),
            "Error = Error Converting Ptrs to Ints : 00004220\n");

  // The tag is a valid row number but belongs to a destructor, so only a check by the field's own
  // kind can refuse it.
  OPPN noProgram = *a;
  noProgram.main_prg.set(PRG_DESTR_Kill_Dog);
  EXPECT_STREQ(FindBadRef(OppnFields, &noProgram)->name, "main_prg");
}

TEST_F(SavedRefsTest, ObjectReferencesResolveBySlot) {
  OppnRef ref{};
  EXPECT_EQ(ref.get(), nullptr);
  // Slot 543 is the last one, and its tag is simply 0x4000 plus the slot index.
  ref.set(&OppnArea->slots[543]);
  EXPECT_EQ(ref.tag, 0x4000u + 543);
  EXPECT_EQ(ref.get(), &OppnArea->slots[543]);
  // An address inside a record names that record.
  ref.set(reinterpret_cast<const OPPN*>(reinterpret_cast<const char*>(&OppnArea->slots[7]) + 100));
  EXPECT_EQ(ref.tag, 0x4007u);
  ref.set(nullptr);
  EXPECT_EQ(ref.tag, 0u);

  // ProtoOppn is a record outside the slots, so it has no tag and set() must stop. Only the start
  // of the message is compared, which rfind with position 0 does; the number after it is left
  // open.
  std::string log = ExpectFatal([] {
    OppnRef outside{};
    outside.set(&ProtoOppn);
  });
  EXPECT_EQ(log.rfind("Error = Error Converting Ptrs to Ints : ", 0), 0u) << log;
  EXPECT_EQ(ExpectFatal([] { (void)OppnRef{0x4220}.get(); }),
            "Error = Error Converting Ints to Ptrs\n");
}

// With the last argument false, differences in pRegion, sqf_selected and the list links are passed
// over, as they may differ between machines. With true they count, and the link is named first. A
// field such as sqf_gp0 is reported even in the shared comparison.
TEST_F(SavedRefsTest, SharedStateComparisonSkipsPerMachineFields) {
  OPPN* rec = Add(5, 5);
  OPPN copy = *rec;
  copy.pRegion = 3;
  copy.sqf_selected = 1;
  copy.next.tag = 0;
  EXPECT_EQ(FirstFieldDiff(OppnFields, rec, &copy, false), nullptr);
  EXPECT_STREQ(FirstFieldDiff(OppnFields, rec, &copy, true)->name, "next");
  copy.sqf_gp0 = 1;
  EXPECT_STREQ(FirstFieldDiff(OppnFields, rec, &copy, false)->name, "sqf_gp0");
}

}  // namespace
