// Each table file restores its own table to the built-in rows.
#pragma once

void ResetHouseTable();
void ResetTenantTable();
void ResetToolTable();
void ResetCharacterTable();
void ResetFenceTable();
void ResetResourceTable();
void ResetTeamTable();
void ResetUndesTable();
void ResetUndesActionTable();
void ResetCadetTable();
void ResetProductTable();
void ResetDifficultyTable();
