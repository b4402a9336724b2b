/*
 * Converts text between UTF-8 and Windows-1252 in both directions. Bytes below 0x80 and from 0xA0
 * to 0xFF map to the code point of the same number. Bytes 0x80 to 0x9F go through a 32-entry
 * table, whose zeros mark bytes with no character. UTF-8 output is built by AppendUtf8, and UTF-8
 * input is decoded into a code point before ToWin1252 maps it back.
 */
#include "base/win1252.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int ToWin1252(char32_t cp) {
    // Code points 0x80 to 0x9F fall through to the table search and so never map to themselves.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // The zero test keeps the unassigned entries from ever being matched.
        if (kHighControls[i] != 0 && kHighControls[i] == cp) return static_cast<int>(0x80 + i);
    }
    return -1;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Code points above 0xFFFF are outside the range this branch encodes, so callers pass only
        // code points of the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8ToWin1252(std::string_view utf8, char replacement) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07u;
        } else {
            ++i;  // stray continuation byte
            if (replacement != 0) out += replacement;
            continue;
        }
        // A sequence that runs past the end gives one replacement and ends the conversion, so the
        // bytes after its lead are never read.
        if (i + static_cast<std::size_t>(extra) >= utf8.size()) {  // truncated sequence
            if (replacement != 0) out += replacement;
            break;
        }
        bool valid = true;
        // A bad continuation byte still consumes the whole sequence length, and the sequence
        // becomes a single replacement.
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        i += static_cast<std::size_t>(extra) + 1;
        // Four-byte sequences decode to code points above 0xFFFF, which ToWin1252 never maps, so
        // they are dropped or replaced.
        const int code = valid ? ToWin1252(cp) : -1;
        if (code >= 0) {
            out += static_cast<char>(code);
        } else if (replacement != 0) {
            out += replacement;
        }
    }
    return out;
}

std::string Win1252ToUtf8(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        char32_t cp = byte;
        if (byte >= 0x80 && byte < 0xA0) {
            cp = kHighControls[byte - 0x80];
            // The unassigned bytes produce nothing in the output.
            if (cp == 0) continue;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace platform
