#include "session/game_session.h"

#include <memory>

GameSession& Game() {
    static GameSession session;
    return session;
}

WordListState& GameWordList() {
    // About 2 MB of indexes: on the heap, made once.
    static const std::unique_ptr<WordListState> list = std::make_unique<WordListState>();
    return *list;
}
