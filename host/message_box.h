// Modal message boxes: a system box when a display can show one, standard error otherwise.
//
// Test hook: while KV_BOX_LOG names a file, no box is shown. Each box appends one line to that
// file, "<caption>\t<text>\t<buttons>" (buttons "OK" or "Yes No"; a line end or tab inside a text
// is written as \n, \r or \t), and takes its answer from the file KV_BOX_ANSWERS names: the n-th
// box of the log (counted by the lines already in it, so that the programs a test starts go on
// with the same script) takes the n-th line, "Yes", "No" or "OK". A box without a scripted answer
// is closed unanswered.
#pragma once

namespace host {

enum class BoxButtons { kOk, kYesNo };

// kNone: the box was closed without a button, or none could be shown.
enum class BoxAnswer { kNone, kOk, kYes, kNo };

// Shows `text` under `caption` with one OK button and waits until it is closed (the game's error
// box).
void ShowMessageBox(const char* caption, const char* text);

// Shows a box without an icon and waits for its answer. When no box can be shown the text goes
// to standard error and the answer is kNone.
BoxAnswer AskMessageBox(const char* caption, const char* text, BoxButtons buttons);

}  // namespace host
