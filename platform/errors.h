// The one kind of error the game knows: an unrecoverable one. FatalError records it and reports it
// at once; SetError only records it (for the file-I/O thread), and the main thread reports it at
// its next CheckError. The report writes "c:\error.log", shuts down and ends with code 1.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// 0 no error pending, otherwise pending.
extern std::atomic<int32_t> ErrorFlag;
// The message of the error recorded last.
extern std::atomic<const char*> ErrorText;
// A detail value stored by the low-level drawing routines; 0 none.
extern std::atomic<int32_t> ErrorValue;

// Where callers compose a message (prefix + path) before passing it on.
constexpr size_t kErrorBufferSize = 512;
extern char ErrorBuffer[kErrorBufferSize];

// Records the error with flag value + 1 and reports it; value -1 does nothing at all.
void FatalError(const char* message, int32_t value);
// Records the error with flag value + 1 without reporting it.
void SetError(const char* message, int32_t value);
// Records an error with its detail value (the drawing routines' form).
void SetErrorDetail(const char* message, int32_t detail);
// Reports a pending error; returns when none is pending.
void CheckError();
// Writes the error log, shuts down, shows the "Fatal Error" box and ends with code 1.
[[noreturn]] void FatalReport();
// The report after a failed allocation with the ordinary allocator.
[[noreturn]] void NewFailed();
// Composes prefix + text into ErrorBuffer and reports it.
[[noreturn]] void FatalErrorWith(const char* prefix, const char* text);
// Clears the error record (start-up and tests).
void ClearError();

// The diagnostic log the code calls in many places; it writes nothing.
void ErrLog(const char* file, const char* format, ...);
