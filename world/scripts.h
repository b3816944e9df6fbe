// The animation and movement scripts: the built-in script image and the interpreter's entry
// points.
#pragma once

#include <cstdint>

#include "world/refs.h"

// The script image, SofSeq up to (not including) EofSeq: little-endian 16-bit words, the first
// two END. A stream position is a byte offset from SofSeq.
extern const uint16_t* SofSeq;
extern const uint16_t* EofSeq;

// Starts an animation stream from scratch; a null stream stops the channel and blanks the record.
void InitSeq(OPPN* rec, SeqRef stream);
