// What the lock-step code asks of this machine's screens: the undesirable just sent out becomes
// the selection.
#include <gtest/gtest.h>

#include "game/screen_requests.h"
#include "screens/game_flow.h"
#include "screens/map_click.h"
#include "tests/screens/events_fixture.h"
#include "world/objects.h"
#include "world/selection.h"

namespace {

using testsupport::EventsTest;

class LocalEventsTest : public EventsTest {};

TEST_F(LocalEventsTest, TheSentUndesirableReplacesTheSelection) {
  OPPN* before = Character(1, 100, 100);
  OPPN* sent = Character(1, 120, 100);
  SelectOppn(before);
  PostLocalEvent({LocalEventKind::kSelectSent, static_cast<int32_t>(OppnSlot(sent)), sent->id});
  DrainLocalEvents();
  EXPECT_EQ(before->sqf_selected, 0);
  EXPECT_EQ(sent->sqf_selected, 1);
  EXPECT_EQ(NumSelected, 1);
  EXPECT_EQ(CurrOppn, sent);

  // Gone by the time the screens look: the selection is only cleared.
  const int32_t id = sent->id;
  KillOppn(sent);
  SelectOppn(before);
  PostLocalEvent({LocalEventKind::kSelectSent, static_cast<int32_t>(OppnSlot(sent)), id});
  DrainLocalEvents();
  EXPECT_EQ(NumSelected, 0);
  EXPECT_EQ(CurrOppn, nullptr);
}

}  // namespace
