// The sound container and the speech containers: the effects of the sample table, the spoken
// samples in every language, the tunes, the tracks and the spoken lines of levels, maps and the
// end of the game.
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

void BuildSounds(DataSet& set);
// Every row, tune, track and line the game names exists, decodes as the game decodes it and is
// 22050 Hz, 16-bit, mono; the samples of every language fit the loading budget.
bool CheckSounds(std::string& why);

}  // namespace tools
