// The control panel's view-window clips in the graphics container: one 140 x 140 FLC per
// character type's stem ("CTWORKER." ...), the group's "CTMULTI." and the default "DEFLT_KV.",
// each a short walk drawn with the people art.
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

void BuildViewClips(DataSet& set);
// Every clip the view window asks for is there, 140 x 140 with several frames, and every sprite
// the radar and the view window print resolves.
bool CheckViewClips(std::string& why);

}  // namespace tools
