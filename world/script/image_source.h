// The built-in script image: every stream, in image order. Positions follow from the order
// alone; nothing refers to a hand-counted offset.
#pragma once

#include "world/script/action_streams.h"
#include "world/script/effect_streams.h"
#include "world/script/image_layout.h"
#include "world/script/movement_streams.h"
#include "world/script/named_streams.h"
#include "world/script/people_streams.h"
#include "world/script/tool_streams.h"

namespace seqsrc {

constexpr void BuildBuiltInImage(ImageBuilder& b, ImageLabels& l) {
  ObjectMoves moves = EmitMovementStreams(b, l);
  EmitAllPersonStreams(b, l);
  EmitToolStreams(b, l);
  EmitSpawnStreams(b, l, moves);
  EmitObjectEffects(b, l, moves);
  EmitEffectTables(b, l);
  EmitHouseAnimations(b, l);
  EmitHouseStatus(b, l);
  EmitTriggerStreams(b, l);
  EmitPeopleCodeStreams(b, l);
  EmitLocalStreams(b, l);
  EmitActionListStreams(b, l);
  b.Finish();
}

}  // namespace seqsrc
