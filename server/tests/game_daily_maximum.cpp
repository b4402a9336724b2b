#include "game_daily_maximum.h"

#include <memory>

#include "engine/daily_puzzle.h"
#include "engine/scoring.h"
#include "engine/wordlist.h"

int32_t GameDailyMaximum(int64_t day) {
    auto list = std::make_unique<WordListState>();
    LoadWordList(*list);
    return MaxWordScore(PuzzleCrossword(*list, DailyParameters(day, list->Hash)));
}
