#pragma once
// The four-character check value sent with an uploaded score. It lets the hall-of-fame server tell a
// result the game uploaded from a request typed in by hand; the game and the server share this rule.
#include <cstdint>
#include <string>

// Four upper-case hexadecimal digits derived from the score.
std::string HofCheckValue(int32_t score);
