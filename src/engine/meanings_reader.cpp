/*
 * Reads meanings.dat lazily. The first Lookup opens it, checks the header and the exact file size,
 * and keeps both offset tables and all the word text in memory. Each lookup then binary-searches
 * the words and reads only its own record from the open stream. A failed open is remembered, so
 * the file is not tried again and later lookups report Unavailable.
 */
#include "engine/meanings_reader.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "base/little_endian.h"
#include "base/paths.h"

namespace {

// A record longer than this is a damaged file: the tool writes a part of speech and two short senses.
constexpr uint32_t kLongestRecord = 4096;

bool ReadExactly(std::ifstream& in, char* out, std::size_t size) {
    in.read(out, static_cast<std::streamsize>(size));
    return in.gcount() == static_cast<std::streamsize>(size);
}

// Offsets start at 0, never go back and end at the size of the text they index.
bool OffsetsAreSound(const std::vector<uint32_t>& offsets, uint32_t size) {
    // Non-decreasing offsets that end at the text size keep every slice WordAt or Lookup takes
    // inside its text.
    return offsets.front() == 0 && offsets.back() == size && std::is_sorted(offsets.begin(), offsets.end());
}

std::vector<uint32_t> ReadOffsets(const std::string& bytes, std::size_t at, std::size_t count) {
    std::vector<uint32_t> offsets(count);
    for (std::size_t i = 0; i < count; ++i)
        offsets[i] = base::ReadLe32(reinterpret_cast<const unsigned char*>(bytes.data() + at + 4 * i));
    return offsets;
}

}  // namespace

std::filesystem::path MeaningsFilePath() { return base::ProgramDataDir() / "meanings.dat"; }

bool MeaningsReader::Open() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path_, error)) return false;
    const std::uintmax_t fileSize = std::filesystem::file_size(path_, error);
    if (error) return false;
    file_.open(path_, std::ios::binary);
    unsigned char header[kMeaningsHeaderSize];
    if (!file_ || !ReadExactly(file_, reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::memcmp(header, kMeaningsMagic, sizeof kMeaningsMagic) != 0 ||
        base::ReadLe32(header + 4) != kMeaningsVersion)
        return false;
    const uint32_t count = base::ReadLe32(header + 8);
    const uint32_t wordBytes = base::ReadLe32(header + 12);
    const uint32_t textBytes = base::ReadLe32(header + 16);
    if (count == 0 || count > kMeaningsMaxWords || wordBytes > kMeaningsMaxText ||
        textBytes > kMeaningsMaxText)
        return false;
    // Each of the two tables holds count + 1 four-byte offsets; with count 2 that is 24 bytes, and
    // the meaning text starts at 20 + 24 + wordBytes.
    const std::uint64_t offsetBytes = 8ull * (count + 1ull);
    textStart_ = kMeaningsHeaderSize + offsetBytes + wordBytes;
    // The file must be exactly this long, so a truncated file or one with extra bytes is refused
    // before the tables are read.
    if (fileSize != textStart_ + textBytes) return false;
    std::string table(offsetBytes + wordBytes, '\0');
    if (!ReadExactly(file_, table.data(), table.size())) return false;
    wordOffsets_ = ReadOffsets(table, 0, count + 1);
    // Word offsets come first in the table and meaning offsets right after them; the word text
    // follows and is kept from offsetBytes on.
    textOffsets_ = ReadOffsets(table, 4 * (count + 1ull), count + 1);
    if (!OffsetsAreSound(wordOffsets_, wordBytes) || !OffsetsAreSound(textOffsets_, textBytes)) return false;
    words_ = table.substr(offsetBytes);
    return true;
}

std::string_view MeaningsReader::WordAt(std::size_t index) const {
    return std::string_view(words_).substr(wordOffsets_[index],
                                           wordOffsets_[index + 1] - wordOffsets_[index]);
}

MeaningLookup MeaningsReader::Lookup(std::string_view word) {
    MeaningLookup lookup;
    lookup.Meaning.Word = word;
    // Only ASCII capitals are lowered; other bytes are compared as they are.
    for (char& c : lookup.Meaning.Word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (state_ == State::Unopened) {
        state_ = Open() ? State::Ready : State::Failed;
        if (state_ == State::Failed) {
            wordOffsets_.clear();
            textOffsets_.clear();
            words_.clear();
        }
    }
    if (state_ != State::Ready) return lookup;
    const std::string& wanted = lookup.Meaning.Word;
    // This is a lower-bound search over the count words, which the file keeps in ascending byte
    // order. low ends at the first word not less than wanted, or at count when every word is less.
    std::size_t low = 0, high = wordOffsets_.size() - 1;  // the words at [low, high) may match
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (WordAt(middle) < wanted) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == wordOffsets_.size() - 1 || WordAt(low) != wanted) {
        lookup.Status = MeaningStatus::UnknownWord;
        return lookup;
    }
    const uint32_t length = textOffsets_[low + 1] - textOffsets_[low];
    // An over-long record or a failed read leaves the status at its default, Unavailable.
    if (length > kLongestRecord) return lookup;
    std::string record(length, '\0');
    // An earlier read may have left failure flags on the stream; they are cleared so the seek and
    // read can work.
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(textStart_ + textOffsets_[low]));
    if (!ReadExactly(file_, record.data(), length)) return lookup;
    lookup.Meaning = DecodeMeaningRecord(wanted, record);
    lookup.Status = lookup.Meaning.Senses.empty() ? MeaningStatus::NoMeaning : MeaningStatus::Found;
    return lookup;
}
