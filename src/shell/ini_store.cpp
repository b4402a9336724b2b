/*
 * Parses a settings file into ordered sections of ordered key=value entries. Each is indexed by
 * its case-folded name, so lookups ignore case while Text writes names back in their first-seen
 * spelling. Load and Set both go through FindOrAdd and SetIn, so a repeated section merges into
 * the first and a repeated key keeps its last value. Save writes Text whole.
 */
#include "shell/ini_store.h"

#include <cctype>
#include <sstream>

#include "base/atomic_file.h"
#include "base/read_file.h"
#include "engine/text_trim.h"

namespace {

std::string Folded(const std::string& name) {
    std::string folded = name;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

}  // namespace

IniStore::LoadResult IniStore::Load(const std::filesystem::path& path) {
    // Cleared first, so any early return leaves an empty store rather than the previous file's
    // contents.
    sections_.clear();
    bySection_.clear();
    // A FIFO or a device is never read.
    const std::optional<std::string> bytes = base::ReadWholeFile(path, kMaxFileBytes);
    if (!bytes) return LoadResult::Missing;
    if (bytes->size() > kMaxFileBytes) return LoadResult::TooLarge;
    std::istringstream in(*bytes);
    std::string line;
    Section* current = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = Trim(line, " \t");
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            // A line [ Audio ] names section Audio. Later [audio] or [AUDIO] lines land in this
            // same section.
            current = &FindOrAdd(Trim(trimmed.substr(1, trimmed.size() - 2), " \t"));
            continue;
        }
        // The equals sign is found on the untrimmed line, and the value is not trimmed: Volume = 7
        // gives key Volume and value " 7". Lines before the first section are dropped.
        const auto equals = line.find('=');
        if (!current || equals == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, equals), " \t");
        if (!key.empty()) SetIn(*current, key, line.substr(equals + 1));
    }
    return LoadResult::Read;
}

bool IniStore::Save(const std::filesystem::path& path) const {
    return base::WriteFileAtomically(path, Text());
}

std::string IniStore::Text() const {
    std::ostringstream out;
    for (const Section& section : sections_) {
        // A blank line separates sections; none comes before the first.
        if (&section != &sections_.front()) out << '\n';
        out << '[' << section.name << "]\n";
        for (const Entry& entry : section.entries) out << entry.key << '=' << entry.value << '\n';
    }
    return out.str();
}

std::optional<std::string> IniStore::Get(const std::string& section, const std::string& key) const {
    const auto s = bySection_.find(Folded(section));
    if (s == bySection_.end()) return std::nullopt;
    const Section& found = sections_[s->second];
    const auto e = found.byKey.find(Folded(key));
    if (e == found.byKey.end()) return std::nullopt;
    return found.entries[e->second].value;
}

void IniStore::Set(const std::string& section, const std::string& key, const std::string& value) {
    SetIn(FindOrAdd(section), key, value);
}

IniStore::Section& IniStore::FindOrAdd(const std::string& section) {
    // A new section takes the next index in sections_. An existing one keeps its index and its
    // name's spelling.
    const auto [it, added] = bySection_.try_emplace(Folded(section), sections_.size());
    if (added) sections_.push_back({section, {}, {}});
    return sections_[it->second];
}

void IniStore::SetIn(Section& section, const std::string& key, const std::string& value) {
    const auto [it, added] = section.byKey.try_emplace(Folded(key), section.entries.size());
    if (added) {
        section.entries.push_back({key, value});
    } else {
        section.entries[it->second].value = value;
    }
}
