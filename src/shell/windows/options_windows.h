#pragma once
// The options window and, over it, the question before the local hall of fame is cleared.
#include <cstdint>

void OpenOptionsWindow();
void OptionsCommand(int32_t command);
// Slot 1, over the options window.
void OpenHofClearWindow();
void HofClearCommand(int32_t command);
