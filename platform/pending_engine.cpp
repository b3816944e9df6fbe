// Placeholders for the start-up and platform services that the game step uses, until the parts
// that own them land: the timer's clock words, the user settings and TEAMS flags, texts, pop-up
// messages and the screen buffers' restore list.
#include <cstring>

#include "game/command_streams.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "platform/popups.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/timer.h"



namespace {
MessageRecord messageStore[kMessageRingSize + 1];
}  // namespace

MessageRecord* MessageRing = messageStore;
int32_t MessageWrite = 0;
int32_t SavedModeChangeRequest = 0;

MessageRecord* QueueMessage(int32_t kind, int32_t subjectTeam, int32_t team, int32_t value1,
                            int32_t value2, int32_t textId, int32_t sound, int32_t picture,
                            int32_t) {
  bool kept = team == MyTeam || team == 0;
  MessageRecord* r = kept ? &MessageRing[MessageWrite] : &MessageRing[kMessageRingSize];
  std::memset(r, 0, sizeof *r);
  r->kind = kind;
  r->subjectTeam = subjectTeam;
  r->team = team;
  r->value1 = value1;
  r->value2 = value2;
  r->textId = textId;
  r->picture = picture;
  r->sound = sound;
  r->time = LoopCounter;
  if (kept) MessageWrite = (MessageWrite + 1) % kMessageRingSize;
  return r;
}


