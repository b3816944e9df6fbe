// The scenes of the front end around a game: the level introduction, the briefings, the level's
// end and the end of the game, drawn by the menu runner's frame callback from the scene table.
#pragma once

#include <cstdint>

#include "platform/text.h"

// 0 or more: the scene's text appears letter by letter; -1: it shows whole.
extern int32_t TextReveal;
// The speech stem of the end of the game's reason ("?" none).
extern const char* EndSpeech;
// The scene text as drawn in the last frame (cut where the reveal has reached).
extern char SceneTextShown[kMessageBufferSize];

// The menu runner's frame callback of the front end: the clip, speech and text of the current
// mode's scene (0 start, 1 every frame, -1 end).
void MenuFrameCallback(int32_t phase);

// Where a scene's parts come from.
enum class SceneText : int32_t { kNone, kEndOfGame, kBriefing, kMapIntro, kMapEnd };
struct SceneRow {
  int32_t mode;       // -1: every mode without a row of its own
  const char* clip;   // a stem of the clips directory, or none: the map's clip of the text
  SceneText text;     // also chooses the speech
  int32_t x, y, width, colour;
  int32_t ticksPerLetter;
  int32_t boxX, boxY, boxWidth;  // boxWidth 0: no box
  int32_t levelName;  // the level's name under the text
};
extern const SceneRow SceneRows[];
extern const int32_t SceneRowCount;

// The end of the game by its reason: text (0 none) and speech stem ("?" none).
struct EndGameRow {
  int32_t reason, textId;
  const char* speech;
  int32_t endScreen;
};
extern const EndGameRow EndGameRows[];
extern const int32_t EndGameRowCount;
