// Sound objects: a local record that plays its stream and ends with it.
#include "world/sound_objects.h"

#include "tests/world/script_fixture.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"

namespace {

using worldtest::ImageBuilder;
using worldtest::Label;

class SoundObjectTest : public worldtest::ScriptTest {};

TEST_F(SoundObjectTest, PlaysItsStreamOnThisMachineAndEndsWithIt) {
  ImageBuilder b;
  Label s = b.Here();
  b.Sound(87);
  // Frames of sprite 0 draw nothing but take up stream time, which keeps the object alive for some
  // passes.
  b.Frame(3, 0);
  b.Frame(3, 0);
  b.End();
  Use(b);
  // With another record already in the list, the check on the front shows that the sound object is
  // a new one placed ahead of it.
  OPPN* first = Add(50, 50);
  SpawnSoundObject(b.Ref(s), 32768);
  OPPN* rec = MainList().front();
  ASSERT_NE(rec, nullptr);
  ASSERT_NE(rec, first);
  EXPECT_EQ(rec->main_prg.row(), PRG_SoundSeq_prg);
  EXPECT_EQ(rec->oppntype, kDummyType);
  EXPECT_EQ(rec->scalevolume, 32768);
  EXPECT_NE(rec->flags & OF_LOCAL, 0u);
  int passes = 0;
  // The program is called by hand until it hands the record over to the kill program; the cap of
  // 100 makes a stream that never ends fail instead of hang.
  while (rec->main_prg.row() == PRG_SoundSeq_prg && passes < 100) {
    SoundSeq_prg(rec);
    ++passes;
  }
  EXPECT_EQ(rec->main_prg.row(), PRG_KillBuffer_prg);
  EXPECT_GT(passes, 2);  // it lived through its frames
  EXPECT_LT(passes, 100);
}

TEST_F(SoundObjectTest, NoStreamOrNoFreeLocalSlotMakesNothing) {
  size_t records = MainList().size();
  SpawnSoundObject(SeqRef{0}, 0);
  EXPECT_EQ(MainList().size(), records);
  // This empties the local pool. The records taken are not linked into the main list, so its
  // length is still the one measured above.
  while (AllocLocalOppn()) {
  }
  ImageBuilder b;
  Label s = b.Here();
  b.Frame(3, 0);
  b.End();
  Use(b);
  SpawnSoundObject(b.Ref(s), 0);
  EXPECT_EQ(MainList().size(), records);
}

}  // namespace
