// The house records' layout, the house pool and the house list.
#include <gtest/gtest.h>

#include <vector>

#include "world/houses.h"
#include "world/team_data.h"
#include "platform/errors.h"
#include "tests/support/game_folder.h"
#include "world/record_fields.h"

namespace {

// Checks the field tables of the house and team records, then the pool that hands out HOUSE slots
// and the list that links them. The pool and the error flag are global, so the fixture empties the
// pool before and after each test and clears the error at the end. AllocHouseSlot answers a full
// pool with null, while AllocHouse stops with a fatal error.
std::vector<uint16_t> RefOffsets(std::span<const FieldDesc> fields) {
  std::vector<uint16_t> out;
  for (const FieldDesc& f : fields)
    if (f.ref != RefKind::None) out.push_back(f.offset);
  return out;
}

TEST(RecordLayout, OnlyTheLinksAtTheStartAreReferences) {
  EXPECT_TRUE(FieldsCover(HouseFields, sizeof(HOUSE)));
  EXPECT_TRUE(FieldsCover(TeamFields, sizeof(TeamRecord)));
  // Seven links, four bytes apart from 0x00 to 0x18; a reference in a later field would add its
  // offset and fail here.
  EXPECT_EQ(RefOffsets(HouseFields),
            (std::vector<uint16_t>{0x00, 0x04, 0x08, 0x0c, 0x10, 0x14, 0x18}));
  EXPECT_EQ(RefOffsets(TeamFields), (std::vector<uint16_t>{0x00, 0x04, 0x08, 0x0c, 0x10}));
}

class HousePoolTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    EmptyHousePool();
  }
  void TearDown() override {
    EmptyHousePool();
    ClearError();
    GameFolderTest::TearDown();
  }
};

TEST_F(HousePoolTest, SlotsAreTakenLowestFirstAndComeZeroed) {
  HOUSE* a = AllocHouseSlot();
  HOUSE* b = AllocHouseSlot();
  EXPECT_EQ(a, HouseSlot(0));
  EXPECT_EQ(b, HouseSlot(1));
  // Dirties the record, so that the id of 0 after the slot is taken again proves the zeroing.
  a->id = 7;
  FreeHouseSlot(a);
  HOUSE* again = AllocHouseSlot();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->id, 0);
  HouseRef ref;
  ref.set(b);
  EXPECT_EQ(ref.tag, HseNum + 1);
  EXPECT_EQ(ref.get(), b);
}

TEST_F(HousePoolTest, FreeingAFreeSlotRaisesTheErrorFlag) {
  HOUSE* a = AllocHouseSlot();
  FreeHouseSlot(a);
  EXPECT_EQ(ErrorFlag.load(), 0);
  FreeHouseSlot(a);
  EXPECT_NE(ErrorFlag.load(), 0);
  EXPECT_STREQ(ErrorText.load(), "Attempt to free an unused HOUSE buffer.");
}

TEST_F(HousePoolTest, AFullPoolIsFatal) {
  for (uint32_t i = 0; i < kHouseSlots; ++i) ASSERT_NE(AllocHouse(), nullptr);
  EXPECT_EQ(AllocHouseSlot(), nullptr);
  EXPECT_NE(
      testsupport::ExpectFatal([] { AllocHouse(); }).find("Not enough memory for House buffer"),
      std::string::npos);
}

TEST_F(HousePoolTest, HousesLinkAfterTheHeadOfTheList) {
  StartHouseList();
  HOUSE* a = AllocHouse();
  HOUSE* b = AllocHouse();
  LinkAfter(pHouseList, a);
  LinkAfter(pHouseList, b);
  std::vector<HOUSE*> order;
  // The walk stops at the record without a next, which closes the list and is left out of the
  // order.
  for (HOUSE* h = pHouseList->next.get(); h->next; h = h->next.get()) order.push_back(h);
  EXPECT_EQ(order, (std::vector<HOUSE*>{b, a}));
  EXPECT_EQ(a->prev.get(), b);
  EXPECT_EQ(FirstHouse([&](const HOUSE* h) { return h == a; }), a);
}

}  // namespace
