#pragma once
// Progress calls made while the word list and the pattern cache load. The start-up code installs the
// real loading animation; until then (and in tools and tests) the calls do nothing.

void Update_Loading_Game_Status(bool force);

using LoadingStatusHandler = void (*)(bool force);
void SetLoadingStatusHandler(LoadingStatusHandler handler);
