// Pop-up messages: the lock-step code queues them (world/messages.h) and every screen loop calls
// DoPopups once per frame; ShowPopupNow shows a message at once and returns the
// answer. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/messages.h"

struct Button;

// ModeChangeRequest kept aside while a pop-up runs, and given back when it closes.
extern int32_t SavedModeChangeRequest;

// The pop-up buttons and what a pop-up answers.
constexpr int32_t kPopupAccept = 0x2FB;
constexpr int32_t kPopupCancel = 0x2FC;
constexpr int32_t kPopupGoTo = 0x2FD;
constexpr int32_t kPopupPanelArea = 0x2FE;
constexpr int32_t kPopupCityHall = 0x2FF;
constexpr int32_t kPopupView = 0x2D2;
constexpr int32_t kPopupNext = 0x2D3;

// The pop-up button lists, by the number a message record keeps.
enum PopupList : int32_t {
  kPopupListStyle = 0,      // the style's own, else the default
  kPopupListDefault = 1,    // accept, go to
  kPopupListAcceptCancel = 2,
  kPopupListCancelNext = 3,
  kPopupListCityHall = 4,   // accept, City Hall
  kPopupListGiven = 5,      // the list ShowPopupNow was given
};
Button* PopupButtonList(int32_t number);

// A style-3 pop-up names its clip by number: the stem of that clip, or none.
const char* PopupClipName(int32_t number);

// Shows a message at once over the current screen and returns the answer. `buttons` may be one
// of the pop-up lists or a screen's own list; none takes the style's. `placeholder` is the value
// the text's placeholders show.
int32_t ShowPopupNow(int32_t kind, int32_t subjectTeam, int32_t team, int32_t value1,
                     int32_t value2, int32_t textId, int32_t sound, int32_t picture,
                     Button* buttons, int32_t placeholder = 0);
// Asks with the accept and cancel buttons: true when the player accepts.
bool ConfirmPopup(int32_t kind, int32_t team, int32_t value, int32_t textId, int32_t sound);
// Mode 0, once per frame: shows the next queued message once its delay has run out. Mode 1 shows
// the spare record. Answers: 1 accept; kPopupView or kPopupNext for those buttons; 0 cancel,
// time-out, or a mode change meanwhile.
int32_t DoPopups(int32_t mode);
// Shows, one after another, the messages waiting in the ring when it is called, whatever their
// delays: the words of a level's end come before its end screens.
void ShowWaitingPopups();
