// Complaints, undesirables and team elimination: the housekeeping events.
#pragma once

void Chk_UndesAbodes();
void Chk_EndGame();
void Chk_Complaints();
