// The display layer.
#pragma once

// Releases the display.
void gcShutdown();
