// The built-in action-list area, assembled by the compiler from its source, and the position of
// every list.
#include "behaviour/action_lists.h"

#include "behaviour/lists/list_source.h"
#include "world/script/image_entries.h"

namespace {

using actasm::kListSource;

// Needed first as the array size; Assemble then fails the build unless it fills exactly this many
// words.
constexpr size_t kAreaWords = actasm::WordCount(kListSource);
static_assert(kAreaWords * 4 < kActAreaMaxBytes);

constexpr std::array<SeqRef, SE_Count> kStreams = seqsrc::BuiltInEntryRefs();
constexpr std::array<uint32_t, kAreaWords> kArea =
    actasm::Assemble<kAreaWords>(kListSource, kStreams);
// Byte offsets, as ActRef::At expects: ListWalkTo takes four words, so ListStroll starts at 16.
constexpr std::array<uint32_t, kListCount> kOffsets = actasm::ListOffsets(kListSource);

}  // namespace

std::span<const uint32_t> BuiltInActionArea() { return kArea; }

#define KV_LIST_DEF(name) const ActRef name = ActRef::At(kOffsets[LI_##name]);
KV_ACTION_LISTS(KV_LIST_DEF)
#undef KV_LIST_DEF

const std::array<ActRef, kListCount> ListStarts = [] {
  std::array<ActRef, kListCount> starts{};
  for (size_t i = 0; i < kListCount; ++i) starts[i] = ActRef::At(kOffsets[i]);
  return starts;
}();

// Uses the same macro as the ActRef constants; its order must match ListId, so that one index fits
// both ListNames and ListStarts.
const std::array<const char*, kListCount> ListNames = {
#define KV_LIST_NAME(name) #name,
    KV_ACTION_LISTS(KV_LIST_NAME)
#undef KV_LIST_NAME
};
