/*
 * Sends control commands as raw words, a code followed by its arguments, through this machine's
 * stream and checks what DoCommands changes in the clock, teams, pop-ups and screens. Commands run
 * only while no step is pending, so SyncCount is set level with AllowedSyncCount after each game
 * set-up. Some effects come later: a pull-out is completed by SyncStep, and the player's own end
 * reaches the screens through DrainLocalEvents.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "world/team_data.h"
#include "game/control_commands.h"
#include "game/current_game.h"
#include "game/executor.h"
#include "game/step_clock.h"
#include "host/exit.h"
#include "platform/errors.h"
#include "platform/balance.h"
#include "screens/popups.h"
#include "platform/timer.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_flow.h"
#include "screens/modes.h"
#include "screens/scrolling.h"
#include "tests/game/engine_fixture.h"
#include "world/map_view.h"

namespace {

class ControlCommandTest : public EngineTest {
 protected:
  void SetUp() override {
    setup_.computerTeams = (1u << 2) | (1u << 4);  // MyTeam 1 human; 2 and 4 computer-run
    EngineTest::SetUp();
    // With a step still allowed, DoCommands would read nothing and Run would have no effect.
    SyncCount = AllowedSyncCount;
  }
  static void Run(std::initializer_list<uint16_t> words) {
    Send(words);
    DoCommands();
  }
  // A chat line: the text packed two bytes to a word, low byte first.
  static std::vector<uint16_t> Chat(uint16_t mask, const std::string& bytes, uint16_t count) {
    // The count is passed apart from the bytes so that a test can announce a length the text does
    // not have.
    std::vector<uint16_t> w{652, 1, mask, count};
    for (size_t i = 0; i < bytes.size(); i += 2) {
      uint16_t word = static_cast<uint8_t>(bytes[i]);
      // "hi" packs to 0x6968. With an odd number of bytes the last word keeps a zero high byte.
      // The casts through uint8_t stop a negative char from spreading ones into the other half.
      if (i + 1 < bytes.size()) word |= static_cast<uint16_t>(static_cast<uint8_t>(bytes[i + 1]) << 8);
      w.push_back(word);
    }
    return w;
  }
};

TEST_F(ControlCommandTest, MainPauseTogglesAndAdjustSpeedSetsTheSpeed) {
  Run({526});
  EXPECT_EQ(GamePaused, 1);
  Run({526});
  EXPECT_EQ(GamePaused, 0);
  RedrawPanelFigures = 0;
  Run({523, 16});
  EXPECT_EQ(GameSpeed, 16);
  EXPECT_EQ(RedrawPanelFigures, 1);
}

TEST_F(ControlCommandTest, TheClockWaitsOnlyForTheActiveHumanTeams) {
  TEAMS[3].Active = 1;  // a second human team
  TEAMS[3].Computer = 0;
  AllReady = 0;
  Run({838, 1});
  EXPECT_EQ(AllReady, 0);
  Run({838, 2});  // a computer team is never waited for
  EXPECT_EQ(AllReady, 0);
  // Teams 1 and 3 are the humans being waited for, so only this report completes the set.
  Run({838, 3});
  EXPECT_EQ(AllReady, 1);
  EXPECT_EQ(NetInfo[3].ready, 1);
}

TEST_F(ControlCommandTest, APullOutIsConfirmedThroughTheStreamAndItsNodeKilledLater) {
  InternalClock = 100;
  Send({834, 1});
  // The server's confirmation comes back through the merged stream and runs in the same step.
  SyncStep(1);
  EXPECT_EQ(TEAMS[1].Computer, 1);
  // The kill is due 30 ticks after the clock value of 100; at 131 that time has passed and the
  // next step clears it.
  EXPECT_EQ(NetInfo[1].killTime, 130);
  InternalClock = 131;
  SyncStep(1);
  EXPECT_EQ(NetInfo[1].killTime, 0);
  EXPECT_FALSE(MergedCommandWaiting());
}

struct ChatCase {
  const char* name;
  std::string bytes;  // as sent, NUL included where the sender ends the text
  uint16_t count;
  int32_t talkPosBefore;
  int32_t start;  // where the text lands
};

// The explicit lengths keep the closing NUL in each string. In "wraps", 8 bytes from 2040 would
// reach 2048, so the text starts over at 0 instead of being split. "short" and "empty" have odd
// counts and end in a half-filled word.
const ChatCase kChatCases[] = {
    {"short", std::string("hi", 3), 3, 0, 0},
    {"odd", std::string("hey", 4), 4, 10, 10},
    {"empty", std::string("", 1), 1, 5, 5},
    {"wraps", std::string("wrapped", 8), 8, 2040, 0},
    {"fillsTheBuffer", std::string(2047, 'x') + std::string(1, '\0'), 2048, 700, 0},
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ChatCase& c, std::ostream* os) { *os << c.name; }

class ChatTest : public ControlCommandTest, public ::testing::WithParamInterface<ChatCase> {};

TEST_P(ChatTest, AChatLineIsStoredWholeAndShownToTheAddressedPlayer) {
  const ChatCase& c = GetParam();
  TalkPos = c.talkPosBefore;
  Send(Chat(0b0101, c.bytes, c.count));  // teams 1 and 3; only team 1 plays here
  DoCommands();
  EXPECT_EQ(TalkPos, c.start + c.count);
  EXPECT_EQ(std::memcmp(TalkBuffer + c.start, c.bytes.data(), c.count), 0);
  ASSERT_EQ(MessageWrite, 1);
  EXPECT_EQ(MessageRing[0].kind, 0x400);
  EXPECT_EQ(MessageRing[0].team, 1);
  EXPECT_EQ(MessageRing[0].textId, 314);
  // The pop-up carries the offset of the text in TalkBuffer, not the text, so the stored line must
  // still be there when it is shown.
  EXPECT_EQ(MessageRing[0].placeholderValue, c.start);
}

INSTANTIATE_TEST_SUITE_P(Texts, ChatTest, ::testing::ValuesIn(kChatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlCommandTest, AChatLineOfTheWrongLengthIsRefused) {
  struct Case {
    std::string bytes;
    uint16_t count;
  };
  const Case cases[] = {
      {std::string("hi", 3), 5},       // ends before its count
      {std::string("hello", 6), 3},    // has not ended by its count
      {std::string("hi", 3), 0},
      {std::string(3000, 'y'), 3000},  // longer than the whole buffer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // The fatal error of the case before leaves its exit state and error text behind; without
    // clearing them and building a new game the next case would not start fresh.
    host::ResetExitState();
    ClearError();
    SetUpHeadlessGame(setup_);
    SyncCount = AllowedSyncCount;
    // A filler that none of the texts contains makes any stray write visible.
    std::memset(TalkBuffer, 0xEE, kTalkBufferSize);
    Send(Chat(1, c.bytes, c.count));
    EXPECT_EQ(testsupport::ExpectFatal([] { DoCommands(); }),
              "Error = Wrong length of network string\n");
    if (c.count > kTalkBufferSize) {
      EXPECT_EQ(TalkBuffer[0], 0xEE) << "nothing was written";
    }
    // For the 3000-byte case this loop does not run, which is why the first byte is checked
    // separately above.
    for (int32_t i = c.count; i < kTalkBufferSize; ++i)
      ASSERT_EQ(TalkBuffer[i], 0xEE) << "stored past its count at " << i;
  }
}

TEST_F(ControlCommandTest, ThePlayersOwnEndLeavesTheGameScreen) {
  // The exit mode is put in place before the map mode is set on top, so leaving the map has a
  // known mode to return to.
  ClearModeStack();
  CurrentMode = kModeExitGame;
  SetMode(kModeScrollMap);
  // Both requests are cleared so that the 1s below can only come from the drained event.
  ModeChangeRequest = 0;
  SavedModeChangeRequest = 0;
  Run({848, 1, 6});
  EXPECT_EQ(EndReason, 6);
  // The command only posts the event; the screens act on it after the frame's game step.
  EXPECT_EQ(CurrentMode, kModeScrollMap);
  DrainLocalEvents();
  EXPECT_EQ(SavedModeChangeRequest, 1);
  EXPECT_EQ(ModeChangeRequest, 1);
  EXPECT_EQ(CurrentMode, kModeExitGame);
  // The player's own end raises no pop-up and sets no team flag, unlike the end of another team.
  EXPECT_EQ(MessageWrite, 0);
  EXPECT_EQ(TeamData[1].flags, 0);
}

TEST_F(ControlCommandTest, AnotherTeamsEndIsToldToThePlayerAndMarked) {
  // Pairs each reason with the text it shows; 8 and 7 share text 480.
  const std::pair<uint16_t, int32_t> reasons[] = {{4, 479}, {5, 477}, {6, 478}, {8, 480}, {7, 480}};
  for (auto [reason, text] : reasons) {
    SCOPED_TRACE(reason);
    SetUpHeadlessGame(setup_);
    SyncCount = AllowedSyncCount;
    // Setting up a game leaves the pop-up ring as it was, so without this the second reason would
    // find its message at index 1.
    MessageWrite = 0;
    Run({848, 2, reason});
    ASSERT_EQ(MessageWrite, 1);
    EXPECT_EQ(MessageRing[0].kind, 12);
    EXPECT_EQ(MessageRing[0].team, MyTeam);
    EXPECT_EQ(MessageRing[0].textId, text);
    EXPECT_EQ(MessageRing[0].sound, 44);
    EXPECT_EQ(MessageRing[0].placeholderValue, 2);
    EXPECT_EQ(TeamData[2].flags & kTeamFlagGameEnded, kTeamFlagGameEnded);
    EXPECT_EQ(EndReason, 0);
  }
}

TEST_F(ControlCommandTest, TheCommandsThatNothingIssuesStillActWhenRun) {
  MapDirty = 0;
  Run({839, 320, 640});
  EXPECT_EQ(Xorigin, 320);
  EXPECT_EQ(Yorigin, 640);
  EXPECT_EQ(MapDirty, 1);

  Run({844, 0x0004, 0x0008});
  // The first argument is the low half and the second the high half: 0x0004 and 0x0008 give
  // 0x00080004.
  EXPECT_EQ(CheatFlags, 0x00080004u);
  EXPECT_EQ(ScreenLeave, 1);

  Run({849, 1});
  EXPECT_EQ(fIgnoreComplaints, 1);

  // The next human team after team 4 in the order 1, 2, 3 is team 1, the server's node.
  InternalClock = 10;
  Run({837, 4});
  EXPECT_EQ(NewServerTeam, 1);
  EXPECT_EQ(NewServer, 0);
  // The change is set for 60 ticks after the clock value of 10.
  EXPECT_EQ(NewServerTime, 70);
}

TEST_F(ControlCommandTest, ATeamChangeHandsThePlayersStreamToTheNextComputerTeam) {
  Send({840, 1});
  // Read before the command runs, because the stream's position then moves to team 2 and must
  // carry on from the same index.
  int32_t write = NetInfo[1].writePos;
  DoCommands();
  EXPECT_EQ(MyTeam, 2);
  EXPECT_EQ(ServerTeam, 2);
  EXPECT_EQ(TEAMS[1].Computer, 1);
  EXPECT_EQ(TEAMS[2].Computer, 0);
  // Node 0, this machine, now belongs to team 2, and team 1 is left without a node.
  EXPECT_EQ(NetInfo[2].node, 0);
  EXPECT_EQ(NetInfo[1].node, -1);
  EXPECT_EQ(NetInfo[2].writePos, write);
  EXPECT_EQ(CurrGame.teamNodes[1], kNoNode);
  // The new team's machine writes on through the stream it took over.
  Send({851, 0});
  EXPECT_EQ(NetInfo[2].writePos, write + 2);
}

}  // namespace
