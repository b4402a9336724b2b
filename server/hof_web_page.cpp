/*
 * Builds the hall of fame's HTML page and JSON from the same tables, along with the page head and
 * end that other pages share and the stylesheet they link to. FormatHofPage gives each game type
 * its own section. Each section's table takes its id from kTableKeys, its head from TableHead and
 * its rows from AppendRows. FormatHofJson uses the same keys as member names. Both cut each table
 * to Shown places and number the places 1, 2, 3 by position. Names are converted from Windows-1252
 * and then escaped for HTML or JSON.
 */
#include "hof_web_page.h"

#include <algorithm>
#include <array>

#include "base/win1252.h"
#include "hof_data_text.h"
#include "web_escaping.h"

namespace {

// Indexed by game type, in step with tables[type]. The keys double as the tables' HTML ids, which
// the stylesheet selects as #classic and #timed, and as the JSON member names.
constexpr std::array<std::string_view, hof_protocol::kGameTypes> kTableTitles = {"Classic game",
                                                                                 "Timed game"};
constexpr std::array<std::string_view, hof_protocol::kGameTypes> kTableKeys = {"classic", "timed"};

// The lesser of the table's length and the places asked for. For example, 7 results with places 10
// show 7, and 30 results with places 10 show 10.
std::size_t Shown(const std::vector<HofResult>& table, int places) {
    return std::min(table.size(), static_cast<std::size_t>(places));
}

// The columns in the game's order, each with its width (the same in both tables) and its alignment:
// numbers to the right, under headings aligned as they are.
struct Column {
    std::string_view heading;
    std::string_view className;
};
// The order must match the cells AppendRows writes and the stylesheet's nth-child rules, where the
// fifth child is the date. The count also sets the colspan of the empty-table row.
constexpr Column kColumns[] = {
    {"Place", "place"}, {"Name", "name"}, {"Level", "level"}, {"Score", "score"}, {"Date", "date"}};

void AppendRows(std::string& page, const std::vector<HofResult>& table, int places) {
    const std::size_t shown = Shown(table, places);
    for (std::size_t i = 0; i < shown; ++i) {
        const HofResult& result = table[i];
        // The place is the row's position plus one, not a stored value. Escaping after the
        // conversion makes any markup in a name show as text.
        page += "<tr><td>" + std::to_string(i + 1) + "</td><td>" +
                HtmlEscaped(base::Win1252ToUtf8(result.name)) + "</td><td>" + std::to_string(result.level) +
                "</td><td>" + std::to_string(result.score) + "</td><td>" + UtcDate(result.uploadedAt) +
                "</td></tr>\n";
    }
    // An empty table still gets one row, spanning every column, so it keeps its head and fixed
    // widths.
    if (shown == 0)
        page += "<tr><td class=\"none\" colspan=\"" + std::to_string(std::size(kColumns)) +
                "\">No results yet</td></tr>\n";
}

// The col classes let the stylesheet set each column's width once for both tables.
std::string TableHead() {
    std::string head = "<colgroup>";
    for (const Column& column : kColumns) head += "<col class=\"" + std::string(column.className) + "\">";
    head += "</colgroup>\n<thead><tr>";
    for (const Column& column : kColumns) head += "<th>" + std::string(column.heading) + "</th>";
    return head + "</tr></thead>\n";
}

}  // namespace

std::string HofPageStart(std::string_view title, std::string_view heading) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>" +
           HtmlEscaped(title) +
           "</title>\n"
           "<link rel=\"icon\" type=\"image/png\" href=\"/favicon.ico\">\n"
           "<link rel=\"stylesheet\" href=\"/korvane/hof.css\">\n</head>\n<body>\n<h1>" +
           HtmlEscaped(heading) + "</h1>\n";
}

std::string FormatHofPage(const HofTables& tables, int places, std::string_view extraSection) {
    std::string page = HofPageStart("Korvane: Internet hall of fame", "Korvane Internet hall of fame");
    for (std::size_t type = 0; type < kTableTitles.size(); ++type) {
        page += "<section>\n<h2>" + std::string(kTableTitles[type]) + "</h2>\n<table id=\"" +
                std::string(kTableKeys[type]) + "\">\n" + TableHead() + "<tbody>\n";
        AppendRows(page, tables[type], places);
        page += "</tbody>\n</table>\n</section>\n";
    }
    // The link toggles between the two sizes. Below the maximum it offers ?n=100. Otherwise it
    // links to "?", which drops the query and so returns to the default number of places.
    page += places < kMaxShownPlaces
                ? "<p><a href=\"?n=" + std::to_string(kMaxShownPlaces) + "\">Show " +
                      std::to_string(kMaxShownPlaces) + " places</a></p>\n"
                : "<p><a href=\"?\">Show " + std::to_string(kDefaultShownPlaces) + " places</a></p>\n";
    // Inserted as is, so the caller must pass finished HTML.
    page += extraSection;
    page += kHofPageEnd;
    return page;
}

std::string FormatHofJson(const HofTables& tables, int places) {
    std::string json = "{";
    for (std::size_t type = 0; type < kTableKeys.size(); ++type) {
        // Only members after the first get a leading comma, so the object is valid JSON.
        json += (type ? ",\n \"" : "\n \"") + std::string(kTableKeys[type]) + "\": [";
        const std::size_t shown = Shown(tables[type], places);
        for (std::size_t i = 0; i < shown; ++i) {
            const HofResult& result = tables[type][i];
            json += (i ? ",\n  " : "\n  ") + std::string("{\"place\": ") + std::to_string(i + 1) +
                    ", \"name\": \"" + JsonEscaped(base::Win1252ToUtf8(result.name)) +
                    "\", \"score\": " + std::to_string(result.score) +
                    ", \"level\": " + std::to_string(result.level) + ", \"date\": \"" +
                    UtcDate(result.uploadedAt) + "\"}";
        }
        // An empty table closes on the same line as "[]". A filled one closes its bracket on a new
        // line after its last entry.
        json += shown ? "\n ]" : "]";
    }
    json += "\n}\n";
    return json;
}

// On screens narrower than 30em, the date column gets zero width and its cells are hidden in both
// tables.
std::string_view HofStylesheet() {
    return "body{margin:0 auto;max-width:46em;padding:1em;background:#000040;color:#f0f0f0;"
           "font-family:sans-serif}\n"
           "h1{color:#ffd700;font-size:1.6em;text-align:center}\n"
           "h2{color:#ffd700;font-size:1.2em}\n"
           // Fixed layout: the columns take the widths given, whatever the names, in both tables alike.
           "table{width:100%;table-layout:fixed;border-collapse:collapse;margin-bottom:1.5em}\n"
           "col.place{width:4em}col.level{width:4em}col.score{width:6em}col.date{width:7em}\n"
           "col.moves{width:5em}col.time{width:5em}#daily th:nth-child(5),#daily "
           "td:nth-child(5){text-align:right}\n"
           "th,td{padding:.3em .4em;text-align:left;border-bottom:1px solid #303080}\n"
           "th{color:#a0c0ff}\n"
           "td:nth-child(2){overflow-wrap:anywhere}\n"
           "th:nth-child(1),td:nth-child(1),th:nth-child(3),td:nth-child(3),th:nth-child(4),td:nth-child(4)"
           "{text-align:right}\n"
           "td.none{text-align:left}\n"
           "a{color:#a0c0ff}\n"
           "@media (max-width:30em){col.date{width:0}#classic th:nth-child(5),#classic td:nth-child(5),"
           "#timed th:nth-child(5),#timed td:nth-child(5){display:none}}\n";
}
