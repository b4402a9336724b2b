#pragma once
// Bonus words after the level has started: their empty cells glow (tiles 32..37..32) and they run out one
// after another, each from a period whose length depends on how many are left and on the level.
#include <cstdint>

// Milliseconds the running period lasts with bonusWords still glowing (0 when none).
int32_t BonusLifetime(int32_t bonusWords, int32_t level);
// tmrBonus_Words (200 ms): one glow frame; ends the period of the first running bonus word when it is over.
void tmrBonus_Words_Timer();
