// The scenes of the menu runner's frame callback, and the end of the game by its reason.
#include "screens/front_end_pictures.h"
#include "screens/modes.h"
#include "screens/scenes.h"

// Two tables keyed by their first column, a mode here and a reason below. Both briefing modes show
// the same clip and text, the two map scenes have no clip, and the closing row, with mode -1, has
// the title clip and no text.
const SceneRow SceneRows[] = {
    {kModeShowEndGame, kEndOfGameClip, SceneText::kEndOfGame, 224, 290, 352, 0, 3, 0, 0, 0, 0},
    {kModeBriefing, kBriefingClip, SceneText::kBriefing, 224, 290, 352, 0, 3, 0, 0, 0, 1},
    {kModeBriefing2, kBriefingClip, SceneText::kBriefing, 224, 290, 352, 0, 3, 0, 0, 0, 1},
    {kModeMapIntro, nullptr, SceneText::kMapIntro, 64, 360, 672, 112, 2, 48, 352, 704, 0},
    {kModeLevelComplete, nullptr, SceneText::kMapEnd, 64, 424, 672, 112, 3, 48, 416, 704, 0},
    {-1, kTitleClip, SceneText::kNone, 0, 0, 0, 0, 3, 0, 0, 0, 0},
};
const int32_t SceneRowCount = sizeof SceneRows / sizeof SceneRows[0];

// Match on the reason, not the position: 9 has no row, so 10 stands ninth.
const EndGameRow EndGameRows[] = {
    {1, 463, "?", 1},      {2, 466, "?", 1},      {3, 469, "?", 1},      {4, 472, "L_BANK", 1},
    {5, 473, "L_NOHQ", 1}, {6, 474, "L_TAX", 1},  {7, 476, "L_FAIL", 1}, {8, 475, "L_XDON", 1},
    {10, 0, "?", 0},
};
const int32_t EndGameRowCount = sizeof EndGameRows / sizeof EndGameRows[0];
