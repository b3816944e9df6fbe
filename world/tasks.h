// Tasks: every part of the game gives a person something to do by starting an action list with a
// task number. InterruptTask keeps the current task to come back to with ContinueTask; the
// saved state is that of the first interrupted task, interruptions do not nest.
#pragma once

#include <cstdint>
#include <string>

#include "world/refs.h"

struct OPPN;

// Replaces the current task; read from the list's start on the person's next pass. Only the die
// and the knock-out list may be started on a person whose htk is 0.
void StartTask(OPPN* rec, int32_t task, ActRef list);
// Back to the loop point of the current list; nothing for a person whose htk is 0.
void RestartTask(OPPN* rec);
// Starts a task on top of the current one: 1, or 0 when the person refuses (sqf_noresponse).
int32_t InterruptTask(OPPN* rec, int32_t task, ActRef list);
// Resumes the interrupted task at its loop point: 1, or 0 when nothing was interrupted.
int32_t ContinueTask(OPPN* rec);

// "Green Worker": the person's team and type names, numbers where the tables have no name.
std::string TeamAndType(const OPPN* rec);
