// Placeholder for the map loader's part of shutdown, until the map loader lands.
#pragma once

// Frees the map buffers that are still loaded.
void FreeMapBuffers();
