#pragma once
// The options window and, over it, the question before the local hall of fame is cleared.

// Follows the volume labels when no sound device could be opened.
inline constexpr const char* kSoundOffLabel = " (sound is off)";
