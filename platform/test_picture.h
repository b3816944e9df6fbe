// A test picture of the display, the palettes and the clock, shown until Escape is pressed or the
// window is closed. It stands in for the game's screens until they exist.
#pragma once

[[noreturn]] void RunTestPicture();
