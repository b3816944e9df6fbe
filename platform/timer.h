// The 17 ms periodic timer.
#pragma once

void StopTimer();
