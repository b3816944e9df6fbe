// Placeholder declarations for the interpreter, until sound is built (see platform/sound.h).
#pragma once
