// The level's timed team starters.
#pragma once

// Starts the team starters whose time has come; housekeeping event 11.
void RunStartTriggers();
