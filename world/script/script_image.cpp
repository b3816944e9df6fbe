// The built-in script image, assembled by the compiler from its source, and the tables that
// point into it.
#include "world/script_image.h"

#include <array>
#include <cstdint>

#include "world/script/image_source.h"
#include "world/scripts.h"

namespace {

// The stream source is run twice during compilation. This first pass only measures its length in
// words; the pass behind kImage runs the same builder again, copies the words into an array of
// exactly that size and resolves the labels into table references. Both passes must emit the same
// words, or the array would not match the source. The pointers and lookup functions further down
// hand out parts of that single constant, so nothing is assembled, copied or freed at run time.
constexpr size_t kImageWords = [] {
  seqasm::ImageBuilder b;
  seqsrc::ImageLabels labels{};
  seqsrc::BuildBuiltInImage(b, labels);
  return b.Size();
}();
static_assert(kImageWords * 2 <= kSeqImageMaxBytes);

struct BuiltInImage {
  std::array<uint16_t, kImageWords> words;
  seqsrc::ImageTables tables;
};

constexpr BuiltInImage kImage = [] {
  seqasm::ImageBuilder b;
  seqsrc::ImageLabels labels{};
  seqsrc::BuildBuiltInImage(b, labels);
  BuiltInImage image{};
  for (size_t i = 0; i < kImageWords; ++i) image.words[i] = b.Words()[i];
  image.tables = seqsrc::ResolveTables(b, labels);
  return image;
}();

constexpr uint16_t kEnd = SeqWord(SeqOp::END);
static_assert(kImage.words[0] == kEnd && kImage.words[1] == kEnd &&
              kImage.words[kImageWords - 1] == kEnd);
// The fireballs' entry skips exactly the explosion's sound.
static_assert(kImage.tables.entries[SE_seqExplosionQuiet].tag ==
              kImage.tables.entries[SE_seqExplosion].tag + 4);

}  // namespace

const uint16_t* SofSeq = kImage.words.data();
// One past the last word, so EofSeq - SofSeq is the image's length in words, not bytes.
const uint16_t* EofSeq = kImage.words.data() + kImageWords;

const SeqRef (*ActionAnimTable)[kActionCodes] = kImage.tables.actionAnim;
const SeqRef (*ToolAnimTable)[kToolStreams] = kImage.tables.toolAnim;
const SpawnRec* SpawnRecTable = kImage.tables.spawn;

const SeqRef* HouseBlowEffects = kImage.tables.houseBlow;
const SeqRef* HouseDestroyEffects = kImage.tables.houseDestroy;
const SeqRef* WhirlEffects = kImage.tables.whirl;

SeqRef SeqEntryRef(SeqEntry entry) {
  return entry < SE_Count ? kImage.tables.entries[entry] : SeqRef{0};
}

// A tool number outside 0 to kToolRows - 1 gives the null reference instead of reading past the
// table.
SeqRef KnockBackSeqOf(int32_t tool) {
  return tool >= 0 && tool < kToolRows ? kImage.tables.knockBack[tool] : SeqRef{0};
}

SeqRef HouseAnimSeqOf(int32_t houseType) {
  return houseType >= 0 && houseType < kHouseTypes ? kImage.tables.houseAnim[houseType] : SeqRef{0};
}
