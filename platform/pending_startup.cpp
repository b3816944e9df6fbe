// Placeholders for what start-up and shutdown call of sound, the mouse, sprites, fonts, clips
// and input, until the parts that own them land. Each does nothing or the least that lets
// the program start and end.
#include <new>

#include "platform/buttons.h"
#include "platform/mouse.h"
#include "platform/pending_startup.h"
#include "platform/popups.h"
#include "platform/sound.h"

int32_t fSfxOn = 1;
int32_t fMusicOn = 1;
void InitSound() {}
void LoadSfx() {}
void StopSfx() {}

// A mouse object is always found.
MouseObject* MouseCreate() {
  MouseObject* mouse = new (std::nothrow) MouseObject{};
  if (mouse) mouse->present = -1;
  return mouse;
}
void MouseInit(MouseObject*) {}
void SetMousePos(MouseObject*, int32_t, int32_t) {}
void HideMouse(MouseObject*) {}
void DeleteMouse(MouseObject* mouse) { delete mouse; }

int32_t ClipFinished = 0;
void StopSpool() {}

int32_t QueuedEvent = 0;
int32_t LastActivityTime = 0;
