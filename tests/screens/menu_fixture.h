// The front end under test: the generated game folder as the panel tests have it, a full-screen
// mode current, the message ring and buffer, and input fed at chosen ticks of the manual clock
// while a screen runs its own frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "tests/screens/panel_fixture.h"
#include "world/messages.h"
#include "platform/text.h"

struct Button;

namespace testsupport {

class MenuTest : public PanelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs `action` `ticks` ticks from now, from the timer's tick.
  void After(int32_t ticks, std::function<void()> action);
  // Makes `mode` current as the mode loop does, then runs its handler.
  static void RunMode(int32_t mode);
  // The mode's settings, as the mode loop copies them before the handler runs.
  static void Enter(int32_t mode);
  static void Key(int32_t key);
  // A left or right click on the attached button with that id (fails the test when none).
  static void ClickButton(int32_t id, bool right = false);

  std::map<int32_t, std::function<void()>> work_;
  char messageBuffer_[kMessageBufferSize] = {};
  MessageRecord ring_[kMessageRingSize + 1] = {};
  MessageRecord* savedRing_ = nullptr;
};

}  // namespace testsupport
