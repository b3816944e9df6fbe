/*
 * Records one pending error in shared atomics and turns it into the program's end. FatalError
 * records and reports at once, while SetError leaves the record for a later CheckError; both roads
 * meet in FatalReport, which logs the text, stops sound, timer and file thread, closes the display
 * and exits. Messages are kept as pointers, so their text must live until the report copies it.
 */
#include "platform/errors.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/exit.h"
#include "host/message_box.h"
#include "host/paths.h"
#include "host/window.h"
#include "platform/display.h"
#include "platform/file_thread.h"
#include "platform/sound.h"
#include "platform/timer.h"

std::atomic<int32_t> ErrorFlag{0};
std::atomic<const char*> ErrorText{nullptr};
std::atomic<int32_t> ErrorValue{0};
char ErrorBuffer[kErrorBufferSize];

namespace {
// The report keeps its own copy: ErrorBuffer may be reused by code that runs during shutdown.
char reportText[kErrorBufferSize];
}  // namespace

void SetError(const char* message, int32_t value) {
  // A detail value belongs to the error it came with, not to a later one.
  ErrorText = message;
  ErrorValue = 0;
  // The flag is written last, so a thread that sees it set finds the text and detail already in
  // place. Value 0 gives flag 1.
  ErrorFlag = value + 1;
}

void SetErrorDetail(const char* message, int32_t detail) {
  ErrorText = message;
  ErrorValue = detail;
  ErrorFlag = 1;
}

void FatalError(const char* message, int32_t value) {
  // The flag would come out as 0 here, which means no error pending.
  if (value == -1) return;
  SetError(message, value);
  FatalReport();
}

void CheckError() {
  if (ErrorFlag != 0) FatalReport();
}

void ClearError() {
  ErrorFlag = 0;
  ErrorText = nullptr;
  ErrorValue = 0;
}

void FatalReport() {
  WaitFileThreadIdle();
  const char* text = ErrorText.load();
  std::snprintf(reportText, sizeof reportText, "%s", text ? text : "");

  if (std::FILE* log = host::OpenFile("c:\\error.log", "w")) {
    int32_t detail = ErrorValue;
    if (detail != 0)
      std::fprintf(log, "Error = %s (0x%X)\n", reportText, static_cast<unsigned>(detail));
    else
      std::fprintf(log, "Error = %s\n", reportText);
    std::fclose(log);
  }

  ShutdownSoundIfRunning();
  host::ShowSystemCursor();
  StopTimer();
  StopFileThread();
  gcShutdown();
  host::ShowMessageBox("Fatal Error", reportText);
  host::ExitProgram(1);
}

void NewFailed() {
  FatalError("NEW failed within some subroutine", 0);
  host::ExitProgram(1);  // not reached: FatalError with 0 always reports
}

void FatalErrorWith(const char* prefix, const char* text) {
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "%s%s", prefix, text);
  FatalError(ErrorBuffer, 0);
  host::ExitProgram(1);
}

void ErrLog(const char*, const char*, ...) {}
