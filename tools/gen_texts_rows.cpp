// The wording table assembled from its blocks by id range.
#include "tools/gen_texts_rows.h"

namespace tools {

const TextRowBlock kTextRowBlocks[] = {
    {kTextRows0000, kTextRows0000Count},
    {kTextRows0130, kTextRows0130Count},
    {kTextRows0260, kTextRows0260Count},
    {kTextRows0375, kTextRows0375Count},
    {kTextRows0457, kTextRows0457Count},
    {kTextRows0530, kTextRows0530Count},
    {kTextRows0605, kTextRows0605Count},
    {kTextRows0705, kTextRows0705Count},
    {kTextRows0808, kTextRows0808Count},
    {kTextRows0901, kTextRows0901Count},
};
const size_t kTextRowBlockCount = sizeof kTextRowBlocks / sizeof kTextRowBlocks[0];

}  // namespace tools
