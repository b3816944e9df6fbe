// Drawing the world.
#pragma once

// Draws every object in depth order into the work buffer, clipped to the clip window.
void PrintNME();
