// The captions and presses of the menu buttons, gathered into rows by the row table
// (screens/tables/menu_button_table.cpp).
#pragma once

#include "screens/menu_buttons.h"

namespace menu_actions {

// Captions.
void LoadGame(const MenuCaption& c);
// Prints nothing unless this machine plays alone and a mission start is saved.
void SaveGame(const MenuCaption& c);
void Campaign(const MenuCaption& c);
void NewGame(const MenuCaption& c);
// Prints another text, in a fixed colour, when no network is available.
void Network(const MenuCaption& c);
void Title(const MenuCaption& c);
void Quit(const MenuCaption& c);
void Abandon(const MenuCaption& c);
// Prints nothing without a saved mission start, the case in which AskRestart returns 0.
void Restart(const MenuCaption& c);
void Back(const MenuCaption& c);
void AutoScroll(const MenuCaption& c);
void UndesFlics(const MenuCaption& c);
void ScrollSpeed(const MenuCaption& c);
void DisplayAnims(const MenuCaption& c);
void PauseWait(const MenuCaption& c);
void MusicSlider(const MenuCaption& c);
void IdleTimer(const MenuCaption& c);

// Presses.
int32_t NotInDemoQuietly(Button* b, int32_t event);
// Counts as a press, so the menu clicks and repaints.
int32_t NotInDemo(Button* b, int32_t event);
int32_t ToSaveGame(Button* b, int32_t event);
int32_t StartNewGame(Button* b, int32_t event);
int32_t ToTitle(Button* b, int32_t event);
int32_t AskQuit(Button* b, int32_t event);
int32_t AskAbandon(Button* b, int32_t event);
// Returns 1 for either answer to the question, and 0 when there was nothing to ask.
int32_t AskRestart(Button* b, int32_t event);
int32_t GoBack(Button* b, int32_t event);
int32_t SwitchAutoScroll(Button* b, int32_t event);
int32_t SwitchUndesFlics(Button* b, int32_t event);
// A left press raises the speed and any other press lowers it, wrapping at both ends.
int32_t StepScrollSpeed(Button* b, int32_t event);
int32_t StepDisplayAnims(Button* b, int32_t event);
int32_t SwitchPauseWait(Button* b, int32_t event);
int32_t FollowSlider(Button* b, int32_t event);

}  // namespace menu_actions
