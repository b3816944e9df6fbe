// The script interpreter on a damaged record: stream positions, counts and place from the input,
// then both channels run for the input's number of passes over the built-in image.
#include <cstring>

#include "game/step_clock.h"
#include "platform/random.h"
#include "world/selection.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/seed_inputs.h"
#include "world/objects.h"
#include "world/refs.h"
#include "world/scripts.h"

KV_FUZZ_TARGET(scripts) {
  if (size < fuzz::kScriptInputSize) return;
  fuzz::ScriptInput in;
  std::memcpy(&in.wrapped, data, 4);
  std::memcpy(in.words, data + 4, sizeof in.words);
  in.passes = data[4 + sizeof in.words];

  // One object area, whichever harness makes it first.
  fuzz::OpenDrawing();
  if (!OppnArea) AllocOppnArea();
  BufferID = 0;
  BufferIDLocal = 0x8000;
  NumSelected = 0;
  LoopCounter = 0;
  RndSeed = kRndSeedStart;
  RndSeed2 = kRndSeed2Start;
  SeqStep = 3;
  GameSpeed = 1;
  ResetOppnList();

  uint32_t imageBytes = static_cast<uint32_t>(EofSeq - SofSeq) * 2;
  uint32_t w[11];
  for (int i = 0; i < 11; ++i)
    w[i] = (in.wrapped >> i) & 1 ? CNV_SEQ_START + in.words[i] % (imageBytes + 8) : in.words[i];

  OPPN* rec = AllocOppn();
  AddOppn(&ProtoOppn, rec, 100, 100);
  rec->main_prg.set(PRG_Dummy_prg);
  rec->seq_ptr.tag = w[0];
  rec->seq_start.tag = w[1];
  rec->seq_repeats = static_cast<int32_t>(w[2]);
  rec->seq_reploop = static_cast<int32_t>(w[3]);
  rec->mov_ptr.tag = w[4];
  rec->mov_start.tag = w[5];
  rec->mov_repeats = static_cast<int32_t>(w[6]);
  rec->mov_reploop = static_cast<int32_t>(w[7]);
  rec->xpos = static_cast<int32_t>(w[8]);
  rec->ypos = static_cast<int32_t>(w[9]);
  rec->direction = static_cast<int32_t>(w[10]);
  fuzz::Guarded([&] {
    for (int pass = 0; pass < in.passes % 64; ++pass) {
      RunMov(rec);
      RunSeq(rec);
    }
  });
}
