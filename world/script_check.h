// Checks of a script image: every stream that anything can start is followed through every
// branch, with the mark it can carry and the character type whose action table SETACTION reads.
// An image passes when
// - every table entry and operand points at the start of a record of the right kind (frame or
//   command of an animation stream, step, prefix or command of a movement stream), every offset
//   at a field of the right width, every callback, global and spawn row exists;
// - no loop can run without time passing (a frame, delay or step);
// - no movement stream holds a command the movement channel refuses;
// - streams of local objects draw no shared randomness, spawn nothing, hit nobody, call no code
//   and write no other record or global.
// The sprite check is separate: it is given a resolver of sprite ids.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "world/script_image.h"
#include "world/scripts.h"

// A stream something starts.
struct SeqRoot {
  SeqRef stream;
  SeqChan chan;
  bool local;
  // Entered as a recoil is: only the position changes, so BACK returns into whatever stream the
  // record ran before.
  bool markUnknown;
  // The oppntype of the records that run it, -1 for any.
  int32_t type;
  std::string name;
};

// An image and what points into it. The tables are followed too when set.
struct SeqImageDesc {
  std::span<const uint16_t> words;
  const SeqRef (*actionAnim)[kActionCodes] = nullptr;
  const SeqRef (*toolAnim)[kToolStreams] = nullptr;
  const SpawnRec* spawnRecs = nullptr;
  std::vector<SeqRoot> roots;
};

// The built-in image with its tables, named streams, effect tables and the knock-back and house
// animation columns.
SeqImageDesc BuiltInSeqImage();

// Every problem found, one line each ("0x01A4 (from movArc): ..."); empty when the image passes.
std::vector<std::string> CheckSeqImage(const SeqImageDesc& image);

// True when a sprite id names a frame that exists.
using SpriteResolver = std::function<bool(uint32_t sprite)>;
// Every sprite id the image's frames show must resolve, and so must its back view (the next
// frame), which records facing away draw, unless the id has kPrintNoBackView.
std::vector<std::string> CheckSeqSprites(const SeqImageDesc& image, const SpriteResolver& resolves);
