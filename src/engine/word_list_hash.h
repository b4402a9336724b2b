#pragma once
// FNV-1a 64 over bytes: the word list's identity, shared by the game and the build tool that computes
// the embedded list's hash ahead of time.
#include <cstdint>
#include <string_view>

constexpr uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ull;

constexpr uint64_t Fnv1a64(std::string_view bytes, uint64_t hash = kFnvOffsetBasis) {
    for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return hash;
}
