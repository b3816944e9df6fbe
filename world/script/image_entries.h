// The positions of the built-in image's named streams as a constant, for other built-in tables
// that name streams (the action lists). Assembles the image at compile time: include it in one
// source file only.
#pragma once

#include <array>

#include "world/script/image_source.h"

namespace seqsrc {

constexpr std::array<SeqRef, SE_Count> BuiltInEntryRefs() {
  seqasm::ImageBuilder b;
  ImageLabels labels{};
  BuildBuiltInImage(b, labels);
  std::array<SeqRef, SE_Count> refs{};
  for (int i = 0; i < SE_Count; ++i) refs[static_cast<size_t>(i)] = b.Ref(labels.entries[i]);
  return refs;
}

}  // namespace seqsrc
