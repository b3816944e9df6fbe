// The built-in script image: every stream, in image order. Positions follow from the order
// alone; nothing refers to a hand-counted offset.
#pragma once

#include "world/script/effect_streams.h"
#include "world/script/image_layout.h"
#include "world/script/movement_streams.h"
#include "world/script/named_streams.h"
#include "world/script/people_streams.h"
#include "world/script/tool_streams.h"

namespace seqsrc {

constexpr void BuildBuiltInImage(ImageBuilder& b, ImageLabels& l) {
  EmitMovementStreams(b, l);
  EmitAllPersonStreams(b, l);
  EmitToolStreams(b, l);
  EmitSpawnStreams(b, l);
  EmitEffectTables(b, l);
  EmitHouseAnimations(b, l);
  EmitTriggerStreams(b, l);
  EmitCodeStreams(b, l);
  EmitActionListStreams(b, l);
  b.Finish();
}

}  // namespace seqsrc
