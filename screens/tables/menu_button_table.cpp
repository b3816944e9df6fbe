// The menu buttons by id: caption and press. Ids without a row are not menu buttons.
#include "screens/menu_actions.h"
#include "screens/menus.h"

using namespace menu_actions;

// Pairs each menu button id with its caption and its press, either of which may be null: 751 and
// 762 have neither, the idle timer has only a caption and the continue button only a press. Ids
// 744 and 745 carry the same pair.
const MenuButtonRow MenuButtonRows[] = {
    {729, LoadGame, NotInDemoQuietly},
    {730, SaveGame, ToSaveGame},
    {743, Campaign, NotInDemo},
    {744, NewGame, StartNewGame},
    {745, NewGame, StartNewGame},
    {746, Network, NotInDemo},
    {747, Title, ToTitle},
    {748, Quit, AskQuit},
    {749, Abandon, AskAbandon},
    {750, Restart, AskRestart},
    {751, nullptr, nullptr},
    {kIdleTimerButton, IdleTimer, nullptr},
    {753, Back, GoBack},
    {kContinueButton, nullptr, GoBack},
    {755, AutoScroll, SwitchAutoScroll},
    {756, UndesFlics, SwitchUndesFlics},
    {757, ScrollSpeed, StepScrollSpeed},
    {758, DisplayAnims, StepDisplayAnims},
    {759, PauseWait, SwitchPauseWait},
    {kMusicSliderButton, MusicSlider, FollowSlider},
    {762, nullptr, nullptr},
};
const int32_t MenuButtonRowCount = sizeof MenuButtonRows / sizeof MenuButtonRows[0];
// Adding or removing a row stops the build until this count is changed as well.
static_assert(sizeof MenuButtonRows / sizeof MenuButtonRows[0] == 21);
