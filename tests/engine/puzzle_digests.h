#pragma once
// The crosswords of a few dates and codes, as FNV-1a 64 digests of their printed text. The same input must
// give the same bytes on every machine and build (either compiler, sanitizers or not): a change here means
// players with different builds would get different crosswords for one code.
#include <cstdint>
#include <string_view>

namespace engine_test {

struct PuzzleDigest {
    bool Daily;  // Input is a date (else a code)
    std::string_view Input;
    std::string_view Code;  // the code the text starts with
    uint64_t Digest;
};

inline constexpr PuzzleDigest kPuzzleDigests[] = {
    {true, "2000-01-01", "74FDZYKC9ANH", 0xdab9da6702758e5full},
    {true, "2026-12-14", "9PP529GQE6AZ", 0xf950ffe67a75e0dbull},
    {true, "2027-01-14", "KMD6CKG2Y5SA", 0x9703e832a7009918ull},
    {true, "2028-02-29", "MJE8WZE9WET6", 0x5070ed142059503dull},
    {true, "9999-12-31", "JPR5EDJ9ZU62", 0xdde6cbed51ab1714ull},
    {false, "222222222222", "222222222222", 0x0570a2fa97a37dd6ull},  // 3 x 3, the smallest of all
    {false, "ZZZZZZZ5BYWK", "ZZZZZZZ5BYWK", 0x3bb4237283ab82daull},  // 15 x 15, the largest seed
    {false, "94DZNQKH2ZWZ", "94DZNQKH2ZWZ", 0x89103dc986c7ba4full},
};

}  // namespace engine_test
