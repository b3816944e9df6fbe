/*
 * Keeps a ring of command words between writers and the reader. PutCommandWord appends at next,
 * SendCommands moves complete up to it, and the reader takes words from first up to complete, so
 * it does not see a half-written command.
 */
#include "world/command_outbox.h"

#include "platform/errors.h"

CommandOutbox Outbox{};

void PutCommandWord(uint16_t word) {
  CommandOutbox& o = Outbox;
  // The indexes grow without being wrapped and are reduced only when a word is accessed. The
  // unsigned difference is thus the number of unread words, even after an index overflows.
  if (o.next - o.first >= static_cast<uint32_t>(kOutboxWords))
    FatalError("Command stream full: a command would overwrite unread words", 0);
  o.words[o.next % kOutboxWords] = word;
  ++o.next;
}

void SendCommands() { Outbox.complete = Outbox.next; }

void PostEndGameForPlayer(int32_t team, int32_t reason) {
  PutCommandWord(Cmd::EndGameForPlayer);
  PutCommandWord(static_cast<uint16_t>(team));
  PutCommandWord(static_cast<uint16_t>(reason));
  SendCommands();
}

int32_t OutboxWordsWaiting() { return static_cast<int32_t>(Outbox.complete - Outbox.first); }

uint16_t OutboxWord(int32_t k) {
  return Outbox.words[(Outbox.first + static_cast<uint32_t>(k)) % kOutboxWords];
}

uint16_t TakeOutboxWord() {
  CommandOutbox& o = Outbox;
  if (o.first == o.complete) FatalError("Illegal command in network buffer", 0);
  return o.words[o.first++ % kOutboxWords];
}

void ClearOutbox() { Outbox.first = Outbox.complete = Outbox.next = 0; }
