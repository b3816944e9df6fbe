// The view window's modes: what SetViewPanelMode starts and what DrawViewPanel draws each frame.
#include "screens/view_panel.h"

#include <cstdio>

#include "platform/balance.h"
#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/flc.h"
#include "platform/fonts.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/text_print.h"
#include "screens/radar.h"
#include "screens/screen_state.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/selection.h"

// Runs a small window as a state machine on VPmode. SetViewPanelMode stores the mode and starts
// its clip or clears the window; DrawViewPanel then picks the draw routine for that mode on each
// call. Some draw routines switch modes themselves: a person's clip that has finished goes on to
// the picture mode, and a group with nobody selected goes to '0'. ViewPanelOppn and its id carry
// the person from the start to the drawing.
int32_t VPmode = 0;
OPPN* ViewPanelOppn = nullptr;
int32_t ViewPanelOppnID = 0;
char ViewClipStem[16] = "";

namespace {

constexpr int32_t kX = kAnimWindowX, kY = kAnimWindowY, kSize = kAnimWindowSize;
constexpr int32_t kPanelColour = 14;
constexpr int32_t kOwnClip = 0x10;
constexpr int32_t kHouseWorking = 0x800;

void ClearWindow() {
  FillPixelRegnFast(kX, kY, kSize, kSize, kPanelColour);
  AddUpdateRegn(kX, kY, kSize, kSize);
}

// The stem comes from ViewClipStem, so it must be set before; a mode started with a null stem
// plays the last one again.
void StartClip(const char* directory, int32_t flags) {
  InitSpoolFlic(directory, ViewClipStem, flags, kX, kY);
}

void ShowEstatePicture() {
  if (AnimWindowPicture) StartFlc(AnimWindowPicture, kX, kY, 0, -1, nullptr);
}

void SetPerson(OPPN* person) {
  ViewPanelOppn = person;
  ViewPanelOppnID = person ? person->id : 0;
}

// The person the window shows, while its record still carries the id it had.
OPPN* ShownPerson() {
  return ViewPanelOppn && ViewPanelOppn->id != 0 && ViewPanelOppn->id == ViewPanelOppnID ? ViewPanelOppn : nullptr;
}

const char* CharStem(const OPPN* person) {
  const int32_t type = person->oppntype;
  return type >= 0 && type < kCharTypeCount ? CHARACTERS[static_cast<size_t>(type)].stem : nullptr;
}

Font* PanelFont() { return CurrentFont ? CurrentFont : TextFont; }

void NextFrame() { PlaySpoolFrame(1); }

// A working building's clip runs with sound; an idle one stands still and silent.
void DrawWorkingClip() {
  const bool working = CurrHouse && (CurrHouse->flags & kHouseWorking);
  // An idle building still gets a frame while SpoolStart is set; the sound goes off only once
  // neither holds.
  if (working || SpoolStart) {
    if (!SpoolSoundOn) SpoolSoundOn = 1;
    NextFrame();
  } else if (SpoolSoundOn) {
    SpoolSoundOn = 0;
  }
}

void DrawPersonClip() {
  if (bSpoolReady) {
    RestoreAnimWindow(0, kSize);
    NextFrame();
    // Saved after the frame but before the caption, so that the next restore brings back the clip
    // without the old caption.
    SaveAnimWindow(0, kSize);
    if (CurrOppn) DrawInfoBox(CurrOppn, PanelFont());
  }
  if (!ClipFinished) return;
  if (OPPN* p = ShownPerson())
    SetViewPanelMode('I', 0, p, nullptr, nullptr);
  else
    SetViewPanelMode('O', kOwnClip, nullptr, GfxDir, "DEFLT_KV.");
}

void DrawPersonPicture() {
  if (!CurrOppn) {
    SetViewPanelMode('B', 0, nullptr, nullptr, nullptr);
    return;
  }
  OPPN* p = ShownPerson();
  if (!p) return;
  p->sqf_update = 0;
  RestoreAnimWindow(0, kSize);
  if (bSpoolReady && SpoolStart) NextFrame();
  DrawInfoBox(p, PanelFont());
}

void DrawGroupClip() {
  if (NumSelected == 0) {
    SetViewPanelMode('0', 0, nullptr, nullptr, nullptr);
    return;
  }
  RestoreAnimWindow(0, kSize);
  NextFrame();
  SaveAnimWindow(0, kSize);
  DrawInfoBox(nullptr, PanelFont());
}

}  // namespace

void SetViewPanelMode(int32_t mode, int32_t flags, OPPN* person, const char* directory, const char* stem) {
  if (stem) std::snprintf(ViewClipStem, sizeof ViewClipStem, "%s", stem);
  VPmode = mode;
  switch (mode) {
    case 0:
    case 'B':
      ClearWindow();
      break;
    case 'M':
      ShowEstatePicture();
      break;
    case 'I':
      if (!person) {
        // Back to mode 0, or DrawViewPanel would go on with the person set earlier.
        VPmode = 0;
        ClearWindow();
        break;
      }
      SetPerson(person);
      person->sqf_update = 1;
      person->sqf_newcaps = 0;
      break;
    case 'J':
      StartClip(directory, flags | kOwnClip);
      break;
    case 'O':
    case 'P':
    case 'Q':
      StartClip(directory, flags);
      break;
    case 'i': {
      if (!person) {
        VPmode = 0;
        ClearWindow();
        break;
      }
      // A repeated call for the same person lets a running clip go on instead of starting it over.
      // The id is compared as well, since a record can come to hold another person.
      if (person == ViewPanelOppn && person->id == ViewPanelOppnID && !ClipFinished) break;
      SetPerson(person);
      // The person's own stem replaces the one passed in; a type outside the CHARACTERS table
      // keeps the caller's.
      if (const char* own = CharStem(person)) std::snprintf(ViewClipStem, sizeof ViewClipStem, "%s", own);
      StartClip(GfxDir, flags | kOwnClip);
      break;
    }
    default:  // 'E', 'W' and '0' start nothing
      break;
  }
}

void DrawViewPanel() {
  DrawRadar(RadarDisplay);
  switch (VPmode) {
    case 'O':
    case 'P': NextFrame(); break;
    case 'Q': DrawWorkingClip(); break;
    case 'i': DrawPersonClip(); break;
    case 'I': DrawPersonPicture(); break;
    case 'J': DrawGroupClip(); break;
    case 'M': DrawEstateView(PanelFont()); break;
    case 'E': DrawEstateAgentView(PanelFont()); break;
    default: break;
  }
}
