#pragma once
// A small sectioned key=value text file, the per-user settings store. Sections and keys match without
// regard to letter case; values are kept exactly as written (Windows-1252 text). Lookups go through maps
// keyed by the case-folded names, so reading a file takes time in proportion to its length.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class IniStore {
  public:
    // Far more than the game ever writes (under a kilobyte); a longer file is not a settings file.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    enum class LoadResult { Read, Missing, TooLarge };
    // A missing, unreadable or too large file gives an empty store; lines that are neither a section nor
    // a key are skipped.
    LoadResult Load(const std::filesystem::path& path);
    // Writes the whole store atomically. False when the file could not be written.
    bool Save(const std::filesystem::path& path) const;
    // The file Save writes.
    std::string Text() const;
    // Whether Load would read back what Save writes.
    bool FitsInFile() const { return Text().size() <= kMaxFileBytes; }

    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    // Replaces the value in place, or adds the key at the end of its section (the section at the end).
    void Set(const std::string& section, const std::string& key, const std::string& value);

  private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;  // in the file's order
        std::unordered_map<std::string, std::size_t> byKey;
    };
    Section& FindOrAdd(const std::string& section);
    void SetIn(Section& section, const std::string& key, const std::string& value);

    std::vector<Section> sections_;  // in the file's order
    std::unordered_map<std::string, std::size_t> bySection_;
};
