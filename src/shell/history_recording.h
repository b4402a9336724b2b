#pragma once
// The one place where a finished level becomes a line of the player's history.
#include <cstdint>

#include "engine/history_file.h"

// The history line of the level just finished on the play screen; timeBonus is what its summary added.
HistoryLine FinishedLevelLine(int32_t timeBonus, int64_t now);
// Appends it to history.csv (a practice daily is never a result, so it has no line) and gives it; a line
// that could not be written is lost and the level ends as always.
HistoryLine RecordFinishedLevel(int32_t timeBonus);
