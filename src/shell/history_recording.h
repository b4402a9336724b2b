#pragma once
// The one place where a finished level becomes a line of the player's history.
#include <cstdint>

#include "engine/history_file.h"

// The history line of the level just finished on the play screen; timeBonus is what its summary added.
HistoryLine FinishedLevelLine(int32_t timeBonus, int64_t now);
// Appends it to history.csv; false when it could not be written (the level ends as always).
bool RecordFinishedLevel(int32_t timeBonus);
