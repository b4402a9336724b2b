/*
 * Renders one day's standings as JSON, as an HTML section, and as a full page wrapped around that
 * section. The JSON keys are taken from the protocol's key tables. Only the name is text, so it is
 * the only field that gets escaped.
 */
#include "daily_views.h"

#include "base/win1252.h"
#include "halloffame/hof_protocol.h"
#include "hof_web_page.h"
#include "web_escaping.h"

namespace {

using namespace hof_protocol;

// Gives a key with its quotes, a colon and a space. Keys go in unescaped.
std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\": "; }

std::string EntryJson(const DailyPlace& entry) {
    const DailyResult& result = entry.result;
    // Gives one entry as an object holding place, name, score, moves and seconds.
    return "{" + Quoted(kDailyEntryKeys[kPlaceKey]) + std::to_string(entry.place) + ", " +
           Quoted(kDailyEntryKeys[kEntryNameKey]) + "\"" + JsonEscaped(base::Win1252ToUtf8(result.name)) +
           "\", " + Quoted(kDailyEntryKeys[kEntryScoreKey]) + std::to_string(result.score) + ", " +
           Quoted(kDailyEntryKeys[kMovesKey]) + std::to_string(result.moves) + ", " +
           Quoted(kDailyEntryKeys[kSecondsKey]) + std::to_string(result.seconds) + "}";
}

// m:ss, as the game's clock shows it.
std::string ClockTime(int32_t seconds) {
    // Seconds are padded to two digits and minutes are not: 75 gives "1:15", 65 gives "1:05" and
    // 3725 gives "62:05".
    const std::string rest = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (rest.size() < 2 ? "0" : "") + rest;
}

std::string Row(const DailyPlace& entry) {
    return "<tr><td>" + std::to_string(entry.place) + "</td><td>" +
           HtmlEscaped(base::Win1252ToUtf8(entry.result.name)) + "</td><td>" +
           std::to_string(entry.result.score) + "</td><td>" + std::to_string(entry.result.moves) +
           "</td><td>" + ClockTime(entry.result.seconds) + "</td></tr>\n";
}

}  // namespace

std::string FormatDailyJson(std::string_view date, const DailyStandings& standings) {
    std::string json = "{" + Quoted(kDailyTableKeys[kDailyDateKey]) + "\"" + JsonEscaped(date) + "\", " +
                       Quoted(kDailyTableKeys[kDailyPlayersKey]) + std::to_string(standings.players) +
                       ",\n " + Quoted(kDailyTableKeys[kDailyEntriesKey]) + "[";
    // The first entry follows a newline and each later one a comma and a newline, so there is one
    // entry to a line.
    for (std::size_t i = 0; i < standings.top.size(); ++i)
        json += (i ? ",\n  " : "\n  ") + EntryJson(standings.top[i]);
    // An empty list closes as "[]" on the same line, and a filled list closes on a line of its
    // own.
    json += standings.top.empty() ? "],\n " : "\n ],\n ";
    json += Quoted(kDailyTableKeys[kDailyOwnKey]) + (standings.own ? EntryJson(*standings.own) : "null");
    json += "\n}\n";
    return json;
}

std::string FormatDailySection(std::string_view date, const DailyStandings& standings) {
    // A count of 1 takes the singular, and every other count, 0 included, takes the plural.
    std::string section =
        "<section>\n<h2>Daily crossword of " + HtmlEscaped(date) + "</h2>\n<p>" +
        std::to_string(standings.players) + (standings.players == 1 ? " player" : " players") +
        "</p>\n<table id=\"daily\">\n<colgroup><col class=\"place\"><col class=\"name\"><col class=\"score\">"
        "<col class=\"moves\"><col "
        "class=\"time\"></colgroup>\n<thead><tr><th>Place</th><th>Name</th><th>Score</th>"
        "<th>Moves</th><th>Time</th></tr></thead>\n<tbody>\n";
    for (const DailyPlace& entry : standings.top) section += Row(entry);
    // An empty table keeps one row that spans all five columns.
    if (standings.top.empty()) section += "<tr><td class=\"none\" colspan=\"5\">No results yet</td></tr>\n";
    return section + "</tbody>\n</table>\n</section>\n";
}

std::string FormatDailyPage(std::string_view date, const DailyStandings& standings) {
    const std::string title = "Korvane: daily crossword of " + std::string(date);
    return HofPageStart(title, "Korvane daily crossword") + FormatDailySection(date, standings) +
           "<p><a href=\"/korvane/\">The Internet hall of fame</a></p>\n" + std::string(kHofPageEnd);
}
