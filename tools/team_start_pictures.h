// The first map's room for the teams that levels 4 and 5 bring in later, and a picture of its
// territory: the builder's last checks prove that, once each level is set up, at least two
// unowned blocks have room for a starter's headquarters, and write "TERRITORY.BMP" beside the map
// pictures: level 4 after its rival has come, with a brazier of each team burning for 300
// sub-steps.
#pragma once

#include <string>

namespace tools {

bool CheckTeamStarts(std::string& why);

}  // namespace tools
