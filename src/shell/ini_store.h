#pragma once
// A small sectioned key=value text file, the per-user settings store. Sections and keys match without
// regard to letter case; values are kept exactly as written (Windows-1252 text).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class IniStore {
  public:
    // A missing or unreadable file gives an empty store; lines that are neither a section nor a key are
    // skipped.
    void Load(const std::filesystem::path& path);
    // Writes the whole store atomically. False when the file could not be written.
    bool Save(const std::filesystem::path& path) const;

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
        std::vector<Entry> entries;
    };
    Section* Find(const std::string& section);
    const Section* Find(const std::string& section) const;

    std::vector<Section> sections_;
};
