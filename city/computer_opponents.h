// The computer opponents' scheduler.
#pragma once

// The next computer team's behaviour; housekeeping event 16.
void RunAI();
