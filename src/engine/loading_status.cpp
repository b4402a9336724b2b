/*
 * Passes progress calls to one installed handler; without one installed, the calls do nothing.
 */
#include "engine/loading_status.h"

namespace {
LoadingStatusHandler Handler = nullptr;
}

void Update_Loading_Game_Status(bool force) {
    if (Handler) Handler(force);
}

void SetLoadingStatusHandler(LoadingStatusHandler handler) { Handler = handler; }
