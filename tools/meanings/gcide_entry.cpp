#include "gcide_entry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace meanings {

namespace {

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Abbreviations as the headword line writes them, longest first among those sharing a beginning.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kPartsOfSpeech = {{
    {"definite article", "article"},
    {"prop. n.", kProperNoun},
    {"indefinite article", "article"},
    {"n. pl.", "plural noun"},
    {"n.", "noun"},
    {"v. t.", "verb"},
    {"v. i.", "verb"},
    {"v.", "verb"},
    {"adj.", "adjective"},
    {"a.", "adjective"},
    {"adv.", "adverb"},
    {"prep.", "preposition"},
    {"conj.", "conjunction"},
    {"interj.", "interjection"},
    {"pron.", "pronoun"},
    {"p. p.", "past participle"},
    {"p. pr.", "present participle"},
    {"p. a.", "adjective"},
    {"imp.", "past tense"},
    {"pl.", "plural"},
    {"superl.", "superlative"},
}};

// Skips a bracketed or parenthesised group with what it nests; returns the index after it.
std::size_t SkipGroup(std::string_view text, std::size_t at) {
    const char open = text[at];
    const char close = open == '[' ? ']' : ')';
    int depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (text[i] == open) ++depth;
        if (text[i] == close && --depth == 0) return i + 1;
    }
    return text.size();
}

// An accent code's letters ("a^" -> "a", "\"o" -> "o", "ae" -> "ae"), or nothing for a label.
std::optional<std::string> AccentLetters(std::string_view code) {
    static constexpr std::string_view kMarks = "^=.\"~`',*";
    if (code == "ae" || code == "oe" || code == "AE" || code == "OE") return std::string(code);
    if (code == "aum") return "a";
    if (code.size() == 2) {  // a capital with a full stop is a label: "[R.]"
        for (int i = 0; i < 2; ++i)
            if (IsLetter(code[i]) && !IsUpper(code[i]) && kMarks.find(code[1 - i]) != std::string_view::npos)
                return std::string(1, code[i]);
    }
    for (std::string_view accent : {"acute", "grave", "cir", "uml", "til", "ced"})
        if (code.size() == accent.size() + 1 && code.ends_with(accent) && IsLetter(code[0]))
            return std::string(1, code[0]);
    return std::nullopt;
}

// The sense text of one paragraph of the body, or nothing when the paragraph is not a sense.
std::optional<std::string> SenseOf(std::string_view paragraph) {
    const std::size_t indent = paragraph.find_first_not_of(' ');
    if (indent == std::string_view::npos || indent > 6) return std::nullopt;  // quotations sit further in
    std::string_view text = paragraph.substr(indent);
    // A source tag ends the sense: "[1913 Webster]" on a line of its own.
    for (std::size_t line = text.find('\n'); line != std::string_view::npos;
         line = text.find('\n', line + 1)) {
        const std::size_t start = text.find_first_not_of(' ', line + 1);
        if (start != std::string_view::npos && text[start] == '[') {
            text = text.substr(0, line);
            break;
        }
    }
    for (std::string_view skip : {"Note:", "Syn:", "{", "--", "Usage:"})
        if (text.starts_with(skip)) return std::nullopt;
    // "1." or "(a)" numbering, then field labels such as "(Zool.)".
    std::size_t at = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at > 0 && at < text.size() && text[at] == '.') text = text.substr(at + 1);
    for (;;) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) return std::nullopt;
        text = text.substr(start);
        if (text.front() != '(') break;
        const std::string_view label = text.substr(0, SkipGroup(text, 0));
        if (label.size() > 26 || !label.ends_with(".)")) break;
        text = text.substr(label.size());
    }
    std::string sense = CleanMarkup(text);
    // Examples and quotations follow the definition.
    for (std::string_view tail : {"; as, ", " as, ", " \"", ": as, "}) {
        const std::size_t cut = sense.find(tail);
        if (cut != std::string::npos) sense.erase(cut);
    }
    // "--Chaucer." names a quotation's author; "; -- used as" is a dash within the sense, which the bubble
    // writes with the punctuation round it.
    for (std::size_t dash = sense.find(" --"); dash != std::string::npos;
         dash = sense.find(" --", dash + 3)) {
        if (dash + 3 < sense.size() && sense[dash + 3] != ' ') {
            sense.erase(dash);
            break;
        }
    }
    for (std::size_t dash = sense.find(" -- "); dash != std::string::npos; dash = sense.find(" -- ", dash))
        sense.replace(dash, 4, dash > 0 && sense[dash - 1] == ';' ? " " : ", ");
    sense = ShortSense(sense);
    // An inflection's own entry may begin with an ordinal: "3d pers. sing. pres. of Say".
    const std::size_t digits = sense.find_first_not_of("0123456789");
    if (sense.size() < 2 || digits == std::string::npos || !IsLetter(sense[digits])) return std::nullopt;
    return sense;
}

// Where the headword lines end: an entry may name further headwords on the next lines ("Squamose \\...\\,\n
// Squamous \\...\\, a."), or break one before its pronunciation.
std::size_t HeadwordLinesEnd(std::string_view entry) {
    std::size_t end = entry.find('\n');
    while (end != std::string_view::npos) {
        const std::string_view line = entry.substr(0, end);
        const std::size_t next = entry.find_first_not_of(' ', end + 1);
        const bool moreHeadwords =
            line.ends_with(',') || (next != std::string_view::npos && entry[next] == '\\');
        if (!moreHeadwords) break;
        end = entry.find('\n', end + 1);
    }
    return end == std::string_view::npos ? entry.size() : end;
}

}  // namespace

std::string CleanMarkup(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '}') continue;
        if (c == '[') {
            const std::size_t end = SkipGroup(text, i);
            const std::string_view code = text.substr(i + 1, end >= i + 2 ? end - i - 2 : 0);
            if (const auto letters = AccentLetters(code)) out += *letters;
            i = end - 1;
            continue;
        }
        out += c;
    }
    return CollapseSpaces(out);
}

bool EntryHeadedBy(std::string_view entry, std::string_view word) {
    // "Mutic \Mu"tic\, Muticous \Mu"ti*cous\, a.": every headword stands before a pronunciation and after
    // the start or a comma.
    std::string joined(entry.substr(0, HeadwordLinesEnd(entry)));
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    const std::string_view line = joined;
    for (std::size_t slash = line.find(" \\"); slash != std::string_view::npos;
         slash = line.find(" \\", slash + 2)) {
        if (slash < word.size()) continue;
        const std::size_t start = slash - word.size();
        if (start != 0 && line.substr(0, start).find_last_not_of(' ') != line.substr(0, start).rfind(','))
            continue;
        const std::string_view headword = line.substr(start, word.size());
        bool same = true, allCapitals = true;
        for (std::size_t i = 0; i < word.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(headword[i])) == word[i];
            allCapitals = allCapitals && IsUpper(headword[i]);
        }
        if (same && (!allCapitals || word.size() == 1)) return true;  // all capitals: an abbreviation
    }
    return false;
}

bool ListsInflection(std::string_view entry, std::string_view word) {
    static constexpr std::array<std::string_view, 10> kForms = {
        "imp.",    "p. p.",    "p. pr.",       "pl.",  "compar.",
        "superl.", "3d pers.", "Written also", "Also", "Spelled also"};
    const std::string_view head = entry;
    const std::string wanted = "{" + std::string(word) + "}";
    // Named on the headword lines after its form: "Yourself \Your*self"\, pron.; pl. {Yourselves}."
    std::string headwordLines(entry.substr(0, HeadwordLinesEnd(entry)));
    for (char& c : headwordLines) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t named = headwordLines.find(wanted);
    if (named != std::string::npos && headwordLines.substr(0, named).ends_with("pl. ")) return true;
    for (std::size_t at = head.find('['); at != std::string_view::npos; at = head.find('[', at)) {
        const std::size_t end = SkipGroup(head, at);
        std::string group(head.substr(at + 1, end - at - 1));
        at = end;
        if (std::none_of(kForms.begin(), kForms.end(),
                         [&](std::string_view tag) { return group.starts_with(tag); }))
            continue;
        for (char& c : group) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (group.find(wanted) != std::string::npos) return true;
    }
    return false;
}

std::optional<Definition> ParseEntry(std::string_view entry) {
    // The headword line: headword, pronunciation between backslashes, then respellings, parts of speech,
    // etymology and field labels until the body begins.
    std::size_t at = entry.find('\\');
    if (at == std::string_view::npos) return std::nullopt;
    at = entry.find('\\', at + 1);
    if (at == std::string_view::npos) return std::nullopt;
    ++at;
    Definition definition;
    const std::size_t headwordLinesEnd = HeadwordLinesEnd(entry);
    bool newLine = false;
    while (at < entry.size()) {
        const char c = entry[at];
        if (c == '\n' && at >= headwordLinesEnd) newLine = true;
        if (c == ' ' || c == ',' || c == ';' || c == '.' || c == '\n' || c == '&') {
            ++at;
            continue;
        }
        if (c == '(' || c == '[') {
            at = SkipGroup(entry, at);
            continue;
        }
        if (c == '{' && !newLine) {  // an inflection named on the headword line: "n.; pl. {Flocculi}."
            const std::size_t close = entry.find('}', at);
            at = close == std::string_view::npos ? entry.size() : close + 1;
            continue;
        }
        bool matched = false;
        for (const auto& [abbreviation, name] : kPartsOfSpeech) {
            if (entry.substr(at).starts_with(abbreviation)) {
                if (definition.PartOfSpeech.empty()) definition.PartOfSpeech = name;
                at += abbreviation.size();
                matched = true;
                break;
            }
        }
        if (matched) continue;
        // Another headword of the same entry: "Axe \Axe\".
        const std::size_t slash = entry.find('\\', at);
        if (!newLine && slash != std::string_view::npos && slash < headwordLinesEnd) {
            const std::size_t close = entry.find('\\', slash + 1);
            if (close != std::string_view::npos) {
                at = close + 1;
                continue;
            }
        }
        break;
    }
    const std::string_view body = entry.substr(std::min(at, entry.size()));
    for (std::size_t start = 0; start < body.size() && definition.Senses.size() < kMaxSenses;) {
        std::size_t end = body.find("\n\n", start);
        if (end == std::string_view::npos) end = body.size();
        if (auto sense = SenseOf(body.substr(start, end - start)))
            definition.Senses.push_back(std::move(*sense));
        start = end + 2;
    }
    if (definition.Senses.empty()) return std::nullopt;
    return definition;
}

}  // namespace meanings
