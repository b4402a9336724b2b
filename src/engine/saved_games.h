#pragma once
// Saved games: one slot per game type (saved/classic.dat, timed.dat, single.dat, daily.dat in the
// player's data folder), each one record of 13,220 bytes holding the whole puzzle model, so that a
// restored level looks exactly as it was left. Integers are little-endian.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/flags.h"
#include "engine/puzzle.h"

constexpr int kSavedGameRecordLength = 13220;

// -1 when the current game type's slot holds a game that can be continued.
inline Flag SavedGameValid = kFalse;

std::filesystem::path SavedGamePath(int32_t gameType);
// The record for the model, padded with zeros to the record length; empty when the model cannot fit.
std::string EncodeSavedGame(const PuzzleModel& model, Flag valid);
// Reads a record into model (SavedGameValid included) and returns true; a short, damaged or impossible
// record returns false and leaves model and valid untouched.
bool DecodeSavedGame(std::string_view bytes, PuzzleModel& model, Flag& valid);

// Sets SavedGameValid and writes the model to the current game type's slot (atomically). False when it
// could not be written; the old file is then untouched.
bool SaveGame(const PuzzleModel& model, Flag valid);
// Reads the current game type's slot into the model. A missing or damaged file means no saved game:
// SavedGameValid = 0 and the model is left as it is.
void LoadGame(PuzzleModel& model);

// ---- Little-endian fixed records, shared with the hall-of-fame file.
struct RecordWriter {
    std::string Bytes;
    void Int16(int16_t value);
    void Int32(int32_t value);
    void Text(std::string_view text) { Bytes.append(text); }
};

// Reads past the end fail (and keep failing): Ok() tells whether every read fitted.
struct RecordReader {
    std::string_view Bytes;
    std::size_t Offset = 0;
    bool Failed = false;
    int16_t Int16();
    int32_t Int32();
    std::string Text(std::size_t length);
    bool Ok() const { return !Failed; }
};
