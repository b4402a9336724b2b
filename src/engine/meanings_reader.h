#pragma once
// The game's view of meanings.dat. Nothing is read until the first word is looked up (start-up stays as
// fast as before); then the header, the offsets and the words are read and checked, and each meaning is
// read from the file when it is asked for. A missing, truncated or damaged file makes every lookup say that
// meanings are not available.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meanings_file.h"

enum class MeaningStatus { Found, NoMeaning, UnknownWord, Unavailable };

struct MeaningLookup {
    MeaningStatus Status = MeaningStatus::Unavailable;
    WordMeaning Meaning;  // Word is always the word asked for, in lower case
};

class MeaningsReader {
  public:
    explicit MeaningsReader(std::filesystem::path file) : path_(std::move(file)) {}

    MeaningLookup Lookup(std::string_view word);

  private:
    enum class State { Unopened, Ready, Failed };
    State state_ = State::Unopened;
    std::filesystem::path path_;
    std::ifstream file_;
    std::vector<uint32_t> wordOffsets_;
    std::vector<uint32_t> textOffsets_;
    std::string words_;
    std::uint64_t textStart_ = 0;

    bool Open();
    std::string_view WordAt(std::size_t index) const;
};

// The meanings file in the program's data folder.
std::filesystem::path MeaningsFilePath();
