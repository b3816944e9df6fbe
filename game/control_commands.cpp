#include "game/control_commands.h"

#include <cstring>

#include "city/house_commands.h"
#include "city/teams.h"
#include "world/team_data.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "game/current_game.h"
#include "game/saved_games.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "platform/memory.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "game/screen_requests.h"
#include "world/map_view.h"
#include "world/messages.h"

std::atomic<int32_t> SeedHistory[kSeedHistory];
int32_t fInSync = 1;
int32_t fIgnoreComplaints = 0;
uint8_t* TalkBuffer = nullptr;
int32_t TalkPos = 0;

namespace {

constexpr const char* kWrongStringLength = "Wrong length of network string";
constexpr int32_t kPullOutTicks = 30;
constexpr int32_t kServerChangeTicks = 60;
constexpr int32_t kChatKind = 0x400;
constexpr int32_t kChatText = 314;
constexpr int32_t kChatSound = 44;
constexpr int32_t kOutOfSyncKind = 2;
constexpr int32_t kOutOfSyncText = 984;
constexpr int32_t kTeamEndedKind = 12;
constexpr int32_t kTeamEndedDelay = 10;

// The pop-up text that tells the player another team's game has ended, by reason.
struct EndReasonText {
  int32_t reason;
  int32_t text;
};
constexpr EndReasonText kEndReasonTexts[] = {{4, 479}, {5, 477}, {6, 478}};
constexpr int32_t kOtherEndText = 480;

int32_t EndText(int32_t reason) {
  for (const EndReasonText& row : kEndReasonTexts)
    if (row.reason == reason) return row.text;
  return kOtherEndText;
}

// The teams after `team` in the order team+1 .. 4, then 1 .. team.
template <typename Test>
int32_t NextTeamAfter(int32_t team, Test test) {
  for (int32_t k = 1; k <= 4; ++k) {
    int32_t t = (team + k - 1) % 4 + 1;
    if (test(t)) return t;
  }
  return -1;
}

bool HumanTeam(int32_t t) { return TEAMS[t].Active != 0 && TEAMS[t].Computer == 0; }
bool ComputerTeam(int32_t t) { return TEAMS[t].Active != 0 && TEAMS[t].Computer != 0; }

// Where a chat text of `bytes` bytes (its NUL included) starts: the text starts again at the
// front when it would not fit behind TalkPos.
int32_t TalkStart(int32_t bytes) {
  if (TalkPos + bytes + 2 > kTalkBufferSize) TalkPos = 0;
  return TalkPos;
}

}  // namespace

void AllocTalkBuffer() {
  TalkBuffer = static_cast<uint8_t*>(MemAlloc(kTalkBufferSize, "Talk buffer"));
  if (!TalkBuffer) FatalError("Insuff. mem for Talk buffer", 0);
  TalkPos = 0;
}

void FreeTalkBuffer() {
  if (TalkBuffer) MemFree(TalkBuffer, kTalkBufferSize);
  TalkBuffer = nullptr;
}

const char* TalkBufferText(int32_t offset) {
  if (!TalkBuffer || offset < 0 || offset >= kTalkBufferSize) return nullptr;
  return reinterpret_cast<const char*>(TalkBuffer) + offset;
}

// Word layouts after the code: AdvanceSync step (two words), check, seed (two words); MainPause
// none; AdjustSpeed speed; the team commands team; SetView x, y; SetCheat flags (two words);
// IgnoreComplaints value; EndGameForPlayer team, reason; SendMessage sender, recipients, byte
// count, then the text packed two bytes a word, low byte first.

bool CmdAdvanceSyncCheck(const CommandWords&) { return true; }
void CmdAdvanceSyncApply(const CommandWords& w) {
  int32_t step = w.Long(0);
  uint16_t check = w[2];
  auto seed = static_cast<uint32_t>(w.Long(3));

  // A step the clock cannot have reached is damaged: it changes nothing, like any damaged
  // command, rather than have the game run that many steps at once.
  if (static_cast<int64_t>(step) - AllowedSyncCount > kMaxStepsAhead) return;
  if (step > AllowedSyncCount) {
    // A step allowed while this machine is behind has no seed to compare later.
    int32_t seen = SyncCount.load() == AllowedSyncCount ? static_cast<int32_t>(RndSeed.load()) : 0;
    AllowedSyncCount = step;
    SeedHistory[step & 15].store(seen);
  }
  int32_t own = SeedHistory[(AllowedSyncCount - 5) & 15].load() & 0xFFFF;
  if (own != 0 && check != 0) fInSync = own == check ? 1 : 0;
  RndSeed.store(seed);
}

bool CmdMainPauseCheck(const CommandWords&) { return true; }
void CmdMainPauseApply(const CommandWords&) {
  constexpr auto kPauseButton = static_cast<int32_t>(Cmd::MainPause);
  if (GamePaused.load()) {
    GamePaused.store(0);
    // Clicks made during the pause do nothing.
    if (Mouse) Mouse->overlayFrame = nullptr;
    ReadMouse(Mouse);
    for (int32_t button = 0; button < 2; ++button) {
      GetButtonRelease(Mouse, button);
      GetButtonPress(Mouse, button);
    }
    PostLocalEvent({LocalEventKind::kSelectButton, kPauseButton, 0});
  } else {
    GamePaused.store(1);
    PostLocalEvent({LocalEventKind::kSelectButton, kPauseButton, 1});
  }
}

bool CmdAdjustSpeedCheck(const CommandWords&) { return true; }
void CmdAdjustSpeedApply(const CommandWords& w) {
  GameSpeed = w[0];
  RedrawPanelFigures = 1;
}

bool CmdSignalReadyCheck(const CommandWords& w) { return IsTeam(w[0]); }
void CmdSignalReadyApply(const CommandWords& w) {
  NetInfo[w[0]].ready = 1;
  for (int32_t t = 0; t < kNetStreams; ++t)
    if (HumanTeam(t) && NetInfo[t].ready == 0) return;
  AllReady.store(1);
}

bool CmdReqPulloutCheck(const CommandWords& w) { return IsTeam(w[0]); }
void CmdReqPulloutApply(const CommandWords& w) {
  const uint16_t team = w[0];
  if (ServerNode.load() == LocalNode.load()) {
    PutCommandWord(Cmd::ConfirmPullout);
    PutCommandWord(team);
    SendCommands();
  }
  NetInfo[team].killTime = InternalClock.load() + kPullOutTicks;
}

bool CmdConfirmPulloutCheck(const CommandWords& w) { return IsTeam(w[0]); }
void CmdConfirmPulloutApply(const CommandWords& w) {
  TEAMS[w[0]].Computer = 1;
  EliminateTeam(w[0]);
}

bool CmdKillNodeCheck(const CommandWords& w) { return IsTeam(w[0]); }
void CmdKillNodeApply(const CommandWords& w) { NetInfo[w[0]].killTime = 0; }

bool CmdChangeServerCheck(const CommandWords& w) {
  return IsTeam(w[0]) && NextTeamAfter(w[0], HumanTeam) >= 0;
}
void CmdChangeServerApply(const CommandWords& w) {
  int32_t next = NextTeamAfter(w[0], HumanTeam);
  NewServerTeam = next;
  NewServer = NetInfo[next].node;
  NewServerTime = InternalClock.load() + kServerChangeTicks;
  NewServerStage = 0;
}

// Only a player's team has a stream of its own to hand over, and not while the server changes.
bool CmdChangeTeamCheck(const CommandWords& w) {
  const int32_t team = w[0];
  return IsPlayerTeam(team) && NewServer < 0 && !(team == ServerTeam && NumNodes.load() > 1);
}
void CmdChangeTeamApply(const CommandWords& w) {
  const int32_t team = w[0];
  fNetworkBusy.store(1);
  TEAMS[team].Computer = 1;
  int32_t next = NextTeamAfter(team, [team](int32_t t) { return t != team && ComputerTeam(t); });
  if (next < 0) next = team;
  TEAMS[next].Computer = 0;
  if (next != team) {
    NetInfoRecord& from = NetInfo[team];
    NetInfoRecord& to = NetInfo[next];
    to.node = from.node;
    to.readPos = from.readPos;
    to.writePos = from.writePos;
    to.completePos = from.completePos;
    to.sentPos = from.sentPos;
    to.nextFrom = from.nextFrom;
    to.recvPos = from.recvPos;
    from.node = -1;
    CurrGame.teamNodes[team] = kNoNode;
    if (team == ServerTeam) ServerTeam = next;
    if (MyTeam == team) MyTeam = next;
  }
  fNetworkBusy.store(0);
  BuildTeamLists();
  PostLocalEvent({LocalEventKind::kRefreshControlPanel});
}

bool CmdSetViewCheck(const CommandWords&) { return true; }
void CmdSetViewApply(const CommandWords& w) {
  Xorigin = w[0];
  Yorigin = w[1];
  MapDirty = 1;
}

bool CmdSetCheatCheck(const CommandWords&) { return true; }
void CmdSetCheatApply(const CommandWords& w) {
  CheatFlags = static_cast<uint32_t>(w.Long(0));
  ShownStatusText = "";
  ScreenLeave = 1;
  RedrawPanelFigures = 1;
}

bool CmdIgnoreComplaintsCheck(const CommandWords&) { return true; }
void CmdIgnoreComplaintsApply(const CommandWords& w) { fIgnoreComplaints = w[0]; }

bool CmdOutOfSyncCheck(const CommandWords& w) { return IsTeam(w[0]); }
void CmdOutOfSyncApply(const CommandWords& w) {
  const int32_t team = w[0];
  const char* text = GetText(kOutOfSyncText);
  auto bytes = static_cast<int32_t>(std::strlen(text)) + 1;
  if (bytes > kTalkBufferSize) bytes = kTalkBufferSize;
  int32_t start = TalkStart(bytes);
  std::memcpy(TalkBuffer + start, text, static_cast<size_t>(bytes - 1));
  TalkBuffer[start + bytes - 1] = 0;
  TalkPos = start + bytes;
  QueueMessage(kOutOfSyncKind, team, team, 0, 0, kChatText, kChatSound, 0, 0)->placeholderValue =
      start;
  SaveOutOfSyncGame();
}

// Nothing issues it, and it changes nothing.
bool CmdNewTeamCheck(const CommandWords&) { return false; }
void CmdNewTeamApply(const CommandWords&) {}

bool CmdEndGameForPlayerCheck(const CommandWords& w) { return IsTeam(w[0]); }
void CmdEndGameForPlayerApply(const CommandWords& w) {
  const int32_t team = w[0];
  const int32_t reason = w[1];
  if (team == MyTeam) {
    // Leaving the in-game mode runs the end sequence queued under it.
    PostLocalEvent({LocalEventKind::kEndOwnGame});
    EndReason = reason;
  } else {
    QueueMessage(kTeamEndedKind, 0, MyTeam, 0, 0, EndText(reason), kChatSound, 0, kTeamEndedDelay)
        ->placeholderValue = team;
    TeamData[team].flags |= kTeamFlagGameEnded;
  }
}

// The text must end with its NUL exactly at its byte count; the executor has cut the words up to
// the word that holds that byte, or up to the count word alone for a count past the buffer.
bool CmdSendMessageCheck(const CommandWords& w) {
  const int32_t bytes = w[2];
  if (bytes > kTalkBufferSize) FatalError(kWrongStringLength, 0);
  int32_t stored = 0;
  for (int32_t i = 3; i < w.count; ++i) {
    for (int32_t shift = 0; shift < 16; shift += 8) {
      if (stored == bytes) FatalError(kWrongStringLength, 0);  // not ended within its count
      ++stored;
      if (((w[i] >> shift) & 0xFF) == 0) {
        if (stored != bytes) FatalError(kWrongStringLength, 0);
        return true;
      }
    }
  }
  FatalError(kWrongStringLength, 0);
  return false;
}
void CmdSendMessageApply(const CommandWords& w) {
  const int32_t sender = w[0];
  const int32_t recipients = w[1];
  const int32_t bytes = w[2];
  int32_t start = TalkStart(bytes);
  for (int32_t i = 0; i < bytes; ++i)
    TalkBuffer[TalkPos++] = static_cast<uint8_t>(w[3 + i / 2] >> (i % 2 * 8));

  for (int32_t i = 0; i < 4; ++i) {
    if (recipients & (1 << i))
      QueueMessage(kChatKind, sender, i + 1, 0, 0, kChatText, kChatSound, 0, 0)->placeholderValue =
          start;
  }
}
