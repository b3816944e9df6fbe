#include "world/messages.h"

#include "platform/game_globals.h"
#include "world/step_counters.h"

namespace {
MessageRecord messageStore[kMessageRingSize + 1];
}  // namespace

MessageRecord* MessageRing = messageStore;
int32_t MessageWrite = 0;
int32_t MessageOldest = 0;
int32_t MessageShow = 0;
int32_t PopupDelay = -1;

MessageRecord MakeMessage(int32_t kind, int32_t subjectTeam, int32_t team, int32_t value1,
                          int32_t value2, int32_t textId, int32_t sound, int32_t picture) {
  MessageRecord r{};
  r.kind = kind;
  r.subjectTeam = subjectTeam;
  r.team = team;
  r.value1 = value1;
  r.value2 = value2;
  r.textId = textId;
  r.picture = picture;
  r.sound = sound;
  r.time = LoopCounter;
  return r;
}

MessageRecord* QueueMessage(int32_t kind, int32_t subjectTeam, int32_t team, int32_t value1,
                            int32_t value2, int32_t textId, int32_t sound, int32_t picture,
                            int32_t delay) {
  bool kept = team == MyTeam || team == 0;
  // Another machine's message is not kept: the spare record is returned as it stands, since an
  // open pop-up may be showing from it.
  if (!kept) return &MessageRing[kSpareMessage];
  MessageRecord* r = &MessageRing[MessageWrite];
  *r = MakeMessage(kind, subjectTeam, team, value1, value2, textId, sound, picture);
  MessageWrite = (MessageWrite + 1) % kMessageRingSize;
  if (MessageWrite == MessageOldest) {
    // Full: the oldest goes, and the next to pop up never falls behind it.
    if (MessageShow == MessageOldest) MessageShow = (MessageShow + 1) % kMessageRingSize;
    MessageOldest = (MessageOldest + 1) % kMessageRingSize;
  }
  if (PopupDelay == -1 || delay < PopupDelay) PopupDelay = delay;
  return r;
}
