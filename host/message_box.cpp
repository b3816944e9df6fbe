#include "host/message_box.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "host/window_internal.h"

namespace host {
namespace {

bool HeadlessDriver(const char* driver) {
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// The dummy and offscreen drivers of headless runs have no way to show a box and would wait for
// ever. Before video starts (the launcher never starts it) SDL opens the system's display for
// the box itself, and fails at once when there is none.
bool DisplayUp() {
  if (DisplayLost()) return false;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return !HeadlessDriver(std::getenv("SDL_VIDEODRIVER"));
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && !HeadlessDriver(driver);
}

// A line of the log: line ends and tabs inside a text are written as \n, \r and \t.
std::string LogField(const char* s) {
  std::string out;
  for (; *s; ++s) {
    if (*s == '\n') out += "\\n";
    else if (*s == '\r') out += "\\r";
    else if (*s == '\t') out += "\\t";
    else out += *s;
  }
  return out;
}

const char* ButtonsName(BoxButtons buttons) { return buttons == BoxButtons::kOk ? "OK" : "Yes No"; }

BoxAnswer ScriptedBox(const char* log, const char* caption, const char* text,
                      BoxButtons buttons) {
  size_t asked = 0;
  {
    std::ifstream in(log, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) ++asked;
  }
  {
    std::ofstream out(log, std::ios::binary | std::ios::app);
    out << LogField(caption) << '\t' << LogField(text) << '\t' << ButtonsName(buttons) << '\n';
  }
  const char* answers = std::getenv("KV_BOX_ANSWERS");
  if (!answers) return BoxAnswer::kNone;
  std::ifstream in(answers, std::ios::binary);
  std::string line;
  for (size_t i = 0; i <= asked; ++i)
    if (!std::getline(in, line)) return BoxAnswer::kNone;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line == "Yes" && buttons == BoxButtons::kYesNo) return BoxAnswer::kYes;
  if (line == "No" && buttons == BoxButtons::kYesNo) return BoxAnswer::kNo;
  if (line == "OK" && buttons == BoxButtons::kOk) return BoxAnswer::kOk;
  return BoxAnswer::kNone;
}

BoxAnswer SystemBox(Uint32 flags, const char* caption, const char* text, BoxButtons buttons) {
  const SDL_MessageBoxButtonData ok[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
       static_cast<int>(BoxAnswer::kOk), "OK"}};
  const SDL_MessageBoxButtonData yesNo[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxAnswer::kYes), "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(BoxAnswer::kNo), "No"}};
  bool one = buttons == BoxButtons::kOk;
  SDL_MessageBoxData data = {flags, MainWindow(), caption, text, one ? 1 : 2, one ? ok : yesNo,
                             nullptr};
  int pressed = -1;
  if (DisplayUp() && SDL_ShowMessageBox(&data, &pressed) == 0)
    return pressed < 0 ? BoxAnswer::kNone : static_cast<BoxAnswer>(pressed);
  std::fprintf(stderr, "%s: %s\n", caption, text);
  return BoxAnswer::kNone;
}

BoxAnswer Box(Uint32 flags, const char* caption, const char* text, BoxButtons buttons) {
  if (const char* log = std::getenv("KV_BOX_LOG"); log && log[0])
    return ScriptedBox(log, caption, text, buttons);
  return SystemBox(flags, caption, text, buttons);
}

}  // namespace

void ShowMessageBox(const char* caption, const char* text) {
  Box(SDL_MESSAGEBOX_ERROR, caption, text, BoxButtons::kOk);
}

BoxAnswer AskMessageBox(const char* caption, const char* text, BoxButtons buttons) {
  return Box(0, caption, text, buttons);
}

}  // namespace host
