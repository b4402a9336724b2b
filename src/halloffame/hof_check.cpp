#include "halloffame/hof_check.h"

#include <cstdio>

std::string HofCheckValue(int32_t score) {
    // A multiplicative hash spreads neighbouring scores over the whole range.
    const uint32_t mixed = static_cast<uint32_t>(score) * 2654435761u;
    char text[5];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>((mixed >> 16) & 0xFFFFu));
    return text;
}
