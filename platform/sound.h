// Sound effects and music. Until the sound library starts, every call does nothing and the game
// runs silently.
#pragma once

// Stops every sound and shuts the sound library down, if it is running.
void ShutdownSoundIfRunning();
// Stops the one-off sound track, if one plays.
void StopTrack();
