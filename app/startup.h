// The life of the game program: start-up, the game-mode loop and shutdown.
#pragma once

#include <cstddef>
#include <cstdint>

// The program entry. Returns 1 when the main window cannot be made or the game runs already;
// otherwise the program ends by itself (code 0, or 1 after a fatal error).
int GameMain(int argc, char** argv);

// The system initialisation, once per process: installation paths, containers, settings, the
// fixed buffers, the network layer, the timer, the mouse and the sound effects. Every failure is
// fatal, so it only returns (1) on success.
int32_t InitGame();

// Fatal unless `size` is the 456 bytes of the object record that the drawing and script
// routines address by offset.
void CheckOppnSize(size_t size);

// Runs one mode handler after another until the current mode is "Exit2Dos".
void RunModeLoop();

// Exit handler: releases what start-up and the loaders allocated and closes the containers.
void FreeAll();

#include "platform/pixel_effects.h"  // SineTable

