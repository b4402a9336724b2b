#include "shell/ini_store.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "base/atomic_file.h"
#include "base/read_file.h"
#include "engine/text_trim.h"

namespace {

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void IniStore::Load(const std::filesystem::path& path) {
    sections_.clear();
    // Far more than the game ever writes; a FIFO or a device is never read.
    constexpr std::size_t kMaxFileBytes = 1 << 20;
    std::istringstream in(platform::ReadWholeFile(path, kMaxFileBytes).value_or(std::string{}));
    std::string line;
    Section* current = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = Trim(line, " \t");
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            const std::string name = Trim(trimmed.substr(1, trimmed.size() - 2), " \t");
            current = Find(name);
            if (!current) {
                sections_.push_back({name, {}});
                current = &sections_.back();
            }
            continue;
        }
        const auto equals = line.find('=');
        if (!current || equals == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, equals), " \t");
        if (key.empty()) continue;
        Set(current->name, key, line.substr(equals + 1));
        current = Find(current->name);  // Set may have grown the vector
    }
}

bool IniStore::Save(const std::filesystem::path& path) const {
    std::ostringstream out;
    for (const Section& section : sections_) {
        if (&section != &sections_.front()) out << '\n';
        out << '[' << section.name << "]\n";
        for (const Entry& entry : section.entries) out << entry.key << '=' << entry.value << '\n';
    }
    return platform::WriteFileAtomically(path, out.str());
}

std::optional<std::string> IniStore::Get(const std::string& section, const std::string& key) const {
    const Section* s = Find(section);
    if (!s) return std::nullopt;
    for (const Entry& entry : s->entries) {
        if (SameText(entry.key, key)) return entry.value;
    }
    return std::nullopt;
}

void IniStore::Set(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = Find(section);
    if (!s) {
        sections_.push_back({section, {}});
        s = &sections_.back();
    }
    for (Entry& entry : s->entries) {
        if (SameText(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    s->entries.push_back({key, value});
}

IniStore::Section* IniStore::Find(const std::string& section) {
    for (Section& s : sections_) {
        if (SameText(s.name, section)) return &s;
    }
    return nullptr;
}

const IniStore::Section* IniStore::Find(const std::string& section) const {
    return const_cast<IniStore*>(this)->Find(section);
}
