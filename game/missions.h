// Missions and level goals.
#pragma once

// Mission progress; housekeeping event 18.
void MissionEvents();
