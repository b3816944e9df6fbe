// The clip the house screens play for a house: later checks replace earlier ones.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "city/house_clips.h"
#include "platform/balance.h"
#include "world/houses.h"

namespace {

TEST(HouseClipsTest, LaterStatesReplaceEarlierOnes) {
  struct Case {
    const char* name;
    std::function<void(HOUSE&)> set;
    std::string stem;  // "?" where a digit 1 to 3 stands
  };
  const std::string complaint = TENANTS[kTenantLevel1A].clipStem;
  // Most rows also set a state from an earlier row, which is what proves the order. The workmen
  // row keeps the complaint and the flies' flag, and the flood row keeps the party. A fight needs
  // flag 0x80 and somebody of a team other than the owner, here team 1.
  const Case cases[] = {
      {"type", [](HOUSE&) {}, HOUSES[kHouseBrick].clipStem},
      {"complaint", [](HOUSE& h) { h.complaints = 1; }, complaint},
      {"fight inside", [](HOUSE& h) { h.complaints = 1, h.flags = 0x80, h.presence[3] = 1; },
       "HSEFIGHT."},
      {"the owner inside is no fight", [](HOUSE& h) { h.flags = 0x80, h.presence[1] = 2; },
       HOUSES[kHouseBrick].clipStem},
      {"empty", [](HOUSE& h) { h.complaints = 1, h.tenantType = kTenantEmpty; }, "HEMPTY_."},
      {"infested", [](HOUSE& h) { h.tenantType = kTenantCockroach; }, "INFESTED."},
      {"flies", [](HOUSE& h) { h.tenantType = kTenantCockroach, h.flags = 0x400000; },
       "FLYAROUN."},
      {"workmen", [](HOUSE& h) { h.complaints = 1, h.flags = 0x400000, h.state = 5; }, "WORKMEN."},
      {"party", [](HOUSE& h) { h.state = 5, h.partyTime = 3; }, "HSEPARTY."},
      {"flood", [](HOUSE& h) { h.partyTime = 3, h.flags = 0x40000; }, "HSEFLOOD."},
  };
  for (const Case& c : cases) {
    HOUSE h{};
    h.type = kHouseBrick;
    h.owner = 1;
    h.state = 3;
    h.tenantType = kTenantLevel1A;
    // The case runs after the defaults so that it can override them, as the empty and infested
    // rows do with the tenant.
    c.set(h);
    const std::string stem = HouseAnimName(&h);
    // The lengths must agree before the loop, which indexes both strings by the same position.
    ASSERT_EQ(stem.size(), c.stem.size()) << c.name << ": " << stem;
    for (size_t i = 0; i < stem.size(); ++i) {
      if (c.stem[i] == '?')
        EXPECT_TRUE(stem[i] >= '1' && stem[i] <= '3') << c.name << ": " << stem;
      else
        EXPECT_EQ(stem[i], c.stem[i]) << c.name << ": " << stem;
    }
  }
  // No house is a permitted argument and yields an empty name.
  EXPECT_EQ(HouseAnimName(nullptr), "");
}

}  // namespace
